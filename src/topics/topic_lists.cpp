#include "topics/topic_lists.h"

#include <algorithm>

#include "base/context_keys.h"

namespace clinavex {
namespace {

const std::vector<BuiltInList> kLists = {
    {key::kDifferentials, 4, {key::kAcidBase, key::kCalcium, key::kChestPain, key::kGiBleedUpper}},
    {key::kGynecology, 2, {key::kInfertility, key::kOcpUse}},
    {key::kMedicine, 4, {key::kAbnormalLft, key::kAnemia, key::kCholesterol, key::kHyponatremia}},
    {key::kPediatrics, 4, {key::kExanthems, key::kSportsPe, key::kTylenolOd, key::kUti}},
    {key::kSurgery, 4, {key::kBiteWounds, key::kBreastMass, key::kGlasgowComa, key::kPancreatitis}},
    {key::kAntibiotics, 4, {key::kLung, key::kPharynxSinus, key::kStds, key::kSystemic}},
    {key::kPatientEduc, 4, {key::kCystitis, key::kItsAVirus, key::kStomachFlu, key::kSutureCare}},
    // The calculators' choosers: each entry runs its calculator's form.
    {key::kScores,
     16,
     {key::kCha2ds2Vasc, key::kHasBled, key::kWellsDvt, key::kWellsPe, key::kPerc, key::kCurb65,
      key::kCentor, key::kPhq9, key::kGad7, key::kAuditC, key::kQtc, key::kCorrectedCalcium,
      key::kCorrectedSodium, key::kFib4, key::kChildPugh, key::kPregnancyDates}},
    {key::kEquivalents, 2, {key::kMorphineEquivalents, key::kSteroidEquivalents}},
};

}  // namespace

TopicList WorkingTopicList;
std::int16_t WorkingTopicCount = 0;

const std::vector<BuiltInList>& BuiltInLists() { return kLists; }

const BuiltInList* FindList(std::string_view group) {
  const auto found = std::find_if(kLists.begin(), kLists.end(),
                                  [&](const BuiltInList& list) { return list.group == group; });
  return found == kLists.end() ? nullptr : &*found;
}

}  // namespace clinavex
