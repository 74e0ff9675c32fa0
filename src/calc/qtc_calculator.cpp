// Scores... > "QTc" and `clinavex calc qtc`: the QT corrected by Bazett,
// Fridericia, Framingham and Hodges from the QT and the heart rate or the
// RR interval, with the drug-safety thresholds (calc/scores/qtc.h).
#include <cctype>

#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/qtc.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kQt, kHr, kRr, kBaseline };

// The fields that may be left out take 0 for none; the core keeps their
// bounds.
constexpr FormField kFields[] = {
    {"qt", "QT interval", "ms", Quantity::kNone, {kInteger, 3, 200, 800}, 52, 5,
     {{{3, 5, N, "QT interval (ms):"}}}},
    {"hr", "heart rate, 20 to 300 (or give rr)", "/min", Quantity::kNone,
     {kInteger, 3, 0, 300}, 52, 6, {{{3, 6, N, "Heart rate (/min; Enter: give RR):"}}}, true},
    {"rr", "RR interval, 200 to 3000, when no heart rate is given", "ms", Quantity::kNone,
     {kInteger, 4, 0, 3000}, 52, 7, {{{3, 7, N, "RR interval (ms):"}}}, true,
     {{NotGiven(Field::kHr)}}},
    {"baseline", "the QTc before a QT-prolonging drug, 200 to 800", "ms", Quantity::kNone,
     {kInteger, 3, 0, 800}, 52, 8, {{{3, 8, N, "Baseline QTc (ms; Enter: none):"}}}, true},
};
static_assert(KeyAt(kFields, Field::kBaseline) == "baseline");

constexpr EntryWindowLook kWindows[] = {
    {.corners = {12, 5, 68, 16}, .footer = kQuitMoreInfoFooter}};

QtcInput Input(const Answers& a) {
  using enum Field;
  return {Real(a, kQt), RealIfGiven(a, kHr), RealIfGiven(a, kRr), RealIfGiven(a, kBaseline)};
}

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(ComputeQtc(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kQtc, ComputeQtc(Input(a)), [](const Qtc& r) {
    ScoreShown shown;
    for (const QtcMethod& method : r.methods) {
      const double ms = Rounded(method.qtc, 0);
      shown.figures.push_back({std::string(method.name), Figure(ms, 0) + " ms"});
      std::string name(method.name);
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      shown.json[name] = ms;
    }
    shown.figures.push_back(
        {"Heart rate", Figure(r.hr, 0) + "/min, RR " + Figure(r.rr, 0) + " ms"});
    return shown;
  });
}

}  // namespace

extern const Calculator kQtcCalculator = ScoreCalculator({
    .name = "qtc",
    .summary = "QTc by Bazett, Fridericia, Framingham and Hodges, with the 500 ms threshold",
    .example = "qt=400 hr=75",
    .fields = kFields,
    .windows = kWindows,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kQtc,
});

}  // namespace clinavex
