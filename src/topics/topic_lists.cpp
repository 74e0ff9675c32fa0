#include "topics/topic_lists.h"

#include <algorithm>

namespace clinavex {
namespace {

const std::vector<BuiltInList> kLists = {
    {"Differentials...", 4, {"Acid-base", "Calcium", "Chest pain", "GI bleed (upper)"}},
    {"Gynecology...", 2, {"Infertility", "OCP use"}},
    {"Medicine...", 4, {"Abnormal LFT", "Anemia", "Cholesterol", "Hyponatremia"}},
    {"Pediatrics...", 4, {"Exanthems", "Sports PE", "Tylenol OD", "UTI"}},
    {"Surgery...", 4, {"Bite wounds", "Breast mass", "Glasgow coma", "Pancreatitis"}},
    {"Antibiotics...", 4, {"Lung", "Pharynx/sinus", "STD's", "Systemic"}},
    {"Patient educ...", 4, {"Cystitis", "It's a virus...", "Stomach flu", "Suture care"}},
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
