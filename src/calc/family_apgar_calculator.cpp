// Tools > "Family Apgar" and `clinavex calc family-apgar`: Smilkstein's
// five questions, each answered 2 almost always, 1 some of the time, 0
// hardly ever (Enter alone in the form); the command line wants all five.
#include "base/context_keys.h"
#include "calc/bedside_boxes.h"
#include "calc/calculator.h"
#include "calc/family_apgar.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kAdaptation, kPartnership, kGrowth, kAffection, kResolve };

constexpr FormField kFields[] = {
    {"adaptation", "turning to the family for help (2 almost always, 1 some of the time, 0 hardly ever)",
     "", Quantity::kNone, {kInteger, 1, 0, 2}, 60, 6,
     {{{3, 6, N, "I can turn to my family for help when troubled."}}}},
    {"partnership", "talking things over and sharing problems (2, 1 or 0)", "", Quantity::kNone,
     {kInteger, 1, 0, 2}, 60, 8, {{{3, 8, N, "My family talks things over and shares problems."}}}},
    {"growth", "support for new activities or directions (2, 1 or 0)", "", Quantity::kNone,
     {kInteger, 1, 0, 2}, 60, 10, {{{3, 10, N, "My family accepts and supports new activities."}}}},
    {"affection", "affection and response to emotions (2, 1 or 0)", "", Quantity::kNone,
     {kInteger, 1, 0, 2}, 60, 12, {{{3, 12, N, "My family expresses affection, meets my moods."}}}},
    {"resolve", "time shared together (2, 1 or 0)", "", Quantity::kNone, {kInteger, 1, 0, 2}, 60,
     14, {{{3, 14, N, "My family and I share time together."}}}},
};
static_assert(KeyAt(kFields, Field::kResolve) == "resolve");

constexpr PromptPiece kHeading[] = {
    {3, 3, AccentColour, "  How satisfied is the patient with each?"},
    {3, 4, N, "  2 almost always, 1 some of the time, 0 (or Enter) hardly ever"}};
constexpr EntryWindowLook kWindows[] = {
    {.corners = {5, 3, 75, 21}, .footer = kQuitHelpFooter, .lines = kHeading}};

// The questions the command line left out.
std::vector<std::string_view> Unanswered(const Answers& a) {
  std::vector<std::string_view> missing;
  for (int field = 0; field < static_cast<int>(std::size(kFields)); ++field) {
    if (!a.Given(field)) missing.push_back(kFields[field].key);
  }
  return missing;
}

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  using enum Field;
  const std::array<std::int32_t, 5> answers = {a.Integer(kAdaptation), a.Integer(kPartnership),
                                               a.Integer(kGrowth), a.Integer(kAffection),
                                               a.Integer(kResolve)};
  const FamilyApgar apgar = ScoreFamilyApgar(answers);
  return {.boxes = {FamilyApgarBox(apgar)},
          .json = {{"score", apgar.score}, {"interpretation", FamilyFunctionName(apgar.reading)}}};
}

}  // namespace

extern const Calculator kFamilyApgarCalculator{
    .name = "family-apgar",
    .summary = "Smilkstein's Family APGAR score of family function (0 to 10)",
    .example = "adaptation=2 partnership=1 growth=2 affection=1 resolve=2",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = Unanswered,
    .compute = Compute,
    // No plausibility table: each answer is held to 0, 1 or 2 by its field,
    // and every sum of them is a score the reading holds for.
    .item = key::kFamilyApgar,
    .context = key::kFamilyApgar,
    .help = key::kFamilyApgar,
    .bibliography = key::kFamilyApgar,
};

}  // namespace clinavex
