// The translator window: a Spanish word typed without its tilde finds the
// phrase, shown with the PC character set's letters; a search that finds
// nothing is refused; Esc leaves the screen as it was.
#include "lookups/translator.h"

#include <gtest/gtest.h>

#include <string>

#include "console/window_stack.h"
#include "lookups/lookup_screen_test.h"

namespace clinavex {
namespace {

using testing::RowText;
namespace keys = testing::keys;

using TranslatorWindow = testing::LookupScreenTest;

TEST_F(TranslatorWindow, WordWithoutAccentFindsThePhrase) {
  Type("rinones");
  Press({keys::Enter});
  ASSERT_TRUE(Run([] { ShowTranslator(); }).script_exhausted);
  const std::string list = Screen();
  EXPECT_NE(list.find("los riñones"), std::string::npos) << list;
  EXPECT_NE(list.find("¿Tiene enfermedad de los riñones?"), std::string::npos) << list;
  CloseLeftOpen();
}

TEST_F(TranslatorWindow, EmptyFieldListsEveryGroupAndEndShowsTheLast) {
  Press({keys::Enter});
  ASSERT_TRUE(Run([] { ShowTranslator(); }).script_exhausted);
  EXPECT_NE(Screen().find("Greeting and history"), std::string::npos) << Screen();
  // The first group's name starts in column 3: a blank column inside the
  // frame, on the right as well, on every text row.
  EXPECT_EQ(RowText(3, 1, 3), "║ G") << Screen();
  for (int row = 3; row <= 21; ++row) EXPECT_EQ(RowText(row, 78, 2), " ║") << row << Screen();
  CloseLeftOpen();
  Press({keys::Enter, keys::End});
  ASSERT_TRUE(Run([] { ShowTranslator(); }).script_exhausted);
  EXPECT_NE(Screen().find("un poco"), std::string::npos) << Screen();
  CloseLeftOpen();
}

TEST_F(TranslatorWindow, NothingFoundThenEsc) {
  Type("xyzzy");
  Press({keys::Enter});
  ASSERT_TRUE(Run([] { ShowTranslator(); }).script_exhausted);
  EXPECT_NE(Screen().find("No phrase holds"), std::string::npos) << Screen();
  CloseLeftOpen();

  Type("pain");
  Press({keys::Enter, keys::Esc, keys::Esc});
  ASSERT_FALSE(Run([] { ShowTranslator(); }).script_exhausted);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_TRUE(ScreenAsBefore());
}

}  // namespace
}  // namespace clinavex
