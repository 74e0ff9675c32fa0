// The health maintenance window: the questions asked for a patient, the
// list it shows, scrolling, and Esc leaving the screen as it was.
#include "lookups/health_maintenance.h"

#include <gtest/gtest.h>

#include <string>

#include "console/window_stack.h"
#include "entry/context.h"
#include "lookups/lookup_screen_test.h"

namespace clinavex {
namespace {

using testing::RowText;
namespace keys = testing::keys;

class HealthMaintenanceWindow : public testing::LookupScreenTest {
 protected:
  // A 52-year-old woman who has never smoked, answered N throughout.
  void AnswerWoman52() {
    Type("52");
    Press({keys::Enter});
    Type("FNNN");          // sex, pregnant, ever smoked, sexually active
    Press({keys::Enter});  // BMI not known
    Type("NNNNN");  // lipids, infection risk, family history, breast cancer risk, fracture risk
  }
};

TEST_F(HealthMaintenanceWindow, FiftyTwoYearOldWomanSeesHerScreening) {
  AnswerWoman52();
  ASSERT_TRUE(Run([] { ShowHealthMaintenance(); }).script_exhausted);
  const std::string first = Screen();
  EXPECT_NE(first.find("52-year-old woman"), std::string::npos) << first;
  for (const char* title : {"Breast cancer screening", "Cervical cancer screening (30-65)",
                            "Colorectal cancer screening (50-75)"}) {
    EXPECT_NE(first.find(title), std::string::npos) << title << "\n" << first;
  }
  EXPECT_EQ(first.find("21-29"), std::string::npos) << first;  // not her age's row
  EXPECT_EQ(first.find("Zoster"), std::string::npos);  // further down the list
  // The lines stay inside the frame, a blank column inside it on either
  // side, in the window's colours: the heading starts in column 3.
  EXPECT_EQ(RowText(3, 3, 28), "52-year-old woman: USPSTF st") << first;
  for (int row = 3; row <= 21; ++row) {
    EXPECT_EQ(RowText(row, 1, 2), "║ ") << row << "\n" << first;
    EXPECT_EQ(RowText(row, 78, 2), " ║") << row << "\n" << first;
    for (const int column : {2, 78}) {
      EXPECT_EQ(testing::AttrAt(column, row), testing::ColourAttr(NormalColour)) << row;
    }
  }
  EXPECT_EQ(RowText(22, 79, 1), "║") << first;
  EXPECT_EQ(RowText(22, 2, 3), "───") << first;  // the footer's rule
  CloseLeftOpen();
}

TEST_F(HealthMaintenanceWindow, PagesDownToTheVaccinesAndEscRestores) {
  AnswerWoman52();
  Press({keys::PgDn, keys::PgDn});
  ASSERT_TRUE(Run([] { ShowHealthMaintenance(); }).script_exhausted);
  EXPECT_NE(Screen().find("Zoster"), std::string::npos) << Screen();
  CloseLeftOpen();

  // At the end the mark below goes and the footer's rule is whole again.
  AnswerWoman52();
  Press({keys::End});
  ASSERT_TRUE(Run([] { ShowHealthMaintenance(); }).script_exhausted);
  EXPECT_EQ(RowText(22, 74, 5), "─────") << Screen();
  CloseLeftOpen();

  AnswerWoman52();
  Press({keys::PgDn, keys::Esc});
  ASSERT_FALSE(Run([] { ShowHealthMaintenance(); }).script_exhausted);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_TRUE(ScreenAsBefore());
}

TEST_F(HealthMaintenanceWindow, AsksTheSmokingHistoryOnlyOfSmokers) {
  Type("67");
  Press({keys::Enter});
  Type("MY");  // a man who has smoked
  ASSERT_TRUE(Run([] { ShowHealthMaintenance(); }).script_exhausted);
  EXPECT_NE(Screen().find("Smoking now (Y/N):"), std::string::npos) << Screen();
  CloseLeftOpen();

  Type("67");
  Press({keys::Enter});
  Type("MYN30");
  Press({keys::Enter});
  Type("10");
  Press({keys::Enter});
  Type("N");             // sexually active
  Press({keys::Enter});  // BMI
  Type("NNN");           // lipids, infection risk, falls
  ASSERT_TRUE(Run([] { ShowHealthMaintenance(); }).script_exhausted);
  const std::string list = Screen();
  EXPECT_NE(list.find("Lung cancer screening"), std::string::npos) << list;
  EXPECT_NE(list.find("Abdominal aortic aneurysm screening"), std::string::npos) << list;
  EXPECT_EQ(list.find("Pregnant"), std::string::npos);
  CloseLeftOpen();
}

// The most questions one patient is asked: a sexually active 52-year-old
// woman who has stopped smoking, with lipids. Every one stays in the frame.
TEST_F(HealthMaintenanceWindow, TheLongestFormFitsAndAnUnknownBmiIsListedAsWaiting) {
  auto answer = [this] {
    Type("52");
    Press({keys::Enter});
    Type("FNYN30");  // sex, pregnant, ever smoked, smoking now, pack-years
    Press({keys::Enter});
    Type("10");  // years since quitting
    Press({keys::Enter});
    Type("YN");            // sexually active, mpox risk
    Press({keys::Enter});  // BMI not known
    Type("Y");             // lipids
    Press({keys::Enter});  // 10-year risk not known
    Type("NNN");           // infection risk, family history, breast cancer risk
  };
  answer();
  ASSERT_TRUE(Run([] { ShowHealthMaintenance(); }).script_exhausted);
  const std::string form = Screen();
  EXPECT_NE(form.find("Postmenopausal, fracture risk (Y/N):"), std::string::npos) << form;
  // The numbers that may stay unknown say so as every form does.
  EXPECT_NE(form.find("BMI (Enter: none):"), std::string::npos) << form;
  EXPECT_NE(form.find("10-year CVD risk % (Enter: none):"), std::string::npos) << form;
  EXPECT_EQ(form.find("Immunocompromised"), std::string::npos) << form;  // 19-49 only
  EXPECT_EQ(RowText(20, 15, 3), "───") << form;  // the footer's rule is whole
  CloseLeftOpen();

  answer();
  Type("N");  // fracture risk
  Press({keys::End});
  ASSERT_TRUE(Run([] { ShowHealthMaintenance(); }).script_exhausted);
  const std::string list = Screen();
  EXPECT_NE(list.find("BMI: Prediabetes and type 2 diabetes screening"), std::string::npos)
      << list;
  CloseLeftOpen();
}

// Under 50 the pack-years change nothing, and are not asked.
TEST_F(HealthMaintenanceWindow, AYoungerSmokerIsNotAskedPackYears) {
  Type("45");
  Press({keys::Enter});
  Type("MYY");  // a man who smokes now
  ASSERT_TRUE(Run([] { ShowHealthMaintenance(); }).script_exhausted);
  EXPECT_EQ(Screen().find("Pack-years"), std::string::npos) << Screen();
  EXPECT_NE(Screen().find("Sexually active (Y/N):"), std::string::npos) << Screen();
  CloseLeftOpen();
}

TEST_F(HealthMaintenanceWindow, AnAdolescentIsTakenAndAPregnancyAsksTheRhStatus) {
  Type("15");
  Press({keys::Enter});
  Type("FY");  // a pregnant 15-year-old
  ASSERT_TRUE(Run([] { ShowHealthMaintenance(); }).script_exhausted);
  EXPECT_NE(Screen().find("Rh(D)-negative, not sensitised (Y/N):"), std::string::npos)
      << Screen();
  EXPECT_EQ(Screen().find("Sexually active"), std::string::npos) << Screen();
  CloseLeftOpen();
}

TEST_F(HealthMaintenanceWindow, EscInAFieldLeavesAtOnce) {
  Type("40");
  Press({keys::Enter, keys::Esc});
  ASSERT_FALSE(Run([] { ShowHealthMaintenance(); }).script_exhausted);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_TRUE(ScreenAsBefore());
  EXPECT_EQ(FormContext, kEscapeContext);
}

}  // namespace
}  // namespace clinavex
