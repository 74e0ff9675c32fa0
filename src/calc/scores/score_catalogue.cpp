// The texts of every bedside score, in one list for the checks that hold for
// all of them (line widths, keys, references).
#include "calc/scores/af_scores.h"
#include "calc/scores/dose_equivalents.h"
#include "calc/scores/electrolyte_corrections.h"
#include "calc/scores/infection_scores.h"
#include "calc/scores/liver_scores.h"
#include "calc/scores/pregnancy_dates.h"
#include "calc/scores/qtc.h"
#include "calc/scores/questionnaires.h"
#include "calc/scores/score_common.h"
#include "calc/scores/thrombosis_scores.h"

namespace clinavex {

std::vector<const ScoreTexts*> AllScoreTexts() {
  return {&Cha2ds2VascTexts(),      &HasBledTexts(),        &WellsDvtTexts(),
          &WellsPeTexts(),          &PercTexts(),           &Curb65Texts(),
          &CentorTexts(),           &Phq9Texts(),           &Gad7Texts(),
          &AuditCTexts(),           &QtcTexts(),            &CorrectedCalciumTexts(),
          &CorrectedSodiumTexts(),  &PregnancyDatesTexts(), &Fib4Texts(),
          &ChildPughTexts(),        &MmeTexts(),            &SteroidTexts()};
}

}  // namespace clinavex
