// The creatinine clearance form and the gentamicin/tobramycin dosing box.
#include <string>

#include "calc/apache_score.h"
#include "calc/calculator_forms.h"
#include "calc/clearance_dosing.h"
#include "calc/form_windows.h"
#include "calc/result_boxes.h"
#include "console/window_stack.h"
#include "entry/context.h"

namespace clinavex {
namespace {

constexpr std::string_view kClearanceContext = "Cr clearance";

TextScreen FormulaBox() {
  return {{15, 4, 67, 16},
          NormalColour,
          std::string(kClearanceContext),
          {{3, 3, NormalColour, "  Creatinine clearance can be estimated"},
           {3, 4, NormalColour, "according to the following formula:"},
           {3, 6, NormalColour, "                 (140-age) x Wt in kg"},
           {3, 7, NormalColour, "  Cr clearance = --------------------"},
           {3, 8, NormalColour, "                   72 x serum creat (men)"},
           {3, 9, NormalColour, "                   85 x serum creat (women)"}}};
}

}  // namespace

void EstimateCreatinineClearance(std::int32_t& weight, double& clearance) {
  FormContext = kClearanceContext;
  AwaitBox(FormulaBox(), FormContext);
  if (FormContext == kEscapeContext) return;
  const auto fields = ClearanceFields();
  std::int32_t age = kAgeUnanswered;
  std::string sex;
  double creatinine = 0;
  do {
    weight = 0;
    OpenEntryWindow({15, 4, 65, 19}, FormContext, kQuitMoreInfoFooter,
                    {{3, 3, AccentColour, "  All questions must be answered..."}});
    FieldAnswer answer;
    if (!Ask(fields, "age", answer, FormContext)) return;
    age = MarkIfZero(static_cast<std::int32_t>(answer.number));
    if (!Ask(fields, "sex", answer, FormContext)) return;
    sex = answer.text;
    if (!Ask(fields, "weight", answer, FormContext)) return;
    weight = static_cast<std::int32_t>(answer.number);
    if (!Ask(fields, "creatinine", answer, FormContext)) return;
    creatinine = answer.number;
    CloseWindow();
  } while (!ClearanceAnswered(age, sex, weight, creatinine));
  const ClearanceEstimate estimate = EstimateClearance(age, sex, weight, creatinine);
  clearance = estimate.clearance;
  AwaitBox(ClearanceBox(estimate).screen, FormContext);
}

void ShowAminoglycosideDosing(std::int32_t weight, double clearance) {
  if (FormContext == kEscapeContext) return;
  FormContext = "Gent/Tobra dose";
  AwaitBox(DosingBox(SuggestAminoglycosideDose(weight, clearance)).screen, FormContext);
}

}  // namespace clinavex
