// Every calculator, in the order `clinavex calc --help` lists them: each
// declared in its own file (calc/calculator.h says how), named here once.
#include "calc/calculator.h"

namespace clinavex {

// One line a calculator, in the order `clinavex calc --help` lists them.
#define CLINAVEX_CALCULATORS(X) \
  X(kApacheCalculator)          \
  X(kClearanceCalculator)       \
  X(kAminoglycosideCalculator)  \
  X(kEgfrCalculator)            \
  X(kAnionGapCalculator)        \
  X(kPediatricFluidCalculator)  \
  X(kCardiacRiskCalculator)     \
  X(kBmiCalculator)             \
  X(kBsaCalculator)             \
  X(kOsmolalityCalculator)      \
  X(kBloodGasCalculator)        \
  X(kFamilyApgarCalculator)     \
  X(kAminophyllineCalculator)   \
  X(kPreventCalculator)         \
  X(kCha2ds2VascCalculator)     \
  X(kHasBledCalculator)         \
  X(kWellsDvtCalculator)        \
  X(kWellsPeCalculator)         \
  X(kPercCalculator)            \
  X(kCurb65Calculator)          \
  X(kCentorCalculator)          \
  X(kPhq9Calculator)            \
  X(kGad7Calculator)            \
  X(kAuditCCalculator)          \
  X(kQtcCalculator)             \
  X(kCorrectedCalciumCalculator) \
  X(kCorrectedSodiumCalculator) \
  X(kFib4Calculator)            \
  X(kChildPughCalculator)       \
  X(kPregnancyDatesCalculator)  \
  X(kMmeCalculator)             \
  X(kSteroidCalculator)

#define CLINAVEX_DECLARE(name) extern const Calculator name;
CLINAVEX_CALCULATORS(CLINAVEX_DECLARE)
#undef CLINAVEX_DECLARE

namespace {

#define CLINAVEX_ENTRY(name) &name,
const Calculator* const kCalculators[] = {CLINAVEX_CALCULATORS(CLINAVEX_ENTRY)};
#undef CLINAVEX_ENTRY

}  // namespace

std::span<const Calculator* const> Calculators() { return kCalculators; }

const Calculator* CalculatorNamed(std::string_view name) {
  for (const Calculator* calculator : kCalculators) {
    if (calculator->name == name) return calculator;
  }
  return nullptr;
}

const Calculator* CalculatorOfItem(std::string_view item) {
  if (item.empty()) return nullptr;
  for (const Calculator* calculator : kCalculators) {
    if (calculator->item == item) return calculator;
  }
  return nullptr;
}

}  // namespace clinavex
