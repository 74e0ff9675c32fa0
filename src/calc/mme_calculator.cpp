// Equivalents... > "Morphine equivalents" and `clinavex calc mme`: the
// morphine milligram equivalents of a day's opioids, several at once, by
// the CDC 2022 factors (calc/scores/dose_equivalents.h). Each opioid's
// field takes the day's total (the fentanyl patch its strength); Enter
// alone leaves it out.
#include <iterator>

#include "base/context_keys.h"
#include "calc/decimal.h"
#include "calc/score_calculator.h"
#include "calc/scores/dose_equivalents.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

// One opioid's field, in the order of the CDC table (calc/scores).
constexpr FormField Opioid(std::string_view key, std::string_view meaning, int row,
                           std::string_view prompt, double most = 5000,
                           std::string_view units = "mg/day") {
  return {key, meaning, units, Quantity::kNone, {kReal, 6, 0, most}, 44, row,
          {{{3, row, N, prompt}}}, true};
}

constexpr FormField kFields[] = {
    Opioid("codeine", "codeine, the day's total", 5, "Codeine (mg/day):"),
    Opioid("fentanyl", "fentanyl patch strength", 6, "Fentanyl patch (mcg/hr):", 400, "mcg/hr"),
    Opioid("hydrocodone", "hydrocodone, the day's total", 7, "Hydrocodone (mg/day):"),
    Opioid("hydromorphone", "hydromorphone, the day's total", 8, "Hydromorphone (mg/day):"),
    Opioid("methadone", "methadone, the day's total", 9, "Methadone (mg/day):"),
    Opioid("morphine", "morphine, the day's total", 10, "Morphine (mg/day):"),
    Opioid("oxycodone", "oxycodone, the day's total", 11, "Oxycodone (mg/day):"),
    Opioid("oxymorphone", "oxymorphone, the day's total", 12, "Oxymorphone (mg/day):"),
    Opioid("tapentadol", "tapentadol, the day's total", 13, "Tapentadol (mg/day):"),
    Opioid("tramadol", "tramadol, the day's total", 14, "Tramadol (mg/day):"),
    Opioid("buprenorphine", "buprenorphine, the day's total (not counted)", 15,
           "Buprenorphine (mg/day):"),
};

constexpr PromptPiece kHeading[] = {
    {3, 3, AccentColour, "  Each opioid's total for the day; Enter alone: none."}};
constexpr EntryWindowLook kWindows[] = {
    {.corners = {10, 3, 70, 21}, .footer = kQuitMoreInfoFooter, .lines = kHeading}};

MmeInput Input(const Answers& a) {
  MmeInput in;
  for (int field = 0; field < static_cast<int>(std::size(kFields)); ++field) {
    if (const auto amount = RealIfGiven(a, field)) {
      in.doses.push_back({kFields[static_cast<std::size_t>(field)].key, *amount});
    }
  }
  return in;
}

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(ComputeMme(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kMorphineEquivalents, ComputeMme(Input(a)), [](const Mme& r) {
    ScoreShown shown;
    for (const OpioidMme& line : r.lines) {
      for (const OpioidFactor& opioid : OpioidFactors()) {
        if (opioid.key != line.key) continue;
        shown.figures.push_back(
            {std::string(opioid.name) + " " + FormatShortest(line.amount) + " " +
                 std::string(opioid.unit),
             Figure(line.mme, 1) + " MME"});
      }
    }
    shown.figures.push_back({"Total", Figure(r.total, 1) + " MME/day"});
    shown.json = JsonFields{{"mme", Rounded(r.total, 1)}};
    return shown;
  });
}

}  // namespace

extern const Calculator kMmeCalculator = ScoreCalculator({
    .name = "mme",
    .summary = "morphine milligram equivalents of a day's opioids (CDC 2022 factors)",
    .example = "oxycodone=30 morphine=20",
    .fields = kFields,
    .windows = kWindows,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kMorphineEquivalents,
});

}  // namespace clinavex
