// The list chooser's window and key loop. Only the entry's own characters
// are highlighted, not its whole row.
#include "topics/list_chooser.h"

#include <algorithm>
#include <cctype>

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
  } else if (group == key::kScores || group == key::kEquivalents) {
    if (features.calculator_form != nullptr) features.calculator_form(entry);
  }
}

// The entry after `selected` (wrapping) that starts with `letter` in
// either case; `selected` when none does.
int NextStartingWith(const TopicList& list, int count, int selected, char letter) {
  const auto lower = [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  for (int step = 1; step <= count; ++step) {
    const int index = (selected - 1 + step) % count + 1;
    const std::string_view entry = list[static_cast<std::size_t>(index - 1)];
    if (!entry.empty() && lower(entry.front()) == lower(letter)) return index;
  }
  return selected;
}

// The window's right edge: room for the longest entry at column 3.
int RightEdge(const TopicList& list, int count) {
  std::size_t longest = 0;
  for (int i = 0; i < count; ++i) {
    longest = std::max(longest, std::string_view(list[static_cast<std::size_t>(i)]).size());
  }
  return std::max(42, 20 + static_cast<int>(longest) + 4);
}

}  // namespace

void InstallListFeatures(const ListFeatures& installed) { features = installed; }

bool ListFeaturesComplete() {
  return features.drug_of_choice != nullptr && features.education_sheet != nullptr &&
         features.calculator_form != nullptr;
}

void ChooseTopic(std::string_view group_text, std::int16_t count, TopicList list) {
  const ContextString group = group_text;
  OpenWindow(20, 5, RightEdge(list, count), count + 6, NormalColour, Framed, group, "None");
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
      default: {
        const bool letter = key > 0 && key < 128 && std::isalnum(static_cast<int>(key)) != 0;
        const int next = letter ? NextStartingWith(list, count, selected, static_cast<char>(key))
                                : selected;
        if (next == selected) {
          Beep(200);
          break;
        }
        DrawEntry(list, selected, NormalColour);
        selected = next;
        DrawEntry(list, selected, HighlightColour);
        break;
      }
    }
  }
}

}  // namespace clinavex
