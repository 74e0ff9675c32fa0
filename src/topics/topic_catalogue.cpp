// The five topic groups and their page tables, in the order the viewer
// draws from them.
#include <algorithm>

#include "base/context_keys.h"

#include "topics/topic_pages.h"
#include "topics/user_topic_pages.h"
#include "user_topics/format/user_topic_file.h"

namespace clinavex {
namespace {

const std::vector<TopicGroupPages> kGroups = {
    {key::kDifferentials, {DifferentialsPages}},
    {key::kGynecology, {GynecologyPages}},
    {key::kMedicine, {MedicinePages, HyponatremiaPages}},
    {key::kPediatrics, {PediatricsPages}},
    {key::kSurgery, {SurgeryPages}},
};

}  // namespace

void DrawMedicinePage(std::string_view topic, int page) { DrawFromTable(MedicinePages(), topic, page); }
void DrawHyponatremiaPage(std::string_view topic, int page) {
  DrawFromTable(HyponatremiaPages(), topic, page);
}

const std::vector<TopicGroupPages>& TopicGroupsPages() { return kGroups; }

const TopicGroupPages* FindTopicGroup(std::string_view group) {
  const auto found = std::find_if(kGroups.begin(), kGroups.end(),
                                  [&](const TopicGroupPages& g) { return g.group == group; });
  return found == kGroups.end() ? nullptr : &*found;
}

void DrawTopicPage(std::string_view group, std::string_view topic, int page) {
  if (group == kUserTopicsGroup) {
    DrawUserTopicPage(topic, page);
    return;
  }
  const TopicGroupPages* found = FindTopicGroup(group);
  if (found == nullptr) return;
  for (auto* table : found->tables) DrawFromTable(table(), topic, page);
}

}  // namespace clinavex
