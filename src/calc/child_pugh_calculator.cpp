// Scores... > "Child-Pugh" and `clinavex calc child-pugh`: the Child-Pugh
// score and class of cirrhosis (calc/scores/liver_scores.h). The bilirubin
// is asked in Setup's units and scored on that unit's limits; ascites and
// encephalopathy are named (none, mild, moderate; none, 1-2, 3-4), or by
// the start of the name.
#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/liver_scores.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kBilirubin, kAlbumin, kInr, kAscites, kEncephalopathy };

constexpr FormField kFields[] = {
    {"bilirubin", "total bilirubin", "mg/dl", Quantity::kBilirubin, {kReal, 4, 0.1, 60}, 50, 5,
     {{{3, 5, N, "Total bilirubin ({mg/dl}):"}}}},
    {"albumin", "serum albumin", "g/dl", Quantity::kNone, {kReal, 3, 0.5, 7}, 50, 6,
     {{{3, 6, N, "Albumin (g/dl):"}}}},
    {"inr", "INR", "", Quantity::kNone, {kReal, 4, 0.5, 15}, 50, 7, {{{3, 7, N, "INR:"}}}},
    {"ascites", "ascites: none, mild or moderate", "", Quantity::kNone, {kText, 8, 0, 0}, 50, 8,
     {{{3, 8, N, "Ascites (none, mild, moderate):"}}}},
    {"encephalopathy", "encephalopathy grade: none, 1-2 or 3-4", "", Quantity::kNone,
     {kText, 4, 0, 0}, 50, 9, {{{3, 9, N, "Encephalopathy (none, 1-2, 3-4):"}}}},
};
static_assert(KeyAt(kFields, Field::kEncephalopathy) == "encephalopathy");

constexpr EntryWindowLook kWindows[] = {{.corners = {10, 5, 70, 17},
                                         .footer = kQuitMoreInfoFooter,
                                         .all_must_be_answered = true}};

constexpr std::string_view kAscitesNames[] = {"none", "mild", "moderate"};
constexpr std::string_view kGradeNames[] = {"none", "1-2", "3-4"};

// The grade of encephalopathy for a single grade typed ("2" is "1-2").
std::string Grade(const std::string& answer) {
  if (answer == "0") return "none";
  if (answer == "1" || answer == "2") return "1-2";
  if (answer == "3" || answer == "4") return "3-4";
  return NameAnswered(answer, kGradeNames);
}

ChildPughInput Input(const Answers& a, LabUnits units = LabUnits::kConventional) {
  using enum Field;
  ChildPughInput in;
  in.bilirubin = Real(a, kBilirubin);
  in.albumin = Real(a, kAlbumin);
  in.inr = Real(a, kInr);
  in.units = units;
  if (units == LabUnits::kSi) {
    // Back in the unit typed, to the field's decimal, so that a limit
    // typed (50 umol/l) stays that limit.
    if (in.bilirubin)
      in.bilirubin =
          Rounded(FromCalculatorUnit(UnitsOf(Quantity::kBilirubin)[1], *in.bilirubin), 1);
    if (in.albumin) *in.albumin *= 10.0;
  }
  if (a.Given(kAscites) && !a.Text(kAscites).empty()) {
    in.ascites = AscitesNamed(NameAnswered(a.Text(kAscites), kAscitesNames));
  }
  if (a.Given(kEncephalopathy) && !a.Text(kEncephalopathy).empty()) {
    in.encephalopathy = EncephalopathyNamed(Grade(a.Text(kEncephalopathy)));
  }
  return in;
}

// An ascites or encephalopathy answer that names no grade.
std::optional<InputRefusal> UnnamedGrade(const Answers& a) {
  using enum Field;
  const ChildPughInput in = Input(a);
  const auto refused = [&](Field field, std::string_view names) {
    return InputRefusal{std::string(KeyAt(kFields, field)),
                        std::string(KeyAt(kFields, field)) + ": " + a.Text(field) + " is not " +
                            std::string(names)};
  };
  if (!a.Text(kAscites).empty() && !in.ascites) return refused(kAscites, "none, mild or moderate");
  if (!a.Text(kEncephalopathy).empty() && !in.encephalopathy) {
    return refused(kEncephalopathy, "none, 1-2 or 3-4");
  }
  return std::nullopt;
}

std::optional<std::string> Refusal(const Answers& a) {
  if (const auto unnamed = UnnamedGrade(a)) return unnamed->reason;
  return ReasonOf(ScoreChildPugh(Input(a)));
}

CalculatorResult Compute(const Answers& a, const UnitChoice& shown) {
  if (const auto unnamed = UnnamedGrade(a)) return RefusedResult(key::kChildPugh, *unnamed);
  return Scored(key::kChildPugh, ScoreChildPugh(Input(a, shown.lab)), [](const ChildPugh& r) {
    return ScoreShown{{{"Child-Pugh score", std::to_string(r.score)},
                       {"Class", std::string(1, r.child_class)}},
                      JsonFields{{"score", r.score}, {"class", std::string(1, r.child_class)}}};
  });
}

// A bilirubin above 30 mg/dl is rare; one of 34 to 60 is a common figure
// in umol/l typed where mg/dl is asked, and would score 3 points.
constexpr PlausibleRange kPlausible[] = {
    {.figure = "bilirubin",
     .what = "Bilirubin",
     .high = 30,
     .reason = "most often a bilirubin in umol/l typed without its unit (write "
               "bilirubin=40umol/l): check the unit.",
     .other_reason = kCheckValueAndUnits},
};

}  // namespace

extern const Calculator kChildPughCalculator = ScoreCalculator({
    .name = "child-pugh",
    .summary = "Child-Pugh score and class (A, B, C) of cirrhosis",
    .example = "bilirubin=2.5 albumin=3.0 inr=1.8 ascites=mild encephalopathy=none",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .plausibility = PlausibleBy<kPlausible, kFields>,
    .entry = key::kChildPugh,
});

}  // namespace clinavex
