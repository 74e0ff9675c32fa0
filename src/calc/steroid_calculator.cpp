// Equivalents... > "Steroid equivalents" and `clinavex calc steroid`: a
// dose of one systemic corticosteroid as the doses of equal glucocorticoid
// effect of the others (calc/scores/dose_equivalents.h). The drug may be
// written by the start of its name ("methyl").
#include "base/context_keys.h"
#include "calc/decimal.h"
#include "calc/score_calculator.h"
#include "calc/scores/dose_equivalents.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kDrug, kDose };

constexpr FormField kFields[] = {
    {"drug",
     "prednisone, prednisolone, methylprednisolone, dexamethasone or hydrocortisone",
     "", Quantity::kNone, {kText, 18, 0, 0}, 30, 7, {{{3, 7, N, "Corticosteroid:"}}}},
    {"dose", "its dose", "mg", Quantity::kNone, {kReal, 6, 0.1, 2000}, 30, 9,
     {{{3, 9, N, "Dose (mg):"}}}},
};
static_assert(KeyAt(kFields, Field::kDose) == "dose");

constexpr PromptPiece kHeading[] = {
    {3, 3, N, "  Prednisone, prednisolone, methylprednisolone,"},
    {3, 4, N, "  dexamethasone or hydrocortisone (the start will do)"}};
constexpr EntryWindowLook kWindows[] = {{.corners = {10, 5, 70, 16},
                                         .footer = kQuitMoreInfoFooter,
                                         .lines = kHeading,
                                         .all_must_be_answered = false}};

// The steroid the answer names or starts the name of.
std::string DrugNamed(const Answers& a) {
  std::vector<std::string_view> names;
  for (const SteroidEquivalent& steroid : SteroidEquivalents()) names.push_back(steroid.key);
  return NameAnswered(a.Text(Field::kDrug), names);
}

Computed<SteroidDoses> Convert(const Answers& a) {
  const std::string drug = DrugNamed(a);
  SteroidInput in;
  if (!drug.empty()) in.drug = drug;
  in.dose = Real(a, Field::kDose);
  return ConvertSteroid(in);
}

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(Convert(a)); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kSteroidEquivalents, Convert(a), [](const SteroidDoses& r) {
    ScoreShown shown;
    for (const auto& [drug, mg] : r.doses) {
      for (const SteroidEquivalent& steroid : SteroidEquivalents()) {
        if (steroid.key == drug) {
          shown.figures.push_back(
              {std::string(steroid.name), FormatShortest(Rounded(mg, 2)) + " mg"});
        }
      }
      shown.json[std::string(drug)] = Rounded(mg, 2);
    }
    return shown;
  });
}

}  // namespace

extern const Calculator kSteroidCalculator = ScoreCalculator({
    .name = "steroid",
    .summary = "equivalent doses of prednisone, methylprednisolone, dexamethasone, hydrocortisone",
    .example = "drug=prednisone dose=40",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kSteroidEquivalents,
});

}  // namespace clinavex
