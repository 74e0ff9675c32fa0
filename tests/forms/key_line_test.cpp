// Row 25 while each kind of window waits for a key: the keys that work
// there, and no reference key (F1, F4, F5) whose context has no screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "aids/help_index.h"
#include "console/console.h"
#include "forms/popup_calculator.h"
#include "platform/headless_terminal.h"
#include "shell/feature_seams.h"
#include "shell/main_loop.h"
#include "shell/setup_screen.h"
#include "support/screen_harness.h"
#include "support/user_topic_scratch.h"
#include "user_topics/user_topic_screens.h"

namespace clinavex {
namespace {

// Keeps row 25 as it stands when the script runs out.
class RowKeeper : public platform::HeadlessTerminal {
 public:
  platform::BiosKey ReadKey() override {
    if (KeysLeft() == 0) row25 = testing::RowText(25);
    return HeadlessTerminal::ReadKey();
  }
  std::string row25;
};

struct KeyLineCase {
  std::string where;
  std::function<void()> open;
  std::string typed;  // typed before the window waits
  std::string row;    // row 25, without trailing blanks
};
void PrintTo(const KeyLineCase& c, std::ostream* os) { *os << c.where; }

class KeyLineOf : public testing::ScreenTest, public ::testing::WithParamInterface<KeyLineCase> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    platform::InstallTerminal(&keeper_);
    ConsoleInit();
    InstallFeatureSeams();
  }
  RowKeeper keeper_;
};

TEST_P(KeyLineOf, OffersOnlyTheKeysThatWork) {
  const KeyLineCase& c = GetParam();
  keeper_.PushText(c.typed);
  try {
    c.open();
  } catch (const platform::ScriptExhausted&) {
  }
  std::string row = keeper_.row25;
  row.erase(row.find_last_not_of(' ') + 1);
  EXPECT_EQ(row, c.row) << testing::ScreenDump();
}

void Item(std::string_view menu, std::string_view item) { DispatchItem(menu, item); }

const std::string kScrollKeys = " Up/Down/PgUp/PgDn-scroll ║ Esc-close ║ F1-help ║ F4-more info ║ F5-biblio";

// The user's topics, in a scratch directory holding `topics` of one line.
void WithOwnTopics(int topics, void (*run)()) {
  testing::ScratchTopics scratch;
  for (int i = 1; i <= topics; ++i) scratch.Write("Plan " + std::to_string(i), "Step 1\n");
  run();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, KeyLineOf,
    ::testing::Values(
        KeyLineCase{"BMI", [] { Item("Formulas", "Body Mass Index"); }, "",
                    " Enter-next ║ Esc-quit ║ F1-help ║ F5-biblio"},
        KeyLineCase{"Blood gas", [] { Item("Formulas", "Blood gas"); }, "",
                    " Enter-next ║ Esc-quit ║ F1-help ║ F4-more info ║ F5-biblio"},
        KeyLineCase{"Setup", ShowSetup, "",
                    " Up/Down-line ║ Left/Right/Space-change ║ Enter-save ║ Esc-quit ║ F1-help"},
        KeyLineCase{"Calculator", ShowPopupCalculator, "",
                    " Enter-result ║ Esc-quit ║ F1-help"},
        KeyLineCase{"Help index", ShowHelpIndex, "",
                    " Up/Down/PgUp/PgDn/letter-move ║ Enter-show it ║ Esc-quit"},
        KeyLineCase{"Off-work", [] { Item("Print", "Off-work"); }, "",
                    " Enter-next ║ Up-back ║ Esc-quit ║ F1-help"},
        KeyLineCase{"BSA", [] { Item("Formulas", "BSA"); }, "",
                    " Enter-next ║ Esc-quit ║ F1-help ║ F5-biblio"},
        KeyLineCase{"Family Apgar", [] { Item("Tools", "Family Apgar"); }, "",
                    " Enter-next ║ Esc-quit ║ F1-help ║ F5-biblio"},
        KeyLineCase{"Aminophylline", [] { Item("Pharm", "Aminophylline"); }, "",
                    " Enter-next ║ Esc-quit ║ F1-help ║ F5-biblio"},
        KeyLineCase{"Topic editor without topics", [] { WithOwnTopics(0, RunTopicEditor); }, "",
                    " Enter-write ║ F1-help ║ Esc-close"},
        KeyLineCase{"Topic editor", [] { WithOwnTopics(2, RunTopicEditor); }, "",
                    " Up/Down-move ║ Enter-write/edit ║ Del-delete ║ F3-print ║ F1-help ║ Esc-close"},
        KeyLineCase{"Own topics", [] { WithOwnTopics(2, ShowUserTopics); }, "",
                    " Up/Down/PgUp/PgDn-move ║ Enter-read ║ F1-help ║ Esc-close"},
        KeyLineCase{"Drug dosing list", [] { Item("Pharm", "Drug dosing..."); }, "\r",
                    " ↑/↓/letter-move ║ Enter-pick ║ Esc-quit ║ F1-help ║ F4-more info ║ F5-biblio"},
        KeyLineCase{"Drug dosing result", [] { Item("Pharm", "Drug dosing..."); },
                    "amoxicillin\r\r\r", kScrollKeys},
        KeyLineCase{"Translator result", [] { Item("Pharm", "Translator"); }, "pain\r",
                    kScrollKeys},
        KeyLineCase{"Health maintenance result", [] { Item("Tools", "Health maintenance"); },
                    "50\rmnn\rnn", kScrollKeys},
        KeyLineCase{"Own topic page", [] { WithOwnTopics(1, ShowUserTopics); }, "\r",
                    "  PgUp/PgDn-scroll ║ F1-help    Esc-quit"}),
    [](const ::testing::TestParamInfo<KeyLineCase>& case_info) {
      std::string name = case_info.param.where;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

}  // namespace
}  // namespace clinavex
