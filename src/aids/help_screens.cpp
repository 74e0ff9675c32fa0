// The help table. Most key screens open with the keyboard block ("Keyboard
// use:" and the up/down arrow line) and every one ends with the F1 line;
// the rows between say what Enter and Esc do where the user is.
#include "aids/help_screens.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "base/context_keys.h"
#include "base/cp437_glyphs.h"
#include "console/text_screen_drawer.h"
#include "base/bounded_string.h"
#include "base/word_wrap.h"
#include "entry/asked_field_help.h"
#include "entry/key_line.h"

namespace clinavex {
namespace {

// The tables are made at their first use rather than at every start of the
// program, which would build (and at exit destroy) them all.
struct Tables {
  const ScreenLine kKeyboardUse{3, 3, AccentColour, "Keyboard use:"};

  std::string ArrowLine(char first, char second, std::string_view what) {
    return std::string("  <") + first + ">/<" + second + "> - " + std::string(what);
  }

  const std::string kUpDownText = ArrowLine(kArrowUp, kArrowDown, "move cursor up or down");
  const std::string kLeftRightText = ArrowLine(kArrowRight, kArrowLeft, "move cursor left or right");

  static constexpr std::string_view kF1Text = "   <F1>   - get this help message";
  static constexpr std::string_view kCloseCurrentMenu = "   <Esc>  - close the current menu";

  // A key screen: the keyboard block, then `middle`, then the F1 line on
  // `f1_row`.
  std::vector<ScreenLine> KeyScreen(std::initializer_list<ScreenLine> middle, int f1_row) {
    std::vector<ScreenLine> lines{kKeyboardUse, {3, 4, NormalColour, kUpDownText}};
    lines.insert(lines.end(), middle);
    lines.push_back({3, f1_row, NormalColour, std::string(kF1Text)});
    return lines;
  }

  // A prose line at column 3 in the normal colour.
  ScreenLine Prose(int row, std::string_view text) {
    return {3, row, NormalColour, std::string(text)};
  }

  // A bedside score's screen: how its form is answered, then what F4 and
  // F5 show.
  std::vector<ScreenLine> ScoreScreen(std::initializer_list<std::string_view> how,
                                      std::string_view more_info) {
    std::vector<ScreenLine> lines{{3, 3, AccentColour, "Using {context}"}};
    int row = 4;
    for (std::string_view text : how) lines.push_back(Prose(row++, text));
    lines.push_back(Prose(++row, "  <F4> - " + std::string(more_info)));
    lines.push_back(Prose(++row, "  <F5> - the sources"));
    return lines;
  }

  const std::vector<HelpScreen> kHelpScreens = {
      {"Keys", {{key::kAntibiotics}}, {20, 5, 72, 17}, AccentColour, "Help", ContextShown::kWhole,
       KeyScreen({Prose(5, "  <Enter> - open a menu with a list of systems;"),
                  Prose(6, "            choose one and see the antibiotic of"),
                  Prose(7, "            choice for infections in it."),
                  Prose(8, kCloseCurrentMenu)},
                 10)},
      {"Keys", {{key::kFile, key::kTools, key::kPharm, key::kTopics, key::kFormulas, key::kPrint}},
       {20, 5, 72, 15}, AccentColour, "Help", ContextShown::kWhole,
       {kKeyboardUse,
        Prose(4, kLeftRightText),
        Prose(5, "  <Enter> - open the {context} menu"),
        Prose(6, "   <Esc>  - quit the program"),
        Prose(8, kF1Text)}},
      {"Keys",
       {{key::kAboutClinavex, key::kSetup, key::kExit, key::kTopicEditor, key::kBloodGas,
         key::kBsa, key::kBodyMassIndex, key::kOsmolality, key::kPediatricIv, key::kCrClearance,
         key::kAnionGap, key::kCardiacRisk, key::kFamilyApgar, key::kMedicalQuotes, key::kApacheII,
         key::kCalculator, key::kDrugDosing, key::kOffWork, key::kDrugInteractions,
         key::kTranslator, key::kAminophylline, key::kGentTobraDose, key::kPatient,
         key::kRecent, key::kVisitSummary, key::kEgfr, key::kPrevent}},
       {20, 5, 70, 15}, AccentColour, "Help", ContextShown::kWhole,
       KeyScreen({Prose(5, "  <Enter> - run {context}"), Prose(6, "   <Esc>  - close this menu")}, 8)},
      {"Keys",
       {{key::kDifferentials, key::kMedicine, key::kPediatrics, key::kGynecology, key::kSurgery,
         key::kMiscellaneous}},
       {20, 5, 72, 15}, AccentColour, "Help", ContextShown::kWithoutDots,
       KeyScreen({Prose(5, "  <Enter> - open a menu of {context} topics"), Prose(6, kCloseCurrentMenu)},
                 8)},
      {"Keys", {{key::kPatientEduc}}, {20, 5, 70, 16}, AccentColour, "Help", ContextShown::kWhole,
       KeyScreen({Prose(5, "  <Enter> - open a menu with a list of Patient"),
                  Prose(6, "            Education topics"), Prose(7, kCloseCurrentMenu)},
                 9)},
      {"Key2",
       {{key::kMedicine, key::kPediatrics, key::kSurgery, key::kDifferentials, key::kGynecology}},
       {20, 5, 73, 15}, AccentColour, "Help", ContextShown::kWhole,
       KeyScreen({Prose(5, "  <Enter> - run the highlighted Topic"), Prose(6, kCloseCurrentMenu)}, 8)},
      {"Key2", {{key::kAntibiotics}}, {20, 5, 73, 16}, AccentColour, "Help", ContextShown::kWhole,
       KeyScreen({Prose(5, "  <Enter> - give antibiotics of choice for"),
                  Prose(6, "            infections of this body system"), Prose(7, kCloseCurrentMenu)},
                 9)},
      {"Keys", {{key::kScores, key::kEquivalents}}, {20, 5, 72, 16}, AccentColour, "Help",
       ContextShown::kWhole,
       KeyScreen({Prose(5, "  <Enter> - open the list of calculators;"),
                  Prose(6, "            choose one and answer its form"),
                  Prose(7, kCloseCurrentMenu)},
                 9)},
      {"Key2", {{key::kScores, key::kEquivalents}}, {20, 5, 73, 17}, AccentColour, "Help",
       ContextShown::kWhole,
       KeyScreen({Prose(5, "  <Enter> - answer the highlighted calculator"),
                  Prose(6, "  <A>-<Z> - move to the next one of that letter"),
                  Prose(7, "   <F5>   - its sources"), Prose(8, kCloseCurrentMenu)},
                 10)},
      {"Key2", {{key::kPatientEduc}}, {20, 5, 73, 16}, AccentColour, "Help", ContextShown::kWhole,
       KeyScreen({Prose(5, "  <Enter> - print patient educational material"),
                  Prose(6, "            about this topic"), Prose(7, kCloseCurrentMenu)},
                 9)},
      // The cardiac risk form also says what its risk model assumes, so that
      // a patient outside those assumptions is not given a false figure.
      {"Info", {{key::kCardiacRisk}}, {17, 4, 74, 21}, AccentColour, "Help", ContextShown::kWhole,
       {{3, 3, AccentColour, "Using {context}"},
        Prose(4, "  Type each number and press <Enter>; a one-letter"),
        Prose(5, "answer (M/F, Y/N) moves on by itself. Every question"),
        Prose(6, "must be answered; a bad value is refused with a beep."),
        {3, 8, AccentColour, "The model"},
        Prose(9, "  Six-year risk of coronary heart disease from the"),
        Prose(10, "Framingham equation (Anderson et al., Circulation"),
        Prose(11, "1991;83:356-62), read from risk tables that assume an"),
        Prose(12, "HDL of 45 mg/dl in men and 55 in women and no left"),
        Prose(13, "ventricular hypertrophy. Ages outside the tables (men"),
        Prose(14, "33-67, women 43-67) are scored on the nearest band.")}},
      // Every calculator form; the APACHE II pages name themselves
      // "APACHE II - 1" and so on.
      {"Info",
       {{key::kPediatricIv, key::kAnionGap, key::kCrClearance, key::kGentTobraDose, key::kPrevent,
         key::kEgfr, key::kBodyMassIndex, key::kBsa, key::kOsmolality, key::kBloodGas,
         key::kFamilyApgar, key::kAminophylline},
        key::kApache},
       {17, 6, 74, 20}, AccentColour, "Help", ContextShown::kWhole,
       {{3, 3, AccentColour, "Using {context}"},
        Prose(4, "  This item asks for information such as a weight,"),
        Prose(5, "a temperature or a laboratory value, and then"),
        Prose(6, "calculates a value such as a dosage or the rate of"),
        Prose(7, "an IV infusion."),
        Prose(8, "  Type each value or name in its field, using a"),
        Prose(9, "decimal point where needed, and press <Enter>; a"),
        Prose(10, "one-letter answer (M/F, Y/N) moves on by itself. A"),
        Prose(11, "value such as an age of 130 or a sodium of 30 is"),
        Prose(12, "refused with a beep and has to be entered again.")}},
      // The bedside scores answered Y or N, criterion by criterion.
      {"Info",
       {{key::kCha2ds2Vasc, key::kHasBled, key::kWellsDvt, key::kWellsPe, key::kPerc,
         key::kCurb65, key::kCentor, key::kChildPugh}},
       {17, 4, 74, 19}, AccentColour, "Help", ContextShown::kWhole,
       ScoreScreen({"  Answer each criterion Y or N; the letter moves on",
                    "by itself (a number or a name, where asked, ends with",
                    "<Enter>). The form asks again for any left empty; a",
                    "value out of range is refused with a beep.",
                    "  The result gives the score with the reading of its",
                    "source and the current guideline, and warns where",
                    "the patient is outside the population it was made in."},
                   "the criteria, points and bands")},
      // The questionnaires, asked item by item.
      {"Info", {{key::kPhq9, key::kGad7, key::kAuditC}}, {17, 4, 74, 18}, AccentColour, "Help",
       ContextShown::kWhole,
       ScoreScreen({"  Each item is shown with its answers, numbered from",
                    "0. Read the item to the patient, or let the patient",
                    "read it, and type the number of the answer given;",
                    "<Enter> alone answers 0. The score is the sum.",
                    "  The questionnaire screens; it does not diagnose. A",
                    "positive screen calls for a clinical assessment."},
                   "the items and the bands")},
      // The formulas and dose conversions.
      {"Info",
       {{key::kQtc, key::kCorrectedCalcium, key::kCorrectedSodium, key::kFib4,
         key::kPregnancyDates, key::kMorphineEquivalents, key::kSteroidEquivalents}},
       {17, 4, 74, 19}, AccentColour, "Help", ContextShown::kWhole,
       ScoreScreen({"  Type each value in its field, with a decimal point",
                    "where needed, and press <Enter>. Where the prompt",
                    "says \"Enter:\", <Enter> alone leaves the value out.",
                    "Laboratory values are asked in the units Setup",
                    "chooses. Dates are written YYYY-MM-DD.",
                    "  A value out of range is refused with a beep; values",
                    "that do not fit together are named in the result."},
                   "the formula and its bands")},
      {"Info", {{key::kPatientPanel}}, {12, 4, 74, 21}, AccentColour, "Help", ContextShown::kWhole,
       {{3, 3, AccentColour, "The patient of this visit"},
        Prose(4, "  Enter the patient once: the calculators offer"),
        Prose(5, "these values as their answers (Enter keeps one,"),
        Prose(6, "typing replaces it), drug dosing marks the renal"),
        Prose(7, "line from the clearance or eGFR, the checker starts"),
        Prose(8, "with the medications, and health maintenance takes"),
        Prose(9, "the answers."),
        Prose(10, "  E edits the values, M adds medications, C clears"),
        Prose(11, "the patient and the visit's results. Alt-P opens"),
        Prose(12, "this panel from anywhere. Nothing about the patient"),
        Prose(13, "is written to disk unless the visit summary (Print"),
        Prose(14, "menu) is saved. Derived: BMI, creatinine clearance"),
        Prose(15, "(Cockcroft-Gault), eGFR (CKD-EPI 2021).")}},
      {"Info", {{key::kPatientEduc}}, {17, 6, 74, 15}, AccentColour, "Help", ContextShown::kWhole,
       {{3, 3, AccentColour, "Printer info:"},
        Prose(4, "  To print properly, turn the printer off, align the"),
        Prose(5, "print head with a perforation between two pages and"),
        Prose(6, "turn the printer back on, so that every page break"),
        Prose(7, "falls where it belongs.")}},
      // The interaction checker names its pages "Interactions", so its F1
      // finds these instructions as the menu item's own name does.
      {"Info", {{key::kDrugInteractions, key::kInteractions}}, {20, 5, 72, 21}, NormalColour,
       "Drug interactions", ContextShown::kWhole,
       {Prose(3, "1. Type each medication by its generic, trade or"),
        Prose(4, "   class name and press <Enter>.  A name not in"),
        Prose(5, "   the tables is refused, a near name offered."),
        Prose(7, "2. When all are entered (twenty at most), press"),
        Prose(8, "   <Enter> on the empty field and answer Y. On"),
        Prose(9, "   a result page <F4> gives a finding's source."),
        // The counts of the mechanism tables, kept in step by a test.
        Prose(10, "3. Most severe first: 305 rules on 556 drugs,"),
        Prose(11, "   sourced but not yet reviewed, then 190 names"),
        Prose(12, "   of the older tables (revised 2026-12, not"),
        Prose(13, "   yet reviewed). \"No interactions noted...\" is"),
        Prose(14, "   no all-clear: see a current reference.")}},
      {"Info", {{key::kHealthMaintenance}}, {17, 4, 74, 21}, NormalColour, "Health maintenance",
       ContextShown::kWhole,
       {Prose(3, "  Answer age and sex, then the questions asked for"),
        Prose(4, "this patient (Y/N; Enter where a number is unknown)."),
        Prose(5, "The list shows the USPSTF A and B recommendations"),
        Prose(6, "that apply, each with its grade and the date of its"),
        Prose(7, "statement, and the vaccines by age (12 and over)."),
        Prose(9, "  The list reflects USPSTF final statements up to"),
        Prose(10, "May 2025 and the ACIP schedules of 2025 (child and"),
        Prose(11, "adolescent under 18, adult from 18). Items that"),
        Prose(12, "need an answer not known are listed last with it."),
        Prose(14, "  <F4> - grades, pack-years  <F5> - sources"),
        Prose(15, "  Arrows, <PgUp>/<PgDn> scroll; <Esc> closes.")}},
      {"Info", {{key::kDrugDosing}}, {17, 4, 74, 21}, NormalColour, "Drug dosing",
       ContextShown::kWhole,
       {Prose(3, "  Type a generic or brand name and press <Enter>,"),
        Prose(4, "or press <Enter> on the empty field for the list."),
        Prose(5, "The adult dose, the child's dose per kg with its"),
        Prose(6, "maximum, the renal and hepatic lines and the label"),
        Prose(7, "section are shown. For a drug dosed by weight in"),
        Prose(8, "children, the weight asked for gives the dose in mg;"),
        Prose(9, "a kidney function asked for marks the band that"),
        Prose(10, "applies."),
        Prose(12, "  The doses are from the current US labels; check"),
        Prose(13, "the label before prescribing."),
        Prose(15, "  <F4> - kidney function   <F5> - sources")}},
      {"Info", {{key::kOffWork}}, {10, 3, 71, 20}, AccentColour, "Help", ContextShown::kWhole,
       {{3, 3, AccentColour, "Using {context}"},
        Prose(4, "  Type the patient's name and the first and last"),
        Prose(5, "days as YYYY-MM-DD (or \"today\"), with <Enter> after"),
        Prose(6, "each. Leave the last day empty for a certificate"),
        Prose(7, "\"until review\". A day that is not on the calendar,"),
        Prose(8, "or a last day before the first, is refused."),
        Prose(9, "  Restrictions make it \"fit for work with these"),
        Prose(10, "restrictions\" rather than unfit for work. Birth date,"),
        Prose(11, "reason, clinician and practice may stay empty."),
        Prose(12, "  <Up> goes back a field; <Esc> leaves."),
        Prose(13, "  The certificate is dated today, gives the dates in"),
        Prose(14, "words, and prints on the patient sheets' printer."),
        Prose(15, "  What you type stays until it is printed or saved.")}},
      {"Info", {{key::kSetup}}, {14, 5, 70, 18}, AccentColour, "Help", ContextShown::kWhole,
       {{3, 3, AccentColour, "Using {context}"},
        Prose(4, "  <Up>/<Down> choose a line; <Left>, <Right> or"),
        Prose(5, "<Space> change it: metric or English units, US or"),
        Prose(6, "SI laboratory units, colour or monochrome, sound"),
        Prose(7, "on or off."),
        Prose(8, "  <Enter> saves the choices and uses them at once;"),
        Prose(9, "<Esc> leaves them as they were."),
        Prose(10, "  The forms ask and show values in the units chosen"),
        Prose(11, "here; the command line takes --mono as well.")}},
      // The topic editor's, from its list and from the editor itself. The
      // limits are those of user_topics/format/user_topic_file.h.
      {"Info", {{key::kWritingOwnTopic}}, {10, 2, 71, 24}, AccentColour, "Help", ContextShown::kWhole,
       {{3, 2, AccentColour, "{context}"},
        Prose(3, "  A topic is a plain text file of up to 4 pages of 22"),
        Prose(4, "lines, each line up to 78 characters; a line holding"),
        Prose(5, "only a form feed starts the next page. The files are"),
        Prose(6, "NAME.topic in $XDG_DATA_HOME/clinavex/topics"),
        Prose(7, "(~/.local/share/clinavex/topics when it is not set);"),
        Prose(8, "a name has up to 35 letters, digits, blanks and"),
        Prose(9, "- _ ' ( ) , . & +."),
        Prose(10, "  File > Topic editor... lists them: <Enter> writes a"),
        Prose(11, "new one or edits one, <Del> deletes, <F3> prints."),
        Prose(12, "Topics > Miscellaneous... reads them in the viewer."),
        {3, 13, AccentColour, "In the editor"},
        Prose(14, "  arrows, Home, End  - move the cursor"),
        Prose(15, "  PgUp/PgDn          - the page before or after"),
        Prose(16, "  Ins                - insert or overwrite"),
        Prose(17, "  Backspace, Del     - erase (joins lines at an end)"),
        Prose(18, "  Enter - a new line         F2  - save"),
        Prose(19, "  F3    - print (as saved)   F10 - delete the topic"),
        Prose(20, "  Esc   - leave (asks to save changes)")}},
      {"Info", {{key::kCalculator}}, {14, 5, 70, 20}, AccentColour, "Help", ContextShown::kWhole,
       {{3, 3, AccentColour, "Using the {context}"},
        Prose(4, "  Type an expression and press <Enter> for its"),
        Prose(5, "value: + - * / ( ), ^ for a power, % for percent,"),
        Prose(6, "sqrt(x); ans is the last result."),
        Prose(7, "  After a result, an operator goes on from it and"),
        Prose(8, "any other key starts a new expression; <Backspace>"),
        Prose(9, "mends the expression shown instead, and a field it"),
        Prose(10, "empties starts afresh. A refused expression is"),
        Prose(11, "cleared by the next key typed, or mended with"),
        Prose(12, "<Backspace>."),
        Prose(13, "  <Esc> closes the calculator; ans is kept.")}},
      {"Info", {{key::kTranslator}}, {17, 4, 74, 19}, NormalColour, "Translator", ContextShown::kWhole,
       {Prose(3, "  Type any English or Spanish word (accents are not"),
        Prose(4, "needed) and press <Enter>: every phrase holding it"),
        Prose(5, "is listed with its translation. <Enter> on the"),
        Prose(6, "empty field lists every phrase by group: history,"),
        Prose(7, "symptoms, body parts, examination, medicines,"),
        Prose(8, "numbers and times."),
        Prose(10, "  Spanish is the Latin American usage of a US clinic"),
        Prose(11, "(usted)."),
        Prose(13, "  <F4> - working with interpreters")}},
  };
};

const Tables& Built() {
  static const Tables tables;
  return tables;
}

}  // namespace

const std::vector<HelpScreen>& HelpScreens() { return Built().kHelpScreens; }

TextScreen HelpScreen::For(std::string_view context) const {
  // A topic group's screen names the group without its last three
  // characters ("...").
  const std::string_view named =
      shown == ContextShown::kWhole
          ? context
          : context.substr(0, context.size() - std::min<std::size_t>(3, context.size()));
  return WithContext(TextScreen{window, colour, std::string(title), lines}, named);
}

namespace {

std::vector<HelpScreen>::const_iterator FoundHelp(std::string_view kind, std::string_view context) {
  const std::vector<HelpScreen>& screens = HelpScreens();
  return std::find_if(screens.begin(), screens.end(), [&](const HelpScreen& screen) {
    return kind == screen.kind && screen.contexts.Answers(context);
  });
}

}  // namespace

bool HasHelpScreen(std::string_view kind, std::string_view context) {
  if (kind == "Info" && AskedFieldHelpIn(context) != nullptr) return true;
  return FoundHelp(kind, context) != HelpScreens().end();
}

namespace {

// F1 on a form's field: what the field asks and takes, in a window of the
// help screens' look.
void ShowFieldHelp(const FieldHelp& help) {
  constexpr std::size_t kWidth = 53;
  std::vector<ScreenLine> lines{{3, 3, AccentColour, Cut(help.heading, kWidth)}};
  int row = 4;
  for (const std::string& sentence : help.lines) {
    for (std::string& line : WrapWords(sentence, kWidth)) {
      if (row > 15) break;  // the window ends on row 24, above the key line
      lines.push_back({3, row++, NormalColour, std::move(line)});
    }
  }
  // Window row r stands on screen row 5 + r - 1; a blank row, the footer's
  // rule and bar follow the last line.
  ShowTextScreen(TextScreen{{17, 5, 74, 5 + row + 2}, AccentColour, "Help", std::move(lines)});
}

}  // namespace

void ShowHelpScreen(std::string_view kind, std::string_view context) {
  if (kind == "Info") {
    if (const FieldHelp* field = AskedFieldHelpIn(context)) {
      ShowFieldHelp(*field);
      return;
    }
  }
  const auto found = FoundHelp(kind, context);
  if (found == HelpScreens().end()) return;
  TextScreen screen = found->For(context);
  // From a one-letter field, the screen also says that the letter moves on
  // by itself: two rows more, the note on the first free one.
  const std::string_view note = FieldNote();
  WindowCorners& w = screen.window;
  const int width = w.right - w.left - 3;
  if (!note.empty() && w.bottom + 2 <= 24 && static_cast<int>(note.size()) <= width) {
    const int height = w.bottom - w.top + 1;
    w.bottom += 2;
    screen.lines.push_back({3, height - 1, screen.colour, std::string(note)});
  }
  ShowTextScreen(screen);
}

}  // namespace clinavex
