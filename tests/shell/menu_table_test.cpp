// The menu table against the features and the reference tables: every item
// runs a feature, F1 and F5 on it find a screen exactly where the table
// says so, and every help and bibliography row answers to some context a
// user can reach.
#include "shell/menu_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "aids/bibliography.h"
#include "aids/help_screens.h"
#include "base/context_keys.h"
#include "shell/main_loop.h"
#include "support/screen_harness.h"
#include "topics/topic_lists.h"

namespace clinavex {
namespace {

bool HasHelp(std::string_view kind, std::string_view context) {
  const auto& screens = HelpScreens();
  return std::any_of(screens.begin(), screens.end(), [&](const HelpScreen& screen) {
    return screen.kind == kind && screen.contexts.Answers(context);
  });
}

bool HasBibliography(std::string_view context) {
  const auto& entries = Bibliographies();
  return std::any_of(entries.begin(), entries.end(),
                     [&](const Bibliography& entry) { return entry.contexts.Answers(context); });
}

TEST(MenuTable, FOneAndFFiveOnEveryItemAsTheTableSays) {
  for (const Menu& menu : MenuTable) {
    EXPECT_TRUE(HasHelp("Keys", menu.title)) << menu.title;
    EXPECT_FALSE(HasBibliography(menu.title)) << menu.title << ": no menu has a bibliography";
    ASSERT_LE(menu.items.size(), static_cast<std::size_t>(kMenuEntries - 2)) << menu.title;
    for (const MenuItem& item : menu.items) {
      EXPECT_NE(item.run, nullptr) << item.text;
      EXPECT_EQ(HasHelp("Keys", item.text), item.help) << menu.title << " > " << item.text;
      EXPECT_EQ(HasBibliography(item.text), item.bibliography) << menu.title << " > " << item.text;
    }
  }
}

// What the menus, the chooser and the forms pass to the reference keys.
struct Reachable {
  std::set<std::string_view> keys;          // F1 on the menus
  std::set<std::string_view> chooser;       // F1 in the list chooser
  std::set<std::string_view> forms;         // F1 in the forms and result boxes
  std::set<std::string_view> bibliography;  // F5 anywhere

  Reachable() {
    for (const Menu& menu : MenuTable) {
      keys.insert(menu.title);
      bibliography.insert(menu.title);
      for (const MenuItem& item : menu.items) {
        keys.insert(item.text);
        forms.insert(item.text);  // a feature's fields are given the item's text
        bibliography.insert(item.text);
      }
    }
    for (const BuiltInList& list : BuiltInLists()) {
      chooser.insert(list.group);
      for (int i = 0; i < list.count; ++i) {
        bibliography.insert(std::string_view(list.entries[static_cast<std::size_t>(i)]));
      }
    }
    forms.insert(key::kFormContexts.begin(), key::kFormContexts.end());
    bibliography.insert(key::kFormContexts.begin(), key::kFormContexts.end());
  }
};

// A row's exact keys are each reached, and a row that answers to any
// context holding a text is reached by one that holds it.
void ExpectReached(const ContextKeys& row, const std::set<std::string_view>& reachable,
                   const std::string& what) {
  for (std::string_view context : row.exact) {
    EXPECT_TRUE(reachable.contains(context)) << what << ": nothing passes " << context;
  }
  if (!row.containing.empty()) {
    EXPECT_TRUE(std::any_of(reachable.begin(), reachable.end(),
                            [&](std::string_view context) {
                              return context.find(row.containing) != std::string_view::npos;
                            }))
        << what << ": nothing passes a context holding " << row.containing;
  }
}

TEST(MenuTable, EveryHelpAndBibliographyRowIsReached) {
  const Reachable reachable;
  for (const HelpScreen& screen : HelpScreens()) {
    const std::set<std::string_view>& by_kind = screen.kind == "Keys"   ? reachable.keys
                                                : screen.kind == "Key2" ? reachable.chooser
                                                                        : reachable.forms;
    ASSERT_TRUE(screen.kind == "Keys" || screen.kind == "Key2" || screen.kind == "Info") << screen.kind;
    ExpectReached(screen.contexts, by_kind, std::string("help ") + std::string(screen.kind));
  }
  for (const Bibliography& entry : Bibliographies()) {
    ExpectReached(entry.contexts, reachable.bibliography, "bibliography " + std::string(entry.title));
  }
}

// Enter on every item runs a feature: something that waits for the user.
class MenuItems : public testing::ScreenTest {};

TEST_F(MenuItems, EveryItemRunsAFeatureThatWaitsForAKey) {
  for (const Menu& menu : MenuTable) {
    for (const MenuItem& item : menu.items) {
      terminal().ClearScript();
      EXPECT_TRUE(Run([&] { DispatchItem(menu.title, item.text); }).script_exhausted)
          << menu.title << " > " << item.text << " returned without waiting";
    }
  }
}

}  // namespace
}  // namespace clinavex
