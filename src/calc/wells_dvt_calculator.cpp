// Scores... > "Wells DVT" and `clinavex calc wells-dvt`: the clinical
// probability of deep vein thrombosis (calc/scores/thrombosis_scores.h).
#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/thrombosis_scores.h"

namespace clinavex {
namespace {

constexpr ColourPair N = NormalColour;

enum class Field {
  kCancer, kParalysis, kBedridden, kTenderness, kLeg, kCalf, kPitting, kCollaterals, kPrevious,
  kAlternative
};

constexpr FormField kFields[] = {
    {"cancer", "active cancer (treatment within 6 months or palliative)", "", Quantity::kNone,
     kYesNoRule, 66, 5, {{{3, 5, N, "Active cancer, treated within 6 months (Y/N):"}}}},
    {"paralysis", "paralysis, paresis or recent plaster of a leg", "", Quantity::kNone,
     kYesNoRule, 66, 6, {{{3, 6, N, "Paralysis, paresis or recent leg plaster (Y/N):"}}}},
    {"bedridden", "bedridden 3 days or more, or major surgery within 12 weeks", "",
     Quantity::kNone, kYesNoRule, 66, 7,
     {{{3, 7, N, "Bedridden >= 3 days or surgery within 12 weeks (Y/N):"}}}},
    {"tenderness", "tenderness along the deep veins", "", Quantity::kNone, kYesNoRule, 66, 8,
     {{{3, 8, N, "Tenderness along the deep veins (Y/N):"}}}},
    {"leg", "entire leg swollen", "", Quantity::kNone, kYesNoRule, 66, 9,
     {{{3, 9, N, "Entire leg swollen (Y/N):"}}}},
    {"calf", "calf 3 cm or more larger than the other side", "", Quantity::kNone, kYesNoRule, 66,
     10, {{{3, 10, N, "Calf 3 cm or more larger than the other (Y/N):"}}}},
    {"pitting", "pitting oedema confined to the symptomatic leg", "", Quantity::kNone, kYesNoRule,
     66, 11, {{{3, 11, N, "Pitting oedema of the symptomatic leg only (Y/N):"}}}},
    {"collaterals", "collateral superficial veins (not varicose)", "", Quantity::kNone,
     kYesNoRule, 66, 12, {{{3, 12, N, "Collateral superficial veins, not varicose (Y/N):"}}}},
    {"previous", "previously documented DVT", "", Quantity::kNone, kYesNoRule, 66, 13,
     {{{3, 13, N, "Previously documented DVT (Y/N):"}}}},
    {"alternative", "an alternative diagnosis at least as likely as DVT", "", Quantity::kNone,
     kYesNoRule, 66, 14, {{{3, 14, N, "Alternative diagnosis at least as likely (Y/N):"}}}},
};
static_assert(KeyAt(kFields, Field::kAlternative) == "alternative");

constexpr EntryWindowLook kWindows[] = {{.corners = {5, 3, 75, 20},
                                         .footer = kQuitMoreInfoFooter,
                                         .all_must_be_answered = true}};

WellsDvtInput Input(const Answers& a) {
  using enum Field;
  return {YesNo(a, kCancer),  YesNo(a, kParalysis), YesNo(a, kBedridden),   YesNo(a, kTenderness),
          YesNo(a, kLeg),     YesNo(a, kCalf),      YesNo(a, kPitting),     YesNo(a, kCollaterals),
          YesNo(a, kPrevious), YesNo(a, kAlternative)};
}

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(ScoreWellsDvt(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kWellsDvt, ScoreWellsDvt(Input(a)), [](const WellsDvt& r) {
    return ScoreShown{{{"Wells DVT score", std::to_string(r.score)},
                       {"DVT", r.likely ? "likely" : "unlikely"}},
                      JsonFields{{"score", r.score}, {"likely", r.likely}}};
  });
}

}  // namespace

extern const Calculator kWellsDvtCalculator = ScoreCalculator({
    .name = "wells-dvt",
    .summary = "Wells score for deep vein thrombosis, likely or unlikely",
    .example = "cancer=N paralysis=N bedridden=Y tenderness=Y leg=N calf=Y pitting=N "
               "collaterals=N previous=N alternative=N",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kWellsDvt,
});

}  // namespace clinavex
