// The list chooser: a small pop-up list of named entries with a highlight
// that moves with the arrows and wraps around. Enter starts the feature of
// the list's group for the highlighted entry: the topic viewer for the five
// topic groups, the antibiotic-of-choice screen for "Antibiotics...", the
// patient education printout for "Patient educ...", the calculator's form
// for "Scores..." and "Equivalents...". A letter moves the highlight to the
// next entry that starts with it.
#pragma once

#include <cstdint>
#include <string_view>

#include "topics/topic_lists.h"

namespace clinavex {

// Returns on Esc with its window closed and the screen as it was.
void ChooseTopic(std::string_view group, std::int16_t count, TopicList list);

// The features that belong to other folders, installed at start-up.
// Until they are, Enter on those lists does nothing.
struct ListFeatures {
  void (*drug_of_choice)(std::string_view system) = nullptr;
  void (*education_sheet)(std::string_view sheet) = nullptr;
  void (*calculator_form)(std::string_view entry) = nullptr;
};
void InstallListFeatures(const ListFeatures& features);
// Whether every procedure of the installed features is set.
bool ListFeaturesComplete();

}  // namespace clinavex
