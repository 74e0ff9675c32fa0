// Scores... > "FIB-4" and `clinavex calc fib4`: the fibrosis-4 index read
// with the AASLD 2023 bands and the age caveat (calc/scores/liver_scores.h).
#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/liver_scores.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kAge, kAst, kAlt, kPlatelets };

constexpr FormField kFields[] = {
    {"age", "age", "years", Quantity::kNone, {kInteger, 3, 18, 120}, 48, 5,
     {{{3, 5, N, "Age (years):"}}}},
    {"ast", "AST", "U/l", Quantity::kNone, {kReal, 5, 1, 10000}, 48, 6,
     {{{3, 6, N, "AST (U/l):"}}}},
    {"alt", "ALT", "U/l", Quantity::kNone, {kReal, 5, 1, 10000}, 48, 7,
     {{{3, 7, N, "ALT (U/l):"}}}},
    {"platelets", "platelet count", "x 10^9/l", Quantity::kNone, {kReal, 4, 1, 2000}, 48, 8,
     {{{3, 8, N, "Platelets (x 10^9/l, i.e. x 1000/mm3):"}}}},
};
static_assert(KeyAt(kFields, Field::kPlatelets) == "platelets");

constexpr PromptPiece kFormula[] = {
    {3, 3, N, "  FIB-4 = age x AST / (platelets x square root of ALT)"}};
constexpr EntryWindowLook kWindows[] = {
    {.corners = {10, 5, 70, 15}, .footer = kQuitMoreInfoFooter, .lines = kFormula}};

Fib4Input Input(const Answers& a) {
  using enum Field;
  return {Whole(a, kAge), Real(a, kAst), Real(a, kAlt), Real(a, kPlatelets)};
}

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(ScoreFib4(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kFib4, ScoreFib4(Input(a)), [](const Fib4& r) {
    return ScoreShown{{{"FIB-4", Figure(r.fib4, 2)}}, JsonFields{{"fib4", Rounded(r.fib4, 2)}}};
  });
}

}  // namespace

extern const Calculator kFib4Calculator = ScoreCalculator({
    .name = "fib4",
    .summary = "FIB-4 index of advanced liver fibrosis with the AASLD 2023 bands",
    .example = "age=55 ast=40 alt=30 platelets=200",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kFib4,
});

}  // namespace clinavex
