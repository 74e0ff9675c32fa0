// The list chooser's window and key loop. Only the entry's own characters
// are highlighted, not its whole row.
#include "topics/list_chooser.h"

#include "base/context_keys.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "entry/key_line.h"
#include "entry/reference_keys.h"
#include "topics/topic_viewer.h"

namespace clinavex {
namespace {

ListFeatures features;

void DrawEntry(const TopicList& list, int index, ColourPair colour) {
  SetColour(colour);
  WriteAt(3, index + 1, list[static_cast<std::size_t>(index - 1)]);
  SetColour(NormalColour);
}

bool IsTopicGroup(std::string_view group) {
  return group == key::kDifferentials || group == key::kMedicine || group == key::kPediatrics ||
         group == key::kGynecology || group == key::kSurgery;
}

void RunFeature(std::string_view group, std::string_view entry) {
  if (IsTopicGroup(group)) {
    ContextKey = entry;
    ShowTopic(group, ContextKey);
  } else if (group == key::kAntibiotics) {
    if (features.drug_of_choice != nullptr) features.drug_of_choice(entry);
  } else if (group == key::kPatientEduc) {
    if (features.education_sheet != nullptr) features.education_sheet(entry);
  }
}

}  // namespace

void InstallListFeatures(const ListFeatures& installed) { features = installed; }

bool ListFeaturesComplete() {
  return features.drug_of_choice != nullptr && features.education_sheet != nullptr;
}

void ChooseTopic(std::string_view group_text, std::int16_t count, TopicList list) {
  const ContextString group = group_text;
  OpenWindow(20, 5, 42, count + 6, NormalColour, Framed, group, "None");
  for (int i = 1; i <= count; ++i) WriteAt(3, i + 1, list[static_cast<std::size_t>(i - 1)]);
  int selected = 1;
  DrawEntry(list, selected, HighlightColour);
  static constexpr KeyLineHint kHints[] = {
      {"\x18/\x19", "choose"}, {"Enter", "open"}, {"F1", "help"}, {"F5", "biblio"}, {"Esc", "back"}};
  const KeyLineScope keys(kHints);
  for (;;) {
    const KeyCode key = ReadCommandKey();
    switch (key) {
      case kKeyUp:
      case kKeyDown:
        DrawEntry(list, selected, NormalColour);
        if (key == kKeyUp) {
          selected = selected == 1 ? count : selected - 1;
        } else {
          selected = selected == count ? 1 : selected + 1;
        }
        DrawEntry(list, selected, HighlightColour);
        break;
      case kKeyEnter: RunFeature(group, list[static_cast<std::size_t>(selected - 1)]); break;
      case kKeyF1: ShowHelp("Key2", group); break;
      case kKeyF5: ShowBibliography(list[static_cast<std::size_t>(selected - 1)]); break;
      case kKeyEsc: CloseWindow(); return;
      default: Beep(200); break;
    }
  }
}

}  // namespace clinavex
