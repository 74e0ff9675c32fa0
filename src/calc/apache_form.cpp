// The APACHE II form: the introduction, six entry windows asked in one
// linear pass, and the score box. Any answer may be skipped with Enter.
#include <string>

#include "calc/apache_score.h"
#include "calc/calculator_forms.h"
#include "calc/form_windows.h"
#include "calc/result_boxes.h"
#include "console/text_screens.h"
#include "console/window_stack.h"
#include "entry/context.h"

namespace clinavex {
namespace {

struct EntryWindow {
  std::string_view context;
  WindowCorners corners;
  std::string_view footer;
};

constexpr EntryWindow kWindows[] = {
    {"APACHE II - 1", {10, 5, 57, 15}, kQuitHelpFooter},
    {"APACHE II - 2", {10, 5, 56, 17}, kQuitHelpFooter},
    {"APACHE II - 3", {10, 5, 58, 17}, kQuitMoreInfoFooter},
    {"APACHE II - 4", {10, 5, 56, 21}, kQuitHelpFooter},
    {"APACHE II - 5", {10, 3, 72, 24}, kQuitHelpFooter},
    {"APACHE II - 6", {10, 5, 58, 14}, kQuitMoreInfoFooter},
};

TextScreen Introduction() {
  return {{10, 5, 58, 16},
          NormalColour,
          "APACHE II",
          {{3, 3, NormalColour, "  The APACHE II score was developed to aid"},
           {3, 4, NormalColour, "in the prediction of outcome in the ICU"},
           {3, 5, NormalColour, "setting.  It uses commonly obtained physio-"},
           {3, 6, NormalColour, "logic measures, along with an assessment of"},
           {3, 7, NormalColour, "pre-morbid functioning, to generate a score"},
           {3, 8, NormalColour, "from 0 to 71.  If you don't know the answer"},
           {3, 9, NormalColour, "to a question, just press <Enter>."}}};
}

// The asking of one pass, window by window; false after Esc.
class ApacheForm {
 public:
  bool Run() {
    return Identity() && VitalSigns() && BloodGas() && Laboratory() && Glasgow() &&
           ChronicHealth();
  }
  ApacheScore Score() const { return ScoreApacheII(record_, blood_gas_, acute_renal_failure_); }

 private:
  void Open(int window, std::vector<ScreenLine> lines = {}) {
    const EntryWindow& w = kWindows[window - 1];
    FormContext = w.context;
    OpenEntryWindow(w.corners, FormContext, w.footer, std::move(lines));
  }
  bool Ask(std::string_view key) { return clinavex::Ask(ApacheFields(), key, answer_, FormContext); }
  std::int32_t Integer() const { return static_cast<std::int32_t>(answer_.number); }
  double Real() const { return answer_.number; }

  bool Identity() {
    Open(1);
    if (!Ask("name")) return false;
    record_.name = answer_.text;
    if (!Ask("unit")) return false;
    record_.unit_number = Integer();
    if (!Ask("age")) return false;
    record_.age = MarkIfZero(Integer());
    CloseWindow();
    return true;
  }

  bool VitalSigns() {
    Open(2);
    if (!Ask("temp")) return false;
    record_.temperature = MarkIfZero(Real());
    if (!Ask("map")) return false;
    record_.mean_arterial_pressure = MarkIfZero(Integer());
    if (!Ask("hr")) return false;
    record_.heart_rate = MarkIfZero(Integer());
    if (!Ask("rr")) return false;
    record_.respiratory_rate = MarkIfZero(Integer());
    CloseWindow();
    return true;
  }

  bool BloodGas() {
    Open(3);
    if (!Ask("abg")) return false;
    blood_gas_ = answer_.text;
    if (blood_gas_ == "Y") {
      if (!Ask("fio2")) return false;
      record_.fio2 = Real();
      if (!Ask("pao2")) return false;
      const std::int32_t pao2 = Integer();
      if (AsksPaCO2(record_.fio2)) {
        if (!Ask("paco2")) return false;
        record_.paco2 = Integer();
      }
      record_.pao2 = StoredPaO2(record_.fio2, record_.paco2, pao2);
      if (!Ask("ph")) return false;
      record_.ph = MarkIfZero(Real());
    } else {
      if (!Ask("hco3")) return false;
      record_.bicarbonate = MarkIfZero(Real());
    }
    CloseWindow();
    return true;
  }

  bool Laboratory() {
    Open(4);
    if (!Ask("na")) return false;
    record_.sodium = MarkIfZero(Integer());
    if (!Ask("k")) return false;
    record_.potassium = MarkIfZero(Real());
    if (!Ask("creat")) return false;
    record_.creatinine = MarkIfZero(Real());
    if (AsksAcuteRenalFailure(record_.creatinine)) {
      if (!Ask("arf")) return false;
      acute_renal_failure_ = answer_.text;
    }
    if (!Ask("hct")) return false;
    record_.hematocrit = MarkIfZero(Real());
    if (!Ask("wbc")) return false;
    record_.white_count = MarkIfZero(Real());
    CloseWindow();
    return true;
  }

  bool Glasgow() {
    Open(5, {{3, 3, AccentColour, "Glasgow Coma Scale"}});
    if (!Ask("eye")) return false;
    const std::int32_t eye = Integer();
    if (!Ask("verbal")) return false;
    const std::int32_t verbal = Integer();
    if (!Ask("motor")) return false;
    record_.glasgow = GlasgowComaScale(eye, verbal, Integer());
    CloseWindow();
    return true;
  }

  bool ChronicHealth() {
    Open(6);
    if (!Ask("chronic")) return false;
    const std::string chronic = answer_.text;
    std::string postoperative;
    if (chronic == "Y") {
      if (!Ask("postop")) return false;
      postoperative = answer_.text;
    }
    record_.chronic_health_points = ChronicHealthPoints(chronic, postoperative);
    CloseWindow();
    return true;
  }

  ApacheRecord record_;
  std::string blood_gas_ = "Y";
  std::string acute_renal_failure_ = "N";
  FieldAnswer answer_;
};

}  // namespace

void ComputeApacheII() {
  FormContext = "APACHE II";
  AwaitBox(Introduction(), FormContext);
  if (FormContext == kEscapeContext) return;
  ApacheForm form;
  if (!form.Run()) return;
  const ApacheScore score = form.Score();
  FormContext = "Print APACHE";
  ShowTextScreen(ApacheScoreBox(score).screen);
}

}  // namespace clinavex
