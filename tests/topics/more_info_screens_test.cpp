// The more-information screens as F4 shows them: which (context, page)
// pairs open which window and which stay silent, the two screens shown in
// turn, the screens whose layout is fixed cell by cell, every line of the
// table inside its window, and F4 from the topic viewer.
#include "topics/more_info_screens.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/window_stack.h"
#include "entry/reference_keys.h"
#include "support/page_picture.h"
#include "shell/feature_seams.h"
#include "support/screen_harness.h"
#include "topics/topic_viewer.h"

namespace clinavex {
namespace {

using testing::AttrAt;
using testing::ColourAttr;
using testing::RowText;
using testing::ScreenDump;
using testing::Snapshot;
namespace keys = testing::keys;

class MoreInfo : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetColour(PageColour);
    ClearWindow();
    WriteAt(30, 12, "the page underneath");
    GotoXY(5, 6);
    before_ = Snapshot();
  }
  // True when the window on top has these corners, frame and title.
  ::testing::AssertionResult ShowsWindow(WindowCorners w, const std::string& title) {
    const WindowRecord* top = WindowStackTop();
    if (top == nullptr) return ::testing::AssertionFailure() << "no window\n" << ScreenDump();
    if (top->Left != w.left || top->Top != w.top || top->Right != w.right || top->Bottom != w.bottom) {
      return ::testing::AssertionFailure() << "window " << int{top->Left} << "," << int{top->Top}
                                           << "," << int{top->Right} << "," << int{top->Bottom};
    }
    if (RowText(w.top).find("═ " + title + " ═") == std::string::npos ||
        RowText(w.top, w.left, 1) != "╔" || AttrAt(w.left, w.top) != ColourAttr(AccentColour)) {
      return ::testing::AssertionFailure() << "frame or title\n" << ScreenDump();
    }
    if (RowText(w.bottom - 1).find("Press any key to continue...") == std::string::npos) {
      return ::testing::AssertionFailure() << "footer\n" << ScreenDump();
    }
    return ::testing::AssertionSuccess();
  }
  std::string before_;
};

struct Pair {
  std::string context;
  int page;
  std::string title;  // "" when the pair has no screen
  WindowCorners window{};
};
void PrintTo(const Pair& p, std::ostream* os) { *os << '"' << p.context << "\" page " << p.page; }

class Dispatch : public MoreInfo, public ::testing::WithParamInterface<Pair> {};

// A pair with a screen opens its window and waits; its key closes it and
// the screen beneath is back. A pair without one draws nothing, reads no
// key and makes no sound.
TEST_P(Dispatch, ThePairShowsItsScreenOrNothing) {
  const Pair& p = GetParam();
  if (p.title.empty()) {
    Press({keys::Char('x')});
    EXPECT_FALSE(Run([&] { ShowMoreInfo(p.context, p.page); }).script_exhausted);
    EXPECT_EQ(terminal().KeysLeft(), 1u) << "no key read";
    EXPECT_TRUE(terminal().tones().empty());
    EXPECT_EQ(WindowDepth(), 0);
  } else {
    ASSERT_TRUE(Run([&] { ShowMoreInfo(p.context, p.page); }).script_exhausted) << "waits for a key";
    EXPECT_EQ(WindowDepth(), 1);
    EXPECT_TRUE(ShowsWindow(p.window, p.title));
    CloseWindow();
  }
  EXPECT_EQ(Snapshot(), before_);
}

const WindowCorners kHypoalbuminemia{10, 4, 63, 20}, kParathyroid{3, 4, 77, 17},
    kRetic{20, 4, 68, 20}, kIron{18, 4, 66, 18}, kDrugs{20, 2, 68, 23}, kTests{20, 2, 76, 24},
    kChd{20, 3, 60, 20}, kDiet{10, 2, 69, 22}, kOsmolality{20, 4, 66, 15}, kPcod{10, 4, 63, 20},
    kChart{3, 3, 76, 23}, kClomiphene{20, 3, 70, 22}, kOcp{10, 3, 74, 17}, kUti{20, 3, 67, 21},
    kSports{10, 3, 70, 22}, kRabies{20, 3, 70, 22}, kNipple{20, 3, 62, 20}, kRanson{20, 3, 70, 22},
    kIdealWeight{20, 4, 60, 14}, kFluid{15, 3, 72, 24}, kFio2{20, 4, 55, 21},
    kOrgans{20, 4, 72, 23}, kCardiac{8, 3, 72, 21}, kAbbreviations{2, 3, 78, 24};

INSTANTIATE_TEST_SUITE_P(
    EveryRuleAndRangeEdge, Dispatch,
    ::testing::Values(
        Pair{"Calcium", 1, "Hypoalbuminemia correction", kHypoalbuminemia},
        Pair{"Calcium", 2, "Parathyroid disease", kParathyroid},
        Pair{"Calcium", 3, "Parathyroid disease", kParathyroid}, Pair{"Calcium", 4, ""},
        Pair{"Anemia", 1, ""}, Pair{"Anemia", 2, "The reticulocyte count", kRetic},
        Pair{"Anemia", 3, "Iron-deficiency anemia", kIron},
        Pair{"Anemia", 4, "Iron-deficiency anemia", kIron}, Pair{"Anemia", 5, ""},
        Pair{"Abnormal LFT", 1, ""},
        Pair{"Abnormal LFT", 2, "Hepatotoxic drugs (partial list)", kDrugs},
        Pair{"Abnormal LFT", 3, "Tests for specific diagnoses", kTests},
        Pair{"Abnormal LFT", 5, "Tests for specific diagnoses", kTests},
        Pair{"Abnormal LFT", 6, ""},
        Pair{"Cholesterol", 1, "Low cholesterol diet", kDiet},
        Pair{"Cholesterol", 3, "Low cholesterol diet", kDiet},
        Pair{"Cholesterol", 4, "Risk-enhancing factors", kChd},
        Pair{"Cholesterol", 6, "Risk-enhancing factors", kChd}, Pair{"Cholesterol", 7, ""},
        Pair{"Hyponatremia", 1, ""}, Pair{"Hyponatremia", 2, "Calculation of osmolality", kOsmolality},
        Pair{"Hyponatremia", 3, ""}, Pair{"Infertility", 3, ""},
        Pair{"Infertility", 4, "PCOD", kPcod},
        Pair{"Infertility", 5, "Basal body temperature: sample chart", kChart},
        Pair{"Infertility", 6, "Clomiphene", kClomiphene}, Pair{"Infertility", 7, ""},
        Pair{"OCP use", 1, ""}, Pair{"OCP use", 2, "OCP use", kOcp},
        Pair{"OCP use", 3, "OCP use", kOcp}, Pair{"OCP use", 4, ""}, Pair{"UTI", 3, ""},
        Pair{"UTI", 4, "Explanation of diagnostic tests", kUti},
        Pair{"UTI", 5, "Explanation of diagnostic tests", kUti}, Pair{"UTI", 6, ""},
        Pair{"Sports PE", 1, "Classification of Sports", kSports},
        Pair{"Sports PE", 40, "Classification of Sports", kSports},
        Pair{"Bite wounds", 1, "Rabies management", kRabies},
        Pair{"Bite wounds", 3, "Rabies management", kRabies}, Pair{"Bite wounds", 4, ""},
        Pair{"Bite wounds", 5, "Rabies management", kRabies}, Pair{"Bite wounds", 6, ""},
        Pair{"Breast mass", 1, ""}, Pair{"Breast mass", 2, "Nipple discharges", kNipple},
        Pair{"Breast mass", 3, "Nipple discharges", kNipple}, Pair{"Breast mass", 4, ""},
        Pair{"Pancreatitis", 1, "Ranson criteria", kRanson},
        Pair{"Pancreatitis", 5, "Ranson criteria", kRanson},
        Pair{"Cr clearance", 1, "Cr clearance", kIdealWeight},
        Pair{"Pediatric IV", 1, "Pediatric IV", kFluid},
        Pair{"APACHE II - 3", 1, "FIO2 definitions", kFio2},
        Pair{"APACHE II - 6", 1, "Severe organ insufficiency", kOrgans},
        Pair{"Cardiac risk", 1, "Cardiac risk", kCardiac},
        Pair{"Lung", 1, "Abbreviations", kAbbreviations},
        Pair{"Pharynx/sinus", 1, "Abbreviations", kAbbreviations},
        Pair{"Systemic", 1, "Abbreviations", kAbbreviations},
        Pair{"STD's", 1, "Abbreviations", kAbbreviations},
        // Topics, forms and keys without a screen.
        Pair{"Chest pain", 1, ""}, Pair{"GI bleed (upper)", 2, ""}, Pair{"Exanthems", 1, ""},
        Pair{"Glasgow coma", 2, ""}, Pair{"APACHE II - 1", 1, ""}, Pair{"APACHE II", 1, ""},
        Pair{"Anion gap", 1, ""}, Pair{"Escape", 1, ""}, Pair{"calcium", 1, ""},
        Pair{"Calcium ", 1, ""}, Pair{"Lung ", 1, ""}));

// The two sequences: the first screen waits for its key and is closed
// before the second opens; the second key brings the page back.
TEST_F(MoreInfo, TwoScreensFollowEachOther) {
  struct Sequence {
    std::string context;
    int page;
    std::string first, second;
    WindowCorners first_window, second_window;
  };
  const Sequence sequences[] = {
      {"Cholesterol", 5, "Risk-enhancing factors", "Low cholesterol diet", kChd, kDiet},
      {"Infertility", 5, "Basal body temperature: sample chart", "Clomiphene", kChart, kClomiphene},
  };
  for (const Sequence& s : sequences) {
    SCOPED_TRACE(s.context);
    ASSERT_TRUE(Run([&] { ShowMoreInfo(s.context, s.page); }).script_exhausted);
    EXPECT_TRUE(ShowsWindow(s.first_window, s.first));
    CloseWindow();

    Press({keys::Esc});
    ASSERT_TRUE(Run([&] { ShowMoreInfo(s.context, s.page); }).script_exhausted);
    EXPECT_EQ(WindowDepth(), 1) << "the first screen is closed";
    EXPECT_TRUE(ShowsWindow(s.second_window, s.second));
    CloseWindow();
    EXPECT_EQ(Snapshot(), before_);

    Press({keys::Char('a'), keys::F4, keys::Char('z')});
    EXPECT_FALSE(Run([&] { ShowMoreInfo(s.context, s.page); }).script_exhausted);
    EXPECT_EQ(terminal().KeysLeft(), 1u) << "one key a screen";
    EXPECT_EQ(Snapshot(), before_);
    terminal().ClearScript();
  }
}

// --- the screens whose every cell is fixed

struct Golden {
  std::string context;
  int page;
  int first_row;                     // window row of the first row compared
  std::vector<std::string> text;     // empty: only the colours are compared
  std::vector<std::string> colours;  // N normal, A accent; "?" a row of prose not compared
};
void PrintTo(const Golden& g, std::ostream* os) { *os << '"' << g.context << "\" page " << g.page; }

class Layout : public MoreInfo, public ::testing::WithParamInterface<Golden> {};

TEST_P(Layout, RowsAsDrawn) {
  const Golden& g = GetParam();
  ASSERT_TRUE(Run([&] { ShowMoreInfo(g.context, g.page); }).script_exhausted);
  const testing::PagePicture all = testing::TopWindowPicture();
  const auto from = static_cast<std::ptrdiff_t>(g.first_row - 2);
  const auto to = from + static_cast<std::ptrdiff_t>(g.colours.size());
  ASSERT_LE(to, static_cast<std::ptrdiff_t>(all.colours.size()));
  const testing::PagePicture picture{{all.text.begin() + from, all.text.begin() + to},
                                     {all.colours.begin() + from, all.colours.begin() + to}};
  if (g.text.empty()) {
    for (std::size_t i = 0; i < g.colours.size(); ++i) {
      if (g.colours[i] == "?") continue;
      EXPECT_EQ(picture.colours[i], g.colours[i]) << "window row " << g.first_row + i;
    }
  } else {
    testing::ExpectPicture(picture, {g.text, g.colours});
  }
}

// The colours of a row: `count` cells of each letter in turn.
std::string Cells(std::initializer_list<std::pair<char, int>> runs) {
  std::string out;
  for (const auto& [letter, count] : runs) out.append(static_cast<std::size_t>(count), letter);
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    FixedScreens, Layout,
    ::testing::Values(
        Golden{"Calcium", 1, 9,
               {"   Adjusted", "     Calcium = Ca+ + ((4.0 - albumin) x 0.8)"},
               {Cells({{'A', 11}}), Cells({{'A', 44}})}},
        Golden{"Calcium", 2, 3,
               {"                        Serum    Serum    Serum     Urine    Urine",
                "       Disease           Ca+      PO4-   Alk Phos    Ca+      PO4-",
                "",
                " Hyperparathyroidism      ↑        ↓        ↑         ↑        ↑",
                " Hypoparathyroidism       ↓        ↑        nl        ↓        ↓",
                " Pseudohypoparathyroid    ↓        ↑        nl        ↓        ↓",
                " Secondary hyperpara-",
                "   thyroidism (renal)    ↑/↓       ↑       ↑/nl      ↓/nl      ↓"},
               {Cells({{'A', 66}}), Cells({{'A', 66}}), "", Cells({{'A', 1}, {'N', 63}}), Cells({{'A', 1}, {'N', 63}}),
                Cells({{'A', 1}, {'N', 63}}), Cells({{'A', 1}, {'N', 20}}),
                Cells({{'A', 1}, {'N', 63}})}},
        Golden{"Anemia", 2, 7, {"   Retic ct (adj.) = Retic ct x Hgb / 15"}, {Cells({{'A', 40}})}},
        Golden{"Cholesterol", 4, 3,
               {" Family history of early ASCVD", "   (men < 55, women < 65 years)",
                " LDL 160-189 mg/dl; TG >= 175", " Chronic kidney disease", " Metabolic syndrome",
                " RA, psoriasis, HIV, lupus", " Preeclampsia, early menopause", " South Asian ancestry",
                " Lp(a) >= 125 nmol/l (50 mg/dl)", " ApoB >= 130 mg/dl", " hs-CRP >= 2 mg/l",
                " Ankle-brachial index < 0.9"},
               {Cells({{'N', 30}}), Cells({{'N', 31}}), Cells({{'N', 29}}), Cells({{'N', 23}}),
                Cells({{'N', 19}}), Cells({{'N', 26}}), Cells({{'N', 30}}), Cells({{'N', 21}}),
                Cells({{'N', 31}}), Cells({{'N', 18}}), Cells({{'N', 17}}), Cells({{'N', 27}})}},
        Golden{"Hyponatremia", 2, 3,
               {"   Serum osmolality can be estimated by", " applying the following formula:", "",
                "  mOsm/l = (2 x Na) + glucose/18 + BUN/2.8", "", "    See also Formulas Osmolality "},
               {Cells({{'N', 39}}), Cells({{'N', 32}}), "", Cells({{'A', 42}}), "",
                Cells({{'A', 1}, {'N', 32}})}},
        // In the calculator itself the screen does not point to it.
        Golden{"Osmolality", 1, 3,
               {"   Serum osmolality can be estimated by", " applying the following formula:", "",
                "  mOsm/l = (2 x Na) + glucose/18 + BUN/2.8", "", ""},
               {Cells({{'N', 39}}), Cells({{'N', 32}}), "", Cells({{'A', 42}}), "", ""}},
        Golden{"Infertility", 5, 3,
               {"              |                   1 1 1 1 1 1 1 1 1 1 2 2 2 2 2 2 2 2 2",
                " Day of cycle-> 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8",
                "              |",
                " Day of month-> _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _",
                "              |                                                        ",
                "         99.0 |",
                "           .8 |                ovulation ↓",
                "           .6 |                                   * o     o o   o",
                "   Temp.   .4 |                               o o     o *     o   o o o",
                "   (F)     .2 |                             o",
                "         98.0 | x x x x x                 o",
                "           .8 |           *   o     o o ",
                "           .6 |             o   * o     *",
                "           .4 |",
                "           .2 |              x: menses",
                "         97.0 |              *: intercourse"},
               {Cells({{'A', 1}, {'N', 70}}), Cells({{'A', 1}, {'N', 70}}),
                Cells({{'A', 1}, {'N', 14}}), Cells({{'A', 1}, {'N', 70}}),
                Cells({{'A', 1}, {'N', 70}}), Cells({{'A', 1}, {'N', 14}}),
                Cells({{'A', 1}, {'N', 41}}), Cells({{'A', 1}, {'N', 64}}),
                Cells({{'A', 1}, {'N', 70}}), Cells({{'A', 1}, {'N', 44}}),
                Cells({{'A', 1}, {'N', 42}}), Cells({{'A', 1}, {'N', 39}}),
                Cells({{'A', 1}, {'N', 40}}), Cells({{'A', 1}, {'N', 14}}),
                Cells({{'A', 1}, {'N', 37}}), Cells({{'A', 1}, {'N', 42}})}},
        Golden{"OCP use", 3, 3,
               {" Endometrial activity: percentage of patients with spotting",
                "    or bleeding in 3rd cycle", "",
                " Estrogenic activity: equivalent to µg of ethinyl estradiol", "",
                " Progestational activity: equivalent to mg of norethindrone", "",
                " Androgenic activity: equivalent to mg of methyltestosterone",
                "    per 28 day period."},
               {Cells({{'A', 22}, {'N', 37}}), Cells({{'A', 1}, {'N', 27}}), "",
                Cells({{'A', 21}, {'N', 38}}), "", Cells({{'A', 25}, {'N', 34}}), "",
                Cells({{'A', 21}, {'N', 39}}), Cells({{'A', 1}, {'N', 21}})}},
        // The labels and where each list goes on from them; the lists are prose.
        Golden{"Sports PE", 2, 3, {},
               {Cells({{'A', 14}, {'N', 44}}), "?", "", Cells({{'A', 17}, {'N', 41}}), "?", "?", "?",
                "?", "", Cells({{'A', 23}, {'N', 25}}), "?", "?", "", Cells({{'A', 28}, {'N', 29}}),
                "?"}},
        Golden{"Pancreatitis", 2, 3,
               {" On admission:  Age > 55 yrs", "                WBC > 16,000 cells/mm",
                "                Glucose > 200 mg/dl", "                LDH > 350 IU/L",
                "                SGOT > 250 IU/L", "", " Within 48 hrs: Hct drop > 10%",
                "                BUN increase > 5 mg/dl", "                PO2 < 60 mmHg",
                "                Base deficit > 4", "                Fluid sequestration > 6 L",
                "                Serum calcium < 8 mg/dl", "",
                "  3-4 present -- 15%, 5-6 -- 40% mortality",
                "  7 or more present -- 95-100% mortality"},
               {Cells({{'A', 1}, {'N', 27}}), Cells({{'A', 1}, {'N', 36}}),
                Cells({{'A', 1}, {'N', 34}}), Cells({{'A', 1}, {'N', 29}}),
                Cells({{'A', 1}, {'N', 30}}), "", Cells({{'A', 1}, {'N', 29}}),
                Cells({{'A', 1}, {'N', 37}}), Cells({{'A', 1}, {'N', 28}}),
                Cells({{'A', 1}, {'N', 31}}), Cells({{'A', 1}, {'N', 40}}),
                Cells({{'A', 1}, {'N', 38}}), "", Cells({{'A', 1}, {'N', 41}}),
                Cells({{'A', 1}, {'N', 39}})}},
        Golden{"Cr clearance", 1, 3,
               {" Male ideal weight: ", "     50 kg + 2.3 kg/inch over 5 feet", "",
                " Female ideal weight:", "     45.5 kg + 2.3 kg/inch over 5 feet"},
               {Cells({{'A', 1}, {'N', 19}}), Cells({{'A', 1}, {'N', 35}}), "",
                Cells({{'A', 1}, {'N', 20}}), Cells({{'A', 1}, {'N', 37}})}},
        Golden{"APACHE II - 3", 1, 3,
               {" Room air: .21", "", " O2 per nasal cannula:", "    1 liter  = .25",
                "    2 liters = .29", "    3 liters = .33", "    4 liters = .37",
                "    6 liters = .45", "", " Ventimask:   setting = FIO2", "", " Nonrebreather: ",
                "    about .90 if well fitted"},
               {Cells({{'A', 1}, {'N', 13}}), "", Cells({{'A', 1}, {'N', 21}}),
                Cells({{'A', 1}, {'N', 17}}), Cells({{'A', 1}, {'N', 17}}),
                Cells({{'A', 1}, {'N', 17}}), Cells({{'A', 1}, {'N', 17}}),
                Cells({{'A', 1}, {'N', 17}}), "", Cells({{'A', 1}, {'N', 27}}),
                "", Cells({{'A', 1}, {'N', 15}}), Cells({{'A', 1}, {'N', 27}})}},
        Golden{"APACHE II - 6", 1, 3,
               {"   This must be present and documented at the", " time of hospital admission."},
               {Cells({{'A', 45}}), Cells({{'A', 28}})}},
        Golden{"STD's", 1, 2,
               {"   AmGly        Aminoglycoside          Azithro      Azithromycin",
                "   Amox         Amoxicillin             Benz Pen G   Benzathine penicillin",
                "   Amp          Ampicillin              BV           Bacterial vaginosis",
                "   C1,C2,C3     Cephalosporin (gener.)  Cefox        Cefoxitin",
                "   Cefot        Cefotaxime              Cipro        Ciprofloxacin",
                "   Ceftr        Ceftriaxone             Clinda       Clindamycin",
                "   Cefur        Cefuroxime              ID           Infectious diseases",
                "   Clav         Clavulanic acid         Levoflox     Levofloxacin",
                "   Doxy         Doxycycline             MRSA         Methicillin-resistant",
                "   Erythro      Erythromycin                         Staph. aureus",
                "   Metro        Metronidazole           MU           Million units",
                "   Naf          Nafcillin               PCP          Pneumocystis",
                "   (p)          parenteral                           pneumonia",
                "   Pen          Penicillin              Pen V        Penicillin V (oral)",
                "   Pip/tazo     Piperacil./tazobactam   Resp. quin.  Levofloxacin or",
                "   Sulfa        Sulfamethoxazole                     moxifloxacin",
                "   Trim         Trimethoprim            STI          Sexually transmitted",
                "   Vanco        Vancomycin                           infection"},
               {Cells({{'A', 1}, {'N', 29}, {'A', 8}, {'N', 27}}),
                Cells({{'A', 1}, {'N', 26}, {'A', 11}, {'N', 36}}),
                Cells({{'A', 1}, {'N', 25}, {'A', 12}, {'N', 34}}),
                Cells({{'A', 1}, {'N', 61}}),
                Cells({{'A', 1}, {'N', 25}, {'A', 12}, {'N', 28}}),
                Cells({{'A', 1}, {'N', 26}, {'A', 11}, {'N', 26}}),
                Cells({{'A', 1}, {'N', 25}, {'A', 12}, {'N', 34}}),
                Cells({{'A', 1}, {'N', 30}, {'A', 7}, {'N', 27}}),
                Cells({{'A', 1}, {'N', 26}, {'A', 11}, {'N', 36}}),
                Cells({{'A', 1}, {'N', 27}, {'A', 10}, {'N', 28}}),
                Cells({{'A', 1}, {'N', 28}, {'A', 9}, {'N', 28}}),
                Cells({{'A', 1}, {'N', 24}, {'A', 13}, {'N', 27}}),
                Cells({{'A', 1}, {'N', 25}, {'A', 12}, {'N', 24}}),
                Cells({{'A', 1}, {'N', 25}, {'A', 12}, {'N', 34}}),
                Cells({{'A', 1}, {'N', 36}, {'A', 1}, {'N', 30}}),
                Cells({{'A', 1}, {'N', 31}, {'A', 6}, {'N', 27}}),
                Cells({{'A', 1}, {'N', 27}, {'A', 10}, {'N', 35}}),
                Cells({{'A', 1}, {'N', 25}, {'A', 12}, {'N', 24}})}}));

// Every line of every text screen (the scores' added at start-up too) lies
// inside its window's frame and above its footer bar, and no two lines
// write over each other's characters.
TEST(MoreInfoTable, EveryLineFitsItsWindow) {
  InstallFeatureSeams();
  for (const MoreInfoRow& row : MoreInfoRows()) {
    for (const MoreInfoScreen* entry : row.screens) {
      if (entry->chart != nullptr) continue;
      for (std::string_view context : row.contexts.exact) {
        const TextScreen screen = WithContext(entry->screen, context);
        const WindowCorners& w = screen.window;
        const int width = w.right - w.left + 1;
        const int height = w.bottom - w.top + 1;
        EXPECT_LE(screen.title.size(), 40u) << screen.title;
        EXPECT_GE(w.left, 1);
        EXPECT_LE(w.right, 80);
        EXPECT_GE(w.top, 2);
        EXPECT_LE(w.bottom, 24);
        std::map<std::pair<int, int>, char> written;
        for (const ScreenLine& line : screen.lines) {
          const int last = line.column + static_cast<int>(line.text.size()) - 1;
          EXPECT_GE(line.column, 2) << screen.title << ": " << line.text;
          EXPECT_LE(last, width - 2) << screen.title << ": \"" << line.text << "\" ends at "
                                     << last;
          EXPECT_GE(line.row, 2) << screen.title << ": " << line.text;
          EXPECT_LE(line.row, height - 3) << screen.title << ": above the footer: " << line.text;
          for (int i = 0; i < static_cast<int>(line.text.size()); ++i) {
            const char c = line.text[static_cast<std::size_t>(i)];
            char& cell = written[{line.column + i, line.row}];
            EXPECT_FALSE(cell != 0 && cell != ' ' && c != ' ')
                << screen.title << ": row " << line.row << " column " << line.column + i;
            if (c != ' ') cell = c;
          }
        }
      }
    }
  }
}

// The viewer asks for the screen of the page on show; the page comes back
// exactly, its header rewritten.
TEST_F(MoreInfo, TheViewerShowsThePagesScreen) {
  ConsoleInit();
  Run([] { ShowTopic("Surgery...", "Bite wounds"); });
  const std::string page_one = Snapshot();

  ConsoleInit();
  Press({keys::F4});
  ASSERT_TRUE(Run([] { ShowTopic("Surgery...", "Bite wounds"); }).script_exhausted);
  EXPECT_TRUE(ShowsWindow(kRabies, "Rabies management"));
  EXPECT_EQ(WindowDepth(), 2) << "over the page window";

  ConsoleInit();
  terminal().ClearScript();
  Press({keys::F4, keys::Enter});
  Run([] { ShowTopic("Surgery...", "Bite wounds"); });
  EXPECT_EQ(WindowDepth(), 1) << "back on the page";
  EXPECT_TRUE(Snapshot() == page_one) << ScreenDump();

  // Page 4, human bites: nothing.
  ConsoleInit();
  terminal().ClearScript();
  Press({keys::PgDn, keys::PgDn, keys::PgDn, keys::F4});
  Run([] { ShowTopic("Surgery...", "Bite wounds"); });
  EXPECT_EQ(WindowDepth(), 1) << ScreenDump();
  EXPECT_NE(RowText(2).find("Bite wounds   Page #4"), std::string::npos) << ScreenDump();
}

}  // namespace
}  // namespace clinavex
