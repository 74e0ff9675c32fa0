// The drug dosing window: a brand name typed, the weight asked, the dose
// in mg on the page; the pregnancy and lactation lines at its end; the
// list when the name is left empty; a name the table does not know
// refused; Esc leaving the screen as it was.
#include "lookups/drug_dosing.h"

#include <gtest/gtest.h>

#include <string>

#include "base/settings.h"
#include "console/window_stack.h"
#include "lookups/lookup_screen_test.h"

namespace clinavex {
namespace {

using testing::RowText;
namespace keys = testing::keys;

using DrugDosingWindow = testing::LookupScreenTest;

TEST_F(DrugDosingWindow, BrandNameAndWeightGiveTheChildsDose) {
  Type("amoxil");
  Press({keys::Enter});
  Type("20");
  Press({keys::Enter, keys::Enter, keys::Enter});  // weight, then no age, no kidney function
  ASSERT_TRUE(Run([] { ShowDrugDosing(); }).script_exhausted);
  const std::string page = Screen();
  EXPECT_NE(page.find("Amoxicillin (Amoxil, Moxatag, Amox)"), std::string::npos) << page;
  EXPECT_NE(page.find("20 kg: 250 mg every 12 h"), std::string::npos) << page;
  // The page keeps a blank column inside the frame on either side.
  EXPECT_EQ(RowText(3, 1, 3), "║ A") << page;
  for (int row = 3; row <= 21; ++row) EXPECT_EQ(RowText(row, 78, 2), " ║") << row << page;
  CloseLeftOpen();
}

// Under English units the weight is asked in pounds; a weight typed with
// its unit converts whatever Setup shows; the page gives the kg used.
TEST_F(DrugDosingWindow, TheWeightIsAskedInSetupsUnitAndThePageGivesKg) {
  struct Case {
    UnitSystem units;
    std::string typed, prompt, page;
  };
  const Case cases[] = {
      {UnitSystem::kEnglish, "44", "Child's weight, lb (Enter: none):", "20 kg: 250 mg every 12 h"},
      {UnitSystem::kEnglish, "20kg", "Child's weight, lb (Enter: none):", "20 kg: 250 mg every 12 h"},
      {UnitSystem::kMetric, "44lb", "Child's weight, kg (Enter: none):", "20 kg: 250 mg every 12 h"},
  };
  for (const Case& c : cases) {
    SetCurrentSettings(Settings{c.units, LabUnits::kConventional, true, true});
    Type("amoxil");
    Press({keys::Enter});
    ASSERT_TRUE(Run([] { ShowDrugDosing(); }).script_exhausted);
    EXPECT_NE(Screen().find(c.prompt), std::string::npos) << c.typed << "\n" << Screen();
    CloseLeftOpen();
    Type("amoxil");
    Press({keys::Enter});
    Type(c.typed);
    Press({keys::Enter, keys::Enter, keys::Enter});
    ASSERT_TRUE(Run([] { ShowDrugDosing(); }).script_exhausted);
    EXPECT_NE(Screen().find(c.page), std::string::npos) << c.typed << "\n" << Screen();
    CloseLeftOpen();
  }
  SetCurrentSettings(Settings{});
}

TEST_F(DrugDosingWindow, ThePageEndsWithPregnancyAndLactation) {
  Type("zestril");
  Press({keys::Enter, keys::Enter, keys::Enter, keys::End});  // no weight, no kidney function
  ASSERT_TRUE(Run([] { ShowDrugDosing(); }).script_exhausted);
  const std::string page = Screen();
  for (const char* shown : {"Pregnancy", "Boxed warning: fetal toxicity",
                            "Source: US label: Zestril 8.1", "Lactation",
                            "Source: LactMed (NLM): lisinopril"}) {
    EXPECT_NE(page.find(shown), std::string::npos) << shown << "\n" << page;
  }
  CloseLeftOpen();
}

// A dose that depends on the age asks for it, and what does not read as
// an age is asked again.
TEST_F(DrugDosingWindow, TheAgeIsAskedWhereADoseDependsOnIt) {
  Type("doxycycline");
  Press({keys::Enter});
  Type("30");
  Press({keys::Enter});
  Type("9y");  // not an age: asked again
  Press({keys::Enter});
  Type("9");
  Press({keys::Enter});
  ASSERT_TRUE(Run([] { ShowDrugDosing(); }).script_exhausted);
  const std::string page = Screen();
  EXPECT_NE(page.find("Children (age 9 years)"), std::string::npos) << page;
  EXPECT_NE(page.find("30 kg: 66 mg every 12 h"), std::string::npos) << page;
  CloseLeftOpen();
}

TEST_F(DrugDosingWindow, TheLongestGenericNameFitsTheField) {
  Type("trimethoprim/sulfamethoxazole");
  Press({keys::Enter, keys::Enter, keys::Enter});  // no weight, no kidney function
  ASSERT_TRUE(Run([] { ShowDrugDosing(); }).script_exhausted);
  EXPECT_NE(Screen().find("Sulfonamide combination"), std::string::npos) << Screen();
  CloseLeftOpen();
}

TEST_F(DrugDosingWindow, EmptyNameOpensTheListAndALetterJumps) {
  Press({keys::Enter});
  Type("m");  // the first drug from M
  Press({keys::Enter});
  ASSERT_TRUE(Run([] { ShowDrugDosing(); }).script_exhausted);
  // Mebendazole has no weight or renal band questions: its page is up.
  EXPECT_NE(Screen().find("Mebendazole (Emverm, Vermox)"), std::string::npos) << Screen();
  CloseLeftOpen();
}

// A slip in a name is offered its nearest name, as the checker offers it:
// Y opens that drug's page, any other key goes back to the name.
TEST_F(DrugDosingWindow, ANameWithASlipIsOfferedTheNearest) {
  Type("amoxicilin");
  Press({keys::Enter});
  ASSERT_TRUE(Run([] { ShowDrugDosing(); }).script_exhausted);
  EXPECT_EQ(RowText(10, 20, 10), "AMOXICILIN") << Screen();
  EXPECT_EQ(RowText(11, 20, 26), "not found...check spelling");
  EXPECT_EQ(RowText(12, 20, 25), "did you mean Amoxicillin?");
  EXPECT_EQ(RowText(13, 20, 40), "Y takes it; any other key to type again.");
  EXPECT_NE(RowText(15).find("  Y-yes   any other key-no  "), std::string::npos) << Screen();
  CloseLeftOpen();

  Type("amoxicilin");
  Press({keys::Enter});
  Type("y");
  Press({keys::Enter, keys::Enter});  // no weight, no kidney function
  ASSERT_TRUE(Run([] { ShowDrugDosing(); }).script_exhausted);
  EXPECT_NE(Screen().find("Amoxicillin (Amoxil, Moxatag, Amox)"), std::string::npos) << Screen();
  CloseLeftOpen();

  Type("amoxicilin");
  Press({keys::Enter, keys::Char('n')});
  ASSERT_TRUE(Run([] { ShowDrugDosing(); }).script_exhausted);
  EXPECT_NE(Screen().find("Generic or brand name"), std::string::npos) << Screen();
  CloseLeftOpen();
}

TEST_F(DrugDosingWindow, UnknownNameIsRefusedAndEscLeaves) {
  Type("frobnil");
  Press({keys::Enter});
  ASSERT_TRUE(Run([] { ShowDrugDosing(); }).script_exhausted);
  EXPECT_NE(Screen().find("not found...check spelling"), std::string::npos) << Screen();
  CloseLeftOpen();

  Type("frobnil");
  Press({keys::Enter, keys::Char(' '), keys::Esc});
  ASSERT_FALSE(Run([] { ShowDrugDosing(); }).script_exhausted);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_TRUE(ScreenAsBefore());
}

}  // namespace
}  // namespace clinavex
