// The lists the list chooser offers: the five topic groups of the Topics
// menu, "Antibiotics...", "Patient educ...", and the calculators of
// "Scores..." and "Equivalents...". Their entry texts are keys:
// the viewer, the more-information screens, the bibliographies, the
// antibiotic screens and the patient sheets select their content by them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/bounded_string.h"

namespace clinavex {

// Twenty entries of at most 35 characters; those past the used count are
// empty. The count travels beside the list.
using TopicList = std::array<NameString, 20>;

struct BuiltInList {
  std::string_view group;  // the menu item text
  std::int16_t count;
  TopicList entries;
};

// The lists, in menu order.
const std::vector<BuiltInList>& BuiltInLists();
// The list of `group` (exact), or nullptr.
const BuiltInList* FindList(std::string_view group);

// The working list and count the main loop fills for the five topic groups
// before it calls the chooser.
extern TopicList WorkingTopicList;
extern std::int16_t WorkingTopicCount;

}  // namespace clinavex
