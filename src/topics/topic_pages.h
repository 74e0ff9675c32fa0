// The topic groups' page procedures and the tables they draw from, one file
// of page data per group under pages/. Each procedure draws only for the
// topics it owns and the pages it knows; any other (topic, page) draws
// nothing, which is why both Medicine procedures can be called for every
// Medicine topic.
#pragma once

#include <string_view>
#include <vector>

#include "topics/page_steps.h"

namespace clinavex {

// Each procedure receives the page number by value: the viewer owns it.
void DrawDifferentialsPage(std::string_view topic, int page);
void DrawMedicinePage(std::string_view topic, int page);
void DrawHyponatremiaPage(std::string_view topic, int page);
void DrawPediatricsPage(std::string_view topic, int page);
void DrawGynecologyPage(std::string_view topic, int page);
void DrawSurgeryPage(std::string_view topic, int page);

// The tables behind them.
const PageTable& DifferentialsPages();
const PageTable& MedicinePages();  // Abnormal LFT, Anemia, Cholesterol
const PageTable& HyponatremiaPages();
const PageTable& PediatricsPages();
const PageTable& GynecologyPages();
const PageTable& SurgeryPages();

// A topic group as the viewer and the command line see it: the menu item
// text, the page procedures called for every page, in order, and the
// tables they own.
struct TopicGroupPages {
  std::string_view group;
  std::vector<void (*)(std::string_view topic, int page)> procedures;
  std::vector<const PageTable* (*)()> tables;
};

// The five topic groups in menu order.
const std::vector<TopicGroupPages>& TopicGroupsPages();
// The group whose text is `group` (exact), or nullptr.
const TopicGroupPages* FindTopicGroup(std::string_view group);
// Draws page `page` of `topic` through the group's procedures.
void DrawTopicPage(std::string_view group, std::string_view topic, int page);

}  // namespace clinavex
