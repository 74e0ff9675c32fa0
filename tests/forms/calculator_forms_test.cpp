// The calculator forms driven with scripted keys from the menus' dispatch:
// a complete pass whose boxes show, in their places and colours, the lines
// `clinavex calc` prints for the same answers; passes that start again; Esc
// at every stage returning with the screen as it was; the contexts F1, F4
// and F5 hand on; and a risk table file that cannot be used.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/settings.h"
#include "calc/calc_command.h"
#include "calc/calculator.h"
#include "calc/result_boxes.h"
#include "forms/form_runner.h"
#include "forms/calculator_forms.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "entry/reference_keys.h"
#include "platform/terminal.h"
#include "shell/main_loop.h"
#include "shell/feature_seams.h"
#include "support/screen_harness.h"
#include "support/temp_directory.h"

namespace clinavex {
namespace {

namespace keys = testing::keys;
using testing::ColourAttr;

// What a reference key handed on, with the screen as it was at that moment.
struct Reference {
  std::string key;  // "F1 Info", "F4", "F5"
  std::string context;
  std::string screen;
};
std::vector<Reference> g_references;

void RecordHelp(std::string_view kind, std::string_view context) {
  g_references.push_back({"F1 " + std::string(kind), std::string(context), testing::Snapshot()});
}
void RecordMoreInfo(std::string_view context, int page) {
  g_references.push_back({"F4 " + std::to_string(page), std::string(context), testing::Snapshot()});
}
void RecordBibliography(std::string_view context) {
  g_references.push_back({"F5", std::string(context), testing::Snapshot()});
}

// A script: characters typed, "\r" Enter, "\x1b" Esc, "\x01" F1, "\x04" F4,
// "\x05" F5.
std::vector<platform::BiosKey> Script(std::string_view text) {
  std::vector<platform::BiosKey> script;
  for (char c : text) {
    switch (c) {
      case '\r': script.push_back(keys::Enter); break;
      case '\x1b': script.push_back(keys::Esc); break;
      case '\x01': script.push_back(keys::F1); break;
      case '\x04': script.push_back(keys::F4); break;
      case '\x05': script.push_back(keys::F5); break;
      default: script.push_back(keys::Char(c)); break;
    }
  }
  return script;
}

// The lines `clinavex calc` prints, box by box (a blank line between two).
std::vector<std::vector<std::string>> CalcBoxes(const std::string& name,
                                                const std::vector<std::string>& answers) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCalcCommand(name, answers, false, out, err), 0) << err.str();
  std::vector<std::vector<std::string>> boxes(1);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) boxes.emplace_back();
    else boxes.back().push_back(line);
  }
  return boxes;
}

std::uint8_t Byte(const std::string& screen, int column, int row, int plane) {
  return static_cast<std::uint8_t>(screen[(row - 1) * 160 + (column - 1) * 2 + plane]);
}

// The text rows inside the window `w` of `screen` (inside its frame, above
// its footer bar), from the leftmost column any text uses, without trailing
// blanks; empty rows left out: the lines `clinavex calc` prints for a box,
// without its heading.
std::vector<std::string> BoxRows(const std::string& screen, WindowCorners w) {
  std::vector<std::string> rows;
  for (int row = w.top + 1; row <= w.bottom - 3; ++row) {
    std::string text;
    for (int column = w.left + 1; column <= w.right - 2; ++column) {
      text += static_cast<char>(Byte(screen, column, row, 0));
    }
    rows.push_back(text);
  }
  std::size_t first = std::string::npos;
  for (const std::string& r : rows) {
    const std::size_t at = r.find_first_not_of(' ');
    if (at != std::string::npos) first = std::min(first, at);
  }
  std::vector<std::string> lines;
  for (std::string& r : rows) {
    r.erase(r.find_last_not_of(' ') + 1);
    if (!r.empty()) lines.push_back(r.substr(first));
  }
  return lines;
}

// A box on `screen`: its window's frame in `window_colour`, the text cell
// at (column, row) of the window in `text_colour`, and its lines.
void ExpectBox(const std::string& screen, WindowCorners w, ColourPair window_colour,
               int column, int row, ColourPair text_colour, const std::vector<std::string>& lines) {
  EXPECT_EQ(Byte(screen, w.left, w.top, 1), ColourAttr(window_colour)) << "window colour";
  EXPECT_EQ(Byte(screen, w.left + column - 1, w.top + row - 1, 1), ColourAttr(text_colour))
      << "colour at " << column << "," << row;
  EXPECT_EQ(BoxRows(screen, w), lines);
}

class CalculatorForms : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Begin();
  }
  // The reference desk that records, and the screen the forms start on.
  void Begin() {
    InstallReferenceDesk({RecordHelp, RecordMoreInfo, RecordBibliography});
    g_references.clear();
    CursorOff();
    SetColour(PageColour);
    ClearWindow();
    WriteAt(1, 1, "the menu bar and an open pull-down stand here");
    before_ = testing::Snapshot();
    FormContext = "left from before";
    ContextKey = "left from before";
  }

  // Runs the menu item on the script; true when the form returned before the
  // keys ran out.
  bool RunItem(std::string_view menu, std::string_view item, std::string_view script) {
    for (const platform::BiosKey& key : Script(script)) keyboard_->Push(key);
    bool returned = false;
    try {
      DispatchItem(menu, item);
      returned = true;
    } catch (const platform::ScriptExhausted&) {
    }
    return returned;
  }

  // The form returned with every window closed and the screen as it was.
  void ExpectRestored() {
    EXPECT_EQ(WindowDepth(), 0);
    EXPECT_EQ(testing::Snapshot(), before_) << testing::ScreenDump();
    EXPECT_EQ(keyboard_->KeysLeft(), 0u);
  }

  platform::HeadlessTerminal* keyboard_ = &terminal();
  std::string before_;
};

// --- creatinine clearance and dosing

TEST_F(CalculatorForms, GentTobraDoseFromTheFormulaBoxToTheDosingBox) {
  ASSERT_TRUE(RunItem("Pharm", "Gent/Tobra dose", "\x01\r" "40\rf70\r\x04" "1.0\r\r\x01\r\x01\r"));
  ExpectRestored();
  ASSERT_EQ(g_references.size(), 4u);
  EXPECT_EQ(g_references[0].key + "|" + g_references[0].context, "F1 Info|Cr clearance");
  EXPECT_EQ(g_references[1].key + "|" + g_references[1].context, "F4 1|Cr clearance");
  EXPECT_EQ(g_references[2].context, "Cr clearance");
  EXPECT_EQ(g_references[3].context, "Gent/Tobra dose");
  EXPECT_EQ(FormContext.str(), "Gent/Tobra dose");

  const auto boxes = CalcBoxes("gent", {"age=40", "sex=F", "weight=70", "creatinine=1.0"});
  ASSERT_EQ(boxes.size(), 2u);
  // The formula box, and the entry window with its F4 pointer in accent.
  const std::string& formula = g_references[0].screen;
  EXPECT_EQ(BoxRows(formula, {15, 4, 67, 16})[0], "  Creatinine clearance can be estimated");
  const std::string& entry = g_references[1].screen;
  EXPECT_EQ(Byte(entry, 15 + 31, 4 + 9, 0), 'F');
  EXPECT_EQ(Byte(entry, 15 + 31, 4 + 9, 1), ColourAttr(AccentColour));
  ExpectBox(g_references[2].screen, {15, 4, 69, 12}, NormalColour, 44, 3, AccentColour, boxes[0]);
  ExpectBox(g_references[3].screen, {20, 5, 70, 22}, NormalColour, 27, 3, AccentColour, boxes[1]);
  EXPECT_EQ(Byte(g_references[3].screen, 20 + 2, 5 + 8, 1), ColourAttr(AccentColour))
      << "the advice stays in accent";
}

TEST_F(CalculatorForms, AMissingAnswerOpensAFreshEntryWindow) {
  // sex left empty: the window opens again, empty; F1 there shows it so.
  ASSERT_TRUE(RunItem("Formulas", "Cr clearance", "\r40\r\r70\r1.0\r\r\x01\x1b"));
  ExpectRestored();
  ASSERT_EQ(g_references.size(), 1u);
  const std::string& again = g_references[0].screen;
  EXPECT_EQ(Byte(again, 15 + 25, 4 + 4, 0), 0xFF) << "the age field is empty again";
  EXPECT_EQ(Byte(again, 15 + 40, 4 + 9, 0), ' ') << "the weight is not kept";
  EXPECT_EQ(FormContext.str(), "Escape");
}

// --- Esc at every stage

struct EscCase {
  std::string menu, item, script;
  std::string form_context;  // FormContext after the form; "" = not checked
};
void PrintTo(const EscCase& c, std::ostream* os) { *os << c.item << " after " << c.script.size() << " keys"; }

class EscEverywhere : public CalculatorForms, public ::testing::WithParamInterface<EscCase> {};

TEST_P(EscEverywhere, ReturnsWithTheScreenAsItWas) {
  const EscCase& c = GetParam();
  ASSERT_TRUE(RunItem(c.menu, c.item, c.script)) << testing::ScreenDump();
  ExpectRestored();
  if (!c.form_context.empty()) {
    EXPECT_EQ(FormContext.str(), c.form_context);
  }
}

const std::string kApacheToWindow3 = "\r" "\r\r\r" "\r\r\r\r";
const std::string kApacheToWindow5 = kApacheToWindow3 + "\r\r" "\r\r\r\r\r";

INSTANTIATE_TEST_SUITE_P(
    Stages, EscEverywhere,
    ::testing::Values(
        EscCase{"Pharm", "Gent/Tobra dose", "\x1b", "Escape"},
        EscCase{"Pharm", "Gent/Tobra dose", "\r40\r\x1b", "Escape"},
        EscCase{"Pharm", "Gent/Tobra dose", "\r40\rm70\r1\r\x1b", "Escape"},
        EscCase{"Pharm", "Gent/Tobra dose", "\r40\rm70\r1\r\r\x1b", "Escape"},
        EscCase{"Formulas", "Anion gap", "\x1b", "left from before"},
        EscCase{"Formulas", "Anion gap", "140\r24\r\x1b", "left from before"},
        // Esc on the result: the differential box does not follow.
        EscCase{"Formulas", "Anion gap", "140\r10\r100\r\r\x1b", "left from before"},
        EscCase{"Formulas", "Anion gap", "140\r10\r100\r\r\r\x1b", ""},
        EscCase{"Formulas", "Anion gap", "60\r99\r190\r\r\r", ""},
        EscCase{"Formulas", "Pediatric IV", "\x1b", "left from before"},
        EscCase{"Formulas", "Pediatric IV", "\r12\r\x1b", "left from before"},
        EscCase{"Formulas", "Pediatric IV", "\r12\r25\r200\r\x1b", "left from before"},
        EscCase{"Tools", "APACHE II", "\x1b", "Escape"},
        EscCase{"Tools", "APACHE II", "\r\x1b", "Escape"},
        EscCase{"Tools", "APACHE II", "\r\r\r\r\x1b", "Escape"},
        EscCase{"Tools", "APACHE II", kApacheToWindow3 + "\x1b", "Escape"},
        EscCase{"Tools", "APACHE II", kApacheToWindow3 + "y0.6\r\x1b", "Escape"},
        EscCase{"Tools", "APACHE II", kApacheToWindow3 + "\r\r" "\r\r2.0\r\x1b", "Escape"},
        EscCase{"Tools", "APACHE II", kApacheToWindow5 + "\x1b", "Escape"},
        EscCase{"Tools", "APACHE II", kApacheToWindow5 + "\r\r\r" "y\x1b", "Escape"},
        EscCase{"Tools", "APACHE II", kApacheToWindow5 + "\r\r\r" "\r\x1b", "Print APACHE"},
        EscCase{"Tools", "Cardiac risk", "\x1b", ""},
        EscCase{"Tools", "Cardiac risk", "50\rm250\r140\ry\x1b", ""}));

// A Glasgow part left out while the others are given: the window is asked
// again, saying why; all three given, the form goes on.
TEST_F(CalculatorForms, ApacheAsksTheGlasgowWindowAgainForAMissingPart) {
  EXPECT_FALSE(RunItem("Tools", "APACHE II", kApacheToWindow5 + "1\r\r1\r"));
  EXPECT_NE(testing::ScreenDump().find("All three parts are needed"), std::string::npos)
      << testing::ScreenDump();
  EXPECT_EQ(FormContext.str(), "APACHE II - 5");
  EXPECT_FALSE(RunItem("Tools", "APACHE II", kApacheToWindow5 + "1\r\r1\r" "1\r1\r1\r"));
  EXPECT_EQ(FormContext.str(), "APACHE II - 6");
}

// --- the reference keys inside the fields

TEST_F(CalculatorForms, ReferenceKeysHandOnTheContextOfTheWindowInUse) {
  ASSERT_TRUE(RunItem("Tools", "APACHE II",
                      "\x01\r" "\x01\r\r\r" "\r\r\r\r" "\x04\r\r" "\r\r\r\r\r" "\x05\r\r\r" "\x04\r\x1b"));
  std::vector<std::string> handed;
  for (const Reference& r : g_references) handed.push_back(r.key + "|" + r.context);
  EXPECT_EQ(handed, (std::vector<std::string>{"F1 Info|APACHE II", "F1 Info|APACHE II - 1",
                                              "F4 1|APACHE II - 3", "F5|APACHE II - 5",
                                              "F4 1|APACHE II - 6"}));

  g_references.clear();
  ASSERT_TRUE(RunItem("Formulas", "Pediatric IV", "\x04\r\x04\x1b"));
  ASSERT_TRUE(RunItem("Formulas", "Anion gap", "\x05\x01\x1b"));
  ASSERT_TRUE(RunItem("Tools", "Cardiac risk", "\x01\x1b"));
  handed.clear();
  for (const Reference& r : g_references) handed.push_back(r.key + "|" + r.context);
  EXPECT_EQ(handed, (std::vector<std::string>{"F4 1|Pediatric IV", "F4 1|Pediatric IV",
                                              "F5|Anion gap", "F1 Info|Anion gap",
                                              "F1 Info|Cardiac risk"}));
  EXPECT_EQ(FormContext.str(), "Print APACHE") << "left by the APACHE form; the formulas keep their own";
}

// --- complete passes against `clinavex calc`

TEST_F(CalculatorForms, ApacheScoreBoxShowsTheScoreOfTheSameAnswers) {
  // Window 1 to 6: name, unit, age; vital signs; blood gas with FiO2 0.6
  // (PaCO2 asked); laboratory with creatinine 2.0 (acute failure asked);
  // Glasgow; chronic health with an elective post-operative patient.
  const std::string script = "\r" "smith\r" "1234\r" "67\r" "38.7\r" "65\r" "118\r" "28\r"
                             "y" "0.6\r" "60\r" "40\r" "7.31\r" "134\r" "4.1\r" "2.0\r" "y"
                             "36\r" "14.5\r" "3\r" "4\r" "6\r" "y" "y";
  EXPECT_FALSE(RunItem("Tools", "APACHE II", script)) << "the score box waits for a key";
  const auto boxes = CalcBoxes("apache", {"name=smith", "unit=1234", "age=67", "temp=38.7",
                                          "map=65", "hr=118", "rr=28", "abg=Y", "fio2=0.6",
                                          "pao2=60", "paco2=40", "ph=7.31", "na=134", "k=4.1",
                                          "creat=2.0", "arf=Y", "hct=36", "wbc=14.5", "eye=3",
                                          "verbal=4", "motor=6", "chronic=Y", "postop=Y"});
  ExpectBox(testing::Snapshot(), {10, 5, 58, 12}, NormalColour, 27, 3, AccentColour, boxes[0]);
  EXPECT_EQ(testing::RowText(5, 10, 49).find("APACHE II - 6") != std::string::npos, true);
  EXPECT_EQ(FormContext.str(), "Print APACHE");
}

TEST_F(CalculatorForms, AnionGapAndItsDifferentialShowTheCommandsLines) {
  EXPECT_FALSE(RunItem("Formulas", "Anion gap", "140\r10\r100\r\r\x01\r"));
  const auto boxes = CalcBoxes("anion-gap", {"na=140", "hco3=10", "cl=100"});
  ASSERT_EQ(boxes.size(), 2u);
  ASSERT_EQ(g_references.size(), 1u);
  ExpectBox(g_references[0].screen, {15, 6, 55, 13}, NormalColour, 23, 3, AccentColour, boxes[0]);
  // The differential's heading is its window title.
  std::vector<std::string> differential(boxes[1].begin() + 1, boxes[1].end());
  ExpectBox(testing::Snapshot(), {15, 4, 75, 21}, NormalColour, 3, 3, NormalColour, differential);
  EXPECT_NE(testing::RowText(4, 15, 61).find(boxes[1][0]), std::string::npos);
  EXPECT_EQ(ContextKey.str(), "left from before");
}

TEST_F(CalculatorForms, PediatricFluidBoxShowsTheCommandsFigures) {
  EXPECT_FALSE(RunItem("Formulas", "Pediatric IV", "\r12\r25\r200\r"));
  const auto boxes = CalcBoxes("peds-iv", {"weight=12", "deficit=25", "bolus=200"});
  ExpectBox(testing::Snapshot(), {15, 2, 72, 24}, NormalColour, 46, 12, AccentColour, boxes[0]);
}

// An adult's weight gives more warnings than the screen holds: the box
// keeps its frame and footer on rows 1 to 24 and scrolls its lines, every
// one of those `clinavex calc` prints; Esc leaves the screen as it was.
TEST_F(CalculatorForms, APediatricFluidBoxTallerThanTheScreenScrolls) {
  const auto boxes = CalcBoxes("peds-iv", {"weight=199", "deficit=30", "bolus=0"});
  ASSERT_EQ(boxes.size(), 1u);
  const std::vector<std::string>& all = boxes[0];
  // F1 records the screen: once as the box opens, once scrolled to its end
  // (two pages down and a row more than there is); Esc then leaves.
  for (const platform::BiosKey& key : Script("\r199\r30\r0\r\x01")) keyboard_->Push(key);
  for (const platform::BiosKey& key : {keys::PgDn, keys::PgDn, keys::Down}) keyboard_->Push(key);
  ASSERT_TRUE(RunItem("Formulas", "Pediatric IV", "\x01\x1b"));
  ExpectRestored();
  ASSERT_EQ(g_references.size(), 2u);
  const std::string& first = g_references[0].screen;
  const std::string& last = g_references[1].screen;
  const WindowCorners w{15, 1, 72, 24};
  const auto mark = [&](const std::string& screen, int row) {
    return Byte(screen, w.right - 3, row, 0);
  };
  const auto row_text = [](const std::string& screen, int row) {
    std::string text;
    for (int column = 1; column <= 80; ++column) {
      text += static_cast<char>(Byte(screen, column, row, 0));
    }
    return text;
  };

  const std::vector<std::string> top = BoxRows(first, w);
  ASSERT_LT(top.size(), all.size());
  EXPECT_TRUE(std::equal(top.begin(), top.end(), all.begin())) << "the first lines";
  EXPECT_EQ(mark(first, w.top), 0xCD) << "nothing above";
  EXPECT_EQ(mark(first, w.bottom - 2), 0x19) << "more below";
  EXPECT_NE(row_text(first, 25).find("\x18\x19/PgUp/PgDn-scroll"), std::string::npos)
      << row_text(first, 25);

  const std::vector<std::string> bottom = BoxRows(last, w);
  ASSERT_LE(bottom.size(), all.size());
  EXPECT_TRUE(std::equal(bottom.rbegin(), bottom.rend(), all.rbegin())) << "the last lines";
  EXPECT_GE(top.size() + bottom.size(), all.size()) << "each line shows at one end or the other";
  EXPECT_EQ(mark(last, w.top), 0x18) << "more above";
  EXPECT_EQ(mark(last, w.bottom - 2), 0xC4) << "nothing below";
  for (const std::string* screen : {&first, &last}) {
    EXPECT_NE(row_text(*screen, w.top).find(" Pediatric IV "), std::string::npos);
    EXPECT_NE(row_text(*screen, w.bottom - 1).find(kPressAnyKey), std::string::npos);
  }
}

// A box that any key closes (the APACHE II score) scrolls too when it is
// taller than the screen: the scroll keys move its lines, any other key
// closes it.
TEST_F(CalculatorForms, ABoxThatAnyKeyClosesScrollsWhenTallerThanTheScreen) {
  CalculatorResult result;
  result.boxes.push_back(ApacheScoreBox(ApacheScore{12, {}}));
  std::vector<std::string> warnings;
  for (int i = 1; i <= 30; ++i) {
    warnings.push_back("figure " + std::to_string(i) + " is implausible");
  }
  AddWarnings(result.boxes.front(), warnings);
  const Calculator& apache = *CalculatorNamed("apache");
  const Answers answers(0);
  ContextString context = "APACHE II";
  const auto show = [&] { ShowResultBoxes(apache, answers, result, 0, context); };

  keyboard_->Push(keys::End);
  EXPECT_TRUE(Run(show).script_exhausted);
  EXPECT_EQ(WindowDepth(), 1) << "a scroll key does not close it";
  const std::string screen = testing::ScreenDump();
  EXPECT_NE(screen.find("Warning: figure 30 is implausible"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("The APACHE II score is"), std::string::npos) << screen;

  ResetWindowStack();
  Begin();
  Press({keys::PgDn, keys::Home, keys::Char('x')});
  EXPECT_FALSE(Run(show).script_exhausted);
  ExpectRestored();
}

// The keys of a script stand for keys typed after the calculation: the
// form discards only keys typed while it looks the risks up.
class KeysAfterTheLookup : public platform::HeadlessTerminal {
 public:
  bool KeyWaiting() override { return false; }
};

class CardiacRiskForm : public CalculatorForms {
 protected:
  void SetUp() override {
    CalculatorForms::SetUp();
    platform::InstallTerminal(&typed_later_);
    ConsoleInit();
    keyboard_ = &typed_later_;
    Begin();
  }
  // The risk tables are looked for in the current directory first, and in
  // the data directory the environment names.
  void UseTables(const std::filesystem::path& directory) {
    here_ = std::make_unique<fixtures::CurrentDirectory>(directory);
    setenv("CLINAVEX_DATA_DIR", directory.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("CLINAVEX_DATA_DIR");
    here_.reset();
    CalculatorForms::TearDown();
  }
  KeysAfterTheLookup typed_later_;
  std::unique_ptr<fixtures::CurrentDirectory> here_;
};

TEST_F(CardiacRiskForm, StartsAgainUntilAllSixAreGivenThenShowsTheBoxesInOrder) {
  UseTables(std::filesystem::path(std::getenv("CLINAVEX_SOURCE_DIR")) / "data");
  // Diabetic left empty: the form starts again; then a smoker with
  // cholesterol 240 (current, quit smoking, both). Esc in the second box
  // closes it only.
  ASSERT_TRUE(RunItem("Tools", "Cardiac risk",
                      "55\rm240\r150\ry\r" "55\rm240\r150\ryn" "\x01\r" "\x01\x1b" "\x01\r"));
  ExpectRestored();
  const auto boxes =
      CalcBoxes("cardiac-risk", {"age=55", "sex=M", "chol=240", "sbp=150", "smokes=Y", "diabetic=N"});
  ASSERT_EQ(boxes.size(), 3u);
  ASSERT_EQ(g_references.size(), 3u);
  const WindowCorners corners[] = {{7, 6, 61, 14}, {7, 6, 61, 14}, {7, 6, 61, 15}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(g_references[i].context, "Cardiac risk");
    ExpectBox(g_references[i].screen, corners[i], AccentColour, 4, 3, AccentColour, boxes[i]);
  }
}

// Row 25 names the keys of the field being asked (a Y/N field says that
// its letter is one key), and the pass that starts again names the first
// answer that was missing; a finished form gives the menus' row back.
TEST_F(CardiacRiskForm, TheKeyLineFollowsTheFieldAndAStartAgainNamesWhatWasMissing) {
  UseTables(std::filesystem::path(std::getenv("CLINAVEX_SOURCE_DIR")) / "data");
  const std::string menus_row = testing::RowBytes(25);
  EXPECT_FALSE(RunItem("Tools", "Cardiac risk", "\x01" "55\rm240\r150\r" "\x01" "y\r"));
  ASSERT_EQ(g_references.size(), 2u);
  auto row25 = [](const std::string& screen) {
    std::string text;
    for (int column = 1; column <= 80; ++column) text += static_cast<char>(Byte(screen, column, 25, 0));
    return text;
  };
  EXPECT_EQ(row25(g_references[0].screen).rfind(" Enter-next \xBA Esc-quit \xBA F1-help", 0), 0u)
      << row25(g_references[0].screen);
  EXPECT_EQ(row25(g_references[1].screen).rfind(" Y/N: one key, no Enter \xBA Esc-quit", 0), 0u)
      << row25(g_references[1].screen);
  EXPECT_EQ(testing::RowText(6, 7, 35), "  All questions must be answered...");
  EXPECT_EQ(testing::RowText(7, 7, 19), "  Missing: diabetic") << testing::ScreenDump();
  // Answered in full: the boxes, then the menus' row as it was.
  terminal().ClearScript();
  CloseWindow();
  ASSERT_TRUE(RunItem("Tools", "Cardiac risk", "55\rm240\r150\ryn" "\r\r\r"));
  EXPECT_EQ(testing::RowBytes(25), menus_row);
  EXPECT_EQ(testing::RowText(7, 7, 19), std::string(19, ' ')) << "no note from the last form";
}

TEST_F(CardiacRiskForm, AFaultyRiskTableIsNamedAndTheFormReturns) {
  const fixtures::TempDirectory tables;
  tables.Write("MaleNoDM.Dat", "1.0 2.0 3.0\n");
  UseTables(tables.path());
  EXPECT_FALSE(RunItem("Tools", "Cardiac risk", "55\rm240\r150\ryn"));
  const std::string screen = testing::ScreenDump();
  EXPECT_NE(screen.find("MaleNoDM.Dat"), std::string::npos) << screen;
  EXPECT_NE(screen.find("holds only 3 of the 686 numbers"), std::string::npos) << screen;
  EXPECT_EQ(WindowDepth(), 1) << "the busy box is closed; only the error window is open";
  // The last line keeps its own row: the footer's rule follows below it.
  int last = 0;
  for (int row = 2; row <= 24; ++row) {
    if (testing::RowText(row).find("holds only 3") != std::string::npos) last = row;
  }
  ASSERT_GT(last, 0) << screen;
  EXPECT_NE(testing::RowText(last).find("686 numbers"), std::string::npos) << screen;
  EXPECT_EQ(testing::CharAt(10, last + 1), 0xC4) << screen;
  EXPECT_NE(testing::RowText(last + 2).find("Press any key"), std::string::npos) << screen;
  CloseWindow();
  // Any key closes the error window and the form returns to the menu.
  ASSERT_TRUE(RunItem("Tools", "Cardiac risk", "55\rm240\r150\ryn\x1b"));
  ExpectRestored();
}

// --- the body measure, blood chemistry, Family APGAR and aminophylline forms

struct BedsideCase {
  std::string menu, item, script;      // the script leaves the first result box waiting
  std::string name;                    // the same answers through `clinavex calc`
  std::vector<std::string> words;
  WindowCorners box;
  int accent_column, accent_row;       // the first figure, in accent
};
void PrintTo(const BedsideCase& c, std::ostream* os) { *os << c.item; }

class BedsideForms : public CalculatorForms, public ::testing::WithParamInterface<BedsideCase> {};

// The lines without the blanks they all begin with, as BoxRows reads a box.
std::vector<std::string> Dedented(std::vector<std::string> lines) {
  std::size_t common = std::string::npos;
  for (const std::string& line : lines) common = std::min(common, line.find_first_not_of(' '));
  for (std::string& line : lines) line.erase(0, common);
  return lines;
}

TEST_P(BedsideForms, ResultBoxShowsTheCommandsLines) {
  const BedsideCase& c = GetParam();
  EXPECT_FALSE(RunItem(c.menu, c.item, c.script)) << "the result box waits for a key";
  const auto boxes = CalcBoxes(c.name, c.words);
  ExpectBox(testing::Snapshot(), c.box, NormalColour, c.accent_column, c.accent_row, AccentColour,
            Dedented(boxes[0]));
  EXPECT_NE(testing::RowText(c.box.top, c.box.left, c.box.right - c.box.left + 1).find(c.item),
            std::string::npos)
      << "the box's title";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, BedsideForms,
    ::testing::Values(
        BedsideCase{"Formulas", "Body Mass Index", "80\r175\r\r", "bmi",
                    {"weight=80", "height=175"}, {12, 5, 68, 15}, 22, 3},
        BedsideCase{"Formulas", "BSA", "20\r110\r\r\r", "bsa", {"weight=20", "height=110"},
                    {15, 5, 65, 13}, 36, 3},
        // A dose from the BSA: per m2, or an adult dose scaled by BSA/1.73.
        BedsideCase{"Formulas", "BSA", "20\r110\r100\r", "bsa",
                    {"weight=20", "height=110", "dose_per_m2=100"}, {15, 5, 65, 17}, 36, 3},
        BedsideCase{"Formulas", "BSA", "20\r110\r\r500\r", "bsa",
                    {"weight=20", "height=110", "adult_dose=500"}, {15, 5, 65, 17}, 36, 3},
        BedsideCase{"Formulas", "Osmolality", "140\r90\r14\r320\r", "osmolality",
                    {"na=140", "glucose=90", "bun=14", "measured=320"}, {12, 4, 68, 18}, 28, 3},
        BedsideCase{"Formulas", "Blood gas", "7.25\r25\r\r", "blood-gas", {"ph=7.25", "paco2=25"},
                    {10, 5, 70, 18}, 23, 5},
        // A bicarbonate that disagrees with the gas: the warning inside the box.
        BedsideCase{"Formulas", "Blood gas", "7.40\r40\r10\r", "blood-gas",
                    {"ph=7.40", "paco2=40", "hco3=10"}, {10, 5, 70, 18}, 23, 5},
        BedsideCase{"Tools", "Family Apgar", "2\r1\r2\r1\r\r", "family-apgar",
                    {"adaptation=2", "partnership=1", "growth=2", "affection=1", "resolve=0"},
                    {12, 5, 68, 14}, 25, 3},
        BedsideCase{"Pharm", "Aminophylline", "70\r45\rnyn\r\r", "aminophylline",
                    {"weight=70", "age=45", "smokes=N", "heart_failure=Y", "liver_disease=N"},
                    {8, 4, 72, 20}, 17, 3}));

INSTANTIATE_TEST_SUITE_P(
    BedsideStages, EscEverywhere,
    ::testing::Values(
        EscCase{"Formulas", "Body Mass Index", "80\r\x1b", "left from before"},
        EscCase{"Formulas", "Body Mass Index", "80\r175\r\r\x1b", "left from before"},
        EscCase{"Formulas", "BSA", "\x1b", "left from before"},
        EscCase{"Formulas", "Osmolality", "140\r90\r\x1b", "left from before"},
        EscCase{"Formulas", "Blood gas", "7.4\r40\r24\r\r", "left from before"},
        EscCase{"Tools", "Family Apgar", "2\r2\r\x1b", "left from before"},
        // A yes/no question left empty: the window opens again, empty.
        EscCase{"Pharm", "Aminophylline", "70\r45\r\rnn\r\r\x1b", "left from before"},
        // Esc on the dose box: the interactions box does not follow.
        EscCase{"Pharm", "Aminophylline", "70\r45\rnnn\r\r\x1b", "left from before"},
        // The dose, the label's interactions and the checker's: a key each.
        EscCase{"Pharm", "Aminophylline", "70\r45\rnnn\r\r\r\r\r", "left from before"}));

TEST_F(CalculatorForms, BedsideFormsHandOnTheirItemToTheReferenceKeys) {
  ASSERT_TRUE(RunItem("Formulas", "Blood gas", "\x04\x05\x01\x1b"));
  ASSERT_TRUE(RunItem("Pharm", "Aminophylline", "\x01\x1b"));
  std::vector<std::string> handed;
  for (const Reference& r : g_references) handed.push_back(r.key + "|" + r.context);
  EXPECT_EQ(handed, (std::vector<std::string>{"F4 1|Blood gas", "F5|Blood gas", "F1 Info|Blood gas",
                                              "F1 Info|Aminophylline"}));
}

// Answers handed to a form from outside (the form it follows, a patient's
// record): an offered one is kept by Enter alone and replaced by what is
// typed; one given without asking is not asked at all.
// Each field marked "(Enter: none)" left out with Enter alone, and given:
// the form's result box holds the lines `clinavex calc` prints with the key
// left out or given, so that Enter alone means "not known" and never 0.
struct OptionalCase {
  std::string menu, item, script, name;
  std::vector<std::string> words;
};
void PrintTo(const OptionalCase& c, std::ostream* os) { *os << c.item << " " << c.script; }

class OptionalFields : public CalculatorForms, public ::testing::WithParamInterface<OptionalCase> {};

TEST_P(OptionalFields, LeftOutOrGivenTheFormShowsTheCommandsResult) {
  const OptionalCase& c = GetParam();
  EXPECT_FALSE(RunItem(c.menu, c.item, c.script)) << "the result box waits";
  std::string screen;
  for (int row = 1; row <= 25; ++row) screen += testing::RowText(row) + "\n";
  const auto boxes = CalcBoxes(c.name, c.words);
  for (const std::string& line : boxes[0]) {
    const std::string text = line.substr(line.find_first_not_of(' '));
    EXPECT_NE(screen.find(text), std::string::npos) << text << "\n" << screen;
  }
}

const std::vector<std::string> kAminophyllineAnswers = {
    "weight=70", "age=45", "smokes=N", "heart_failure=Y", "liver_disease=N"};
std::vector<std::string> With(std::vector<std::string> words, std::vector<std::string> more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, OptionalFields,
    ::testing::Values(
        OptionalCase{"Formulas", "Cr clearance", "\r40\rf70\r1.0\r\r", "crcl",
                     {"age=40", "sex=F", "weight=70", "creatinine=1"}},
        OptionalCase{"Formulas", "Cr clearance", "\r40\rf70\r1.0\r165\r", "crcl",
                     {"age=40", "sex=F", "weight=70", "creatinine=1", "height=165"}},
        OptionalCase{"Pharm", "Aminophylline", "70\r45\rnyn\r\r", "aminophylline",
                     kAminophyllineAnswers},
        OptionalCase{"Pharm", "Aminophylline", "70\r45\rnyn12\r170\rm", "aminophylline",
                     With(kAminophyllineAnswers, {"level=12", "height=170", "sex=M"})},
        OptionalCase{"Formulas", "BSA", "80\r175\r\r\r", "bsa", {"weight=80", "height=175"}},
        OptionalCase{"Formulas", "BSA", "80\r175\r75\r", "bsa",
                     {"weight=80", "height=175", "dose_per_m2=75"}},
        OptionalCase{"Formulas", "BSA", "80\r175\r\r40\r", "bsa",
                     {"weight=80", "height=175", "adult_dose=40"}},
        OptionalCase{"Formulas", "Body Mass Index", "80\r175\r\r", "bmi",
                     {"weight=80", "height=175"}},
        OptionalCase{"Formulas", "Body Mass Index", "80\r175\r25\r", "bmi",
                     {"weight=80", "height=175", "target=25"}}));

// A target BMI under 18.5 asks the window again, saying why; the command
// line refuses it with the same range.
TEST_F(CalculatorForms, ATargetBmiOutsideItsRangeIsRefusedWithItsReason) {
  EXPECT_FALSE(RunItem("Formulas", "Body Mass Index", "80\r175\r10\r"));
  EXPECT_NE(testing::RowText(8).find("A target BMI is 18.5 to 40 (Enter: 22)."), std::string::npos)
      << testing::ScreenDump();
  terminal().ClearScript();
  while (WindowDepth() > 0) CloseWindow();
  // Asked again and given 25: the result is the command's for 25.
  EXPECT_FALSE(RunItem("Formulas", "Body Mass Index", "80\r175\r10\r80\r175\r25\r"));
  EXPECT_EQ(BoxRows(testing::Snapshot(), {12, 5, 68, 15}),
            CalcBoxes("bmi", {"weight=80", "height=175", "target=25"})[0]);
  std::ostringstream out, err;
  EXPECT_EQ(RunCalcCommand("bmi", {"weight=80", "height=175", "target=18.4"}, false, out, err), 2);
  EXPECT_EQ(err.str(), "clinavex: calc bmi: target=18.4: a target BMI is 18.5 to 40 (left out: 22)\n");
}

TEST_F(CalculatorForms, HandedAnswersAreOfferedOrTakenWithoutAsking) {
  struct Case {
    std::vector<HandedAnswer> handed;
    std::string script;
    std::vector<std::string> same_as;
  };
  const Case cases[] = {
      {{{"weight", {"", 80}, true}}, "\r175\r\r", {"weight=80", "height=175"}},
      {{{"weight", {"", 80}, true}}, "90\r175\r\r", {"weight=90", "height=175"}},
      {{{"height", {"", 160}, false}}, "70\r\r", {"weight=70", "height=160"}},
  };
  for (const Case& c : cases) {
    for (const platform::BiosKey& key : Script(c.script)) keyboard_->Push(key);
    try {
      RunCalculatorForm(*CalculatorNamed("bmi"), c.handed);
    } catch (const platform::ScriptExhausted&) {
    }
    EXPECT_EQ(BoxRows(testing::Snapshot(), {12, 5, 68, 15})[0], CalcBoxes("bmi", c.same_as)[0][0])
        << c.script << testing::ScreenDump();
    terminal().ClearScript();
    CloseWindow();
  }
}

// Under English and SI units each form's prompt names the unit its field
// is asked in, where the prompt marks it, or the unit stands beside the
// field.
TEST_F(CalculatorForms, PromptsNameTheUnitSetupShows) {
  struct Case {
    std::string menu, item, script;  // the script stops at the field
    int column, row;                 // on the screen
    std::string text;
  };
  const Case cases[] = {
      {"Formulas", "Body Mass Index", "", 14, 10, "Weight (lb):"},
      {"Pharm", "Aminophylline", "", 10, 8, "Weight (lb; ideal weight if obese):"},
      {"Formulas", "Osmolality", "140\r", 14, 11, "Glucose (mmol/l):"},
      {"Formulas", "Cr clearance", "\r40\rf70\r", 17, 15, "Serum creatinine (umol/l):"},
      {"Tools", "APACHE II", "\r\r\r\r", 12, 7, "Temperature (F):"},
      {"Tools", "APACHE II", "\r\r\r\r\r\r\r\ry0.4\r", 12, 11, "PaO2 (kPa):"},
      {"Tools", "Cardiac risk", "55\rm", 31, 10, "mmol/l"},
  };
  SetCurrentSettings(Settings{UnitSystem::kEnglish, LabUnits::kSi, true, true});
  for (const Case& c : cases) {
    EXPECT_FALSE(RunItem(c.menu, c.item, c.script));
    EXPECT_EQ(testing::RowText(c.row, c.column, static_cast<int>(c.text.size())), c.text)
        << c.item << "\n" << testing::ScreenDump();
    while (WindowDepth() > 0) CloseWindow();
  }
  SetCurrentSettings(Settings{});
}

// F1 on a field tells of that field, in the unit it is asked in; the key
// line offers F1 there. The form's own help is F1 where no field waits.
TEST_F(CalculatorForms, F1OnAFieldTellsOfThatField) {
  InstallFeatureSeams();
  struct Case {
    std::string menu, item, script;  // the script ends on the field's F1
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"Formulas", "Cr clearance", "\r\x01", {"Age", "A whole number from 0 to 120 years; Enter"}},
      {"Formulas", "Cr clearance", "\r40\r\x01", {"Sex", "M or F: the letter moves on by itself"}},
      {"Formulas", "Cr clearance", "\r40\rf70\r\x01",
       {"Serum creatinine", "A number from 0 to 1768.4 umol/l", "Setup's Laboratory line chooses",
        "You may type a unit after the number:"}},
      {"Tools", "APACHE II", "\r\r\r\r\x01",
       {"Temperature", "most abnormal rectal temperature", "You may type a unit after the number:",
        "Enter alone leaves it out."}},
  };
  SetCurrentSettings(Settings{UnitSystem::kMetric, LabUnits::kSi, true, true});
  for (const Case& c : cases) {
    EXPECT_FALSE(RunItem(c.menu, c.item, c.script));
    const std::string screen = testing::ScreenDump();
    EXPECT_NE(screen.find(" Help "), std::string::npos) << c.item << "\n" << screen;
    for (const std::string& text : c.shown) {
      EXPECT_NE(screen.find(text), std::string::npos) << c.item << ": " << text << "\n" << screen;
    }
    while (WindowDepth() > 0) CloseWindow();
  }
  SetCurrentSettings(Settings{});
}

// Under SI units a form shows its formula in SI units and names the
// analyte as it is given in them: the rows of the screen where the script
// stops, from the window's text column.
TEST_F(CalculatorForms, SiUnitsShowSiFormulasAndNames) {
  struct Case {
    std::string calculator, script;  // the script stops in the form
    int column;                      // on the screen
    std::vector<std::pair<int, std::string>> rows;
  };
  const Case cases[] = {
      {"osmolality", "140\r5.5\r", 14,
       {{6, "  Osmolality = 2 x Na + glucose + urea"},
        {7, "  (each in mmol/l)"},
        {9, "Serum sodium (mEq/l):"},
        {11, "Glucose (mmol/l):"},
        {13, "Urea (mmol/l):"}}},
      {"crcl", "", 17,
       {{6, "  Creatinine clearance can be estimated"},
        {9, "                 (140-age) x Wt in kg x F"},
        {10, "  Cr clearance = -----------------------"},
        {11, "                  serum creat in umol/l"},
        {13, "  F = 1.23 (men), 1.04 (women)"}}},
      {"blood-gas", "7.4\r", 14, {{12, "pCO2 (kPa):"}}},
      {"corrected-calcium", "", 14,
       {{7, "  Payne: calcium + 0.25 x (4.0 - albumin)"},
        {8, "  Common: calcium + 0.2 x (4.0 - albumin)"},
        {10, "Total calcium (mmol/l):"}}},
      {"corrected-sodium", "", 14, {{8, "  per 5.55 mmol/l of glucose above 5.55"}}},
      {"curb-65", "n", 12, {{9, "Urea (mmol/l):"}}},
  };
  SetCurrentSettings(Settings{UnitSystem::kMetric, LabUnits::kSi, true, true});
  for (const Case& c : cases) {
    for (const platform::BiosKey& key : Script(c.script)) keyboard_->Push(key);
    try {
      RunCalculatorForm(*CalculatorNamed(c.calculator));
    } catch (const platform::ScriptExhausted&) {
    }
    for (const auto& [row, text] : c.rows) {
      EXPECT_EQ(testing::RowText(row, c.column, static_cast<int>(text.size())), text)
          << c.calculator << "\n" << testing::ScreenDump();
    }
    terminal().ClearScript();
    while (WindowDepth() > 0) CloseWindow();
  }
  // Conventional units keep the formulas as they were.
  SetCurrentSettings(Settings{});
  try {
    RunCalculatorForm(*CalculatorNamed("osmolality"));
  } catch (const platform::ScriptExhausted&) {
  }
  EXPECT_EQ(testing::RowText(6, 14, 42), "  Osmolality = 2 Na + glucose/18 + BUN/2.8");
  while (WindowDepth() > 0) CloseWindow();
}

// A unit typed after a number in a form converts as the command line
// converts it; one the quantity lacks is named on the key line and the
// field starts again.
TEST_F(CalculatorForms, UnitTypedInAFieldConvertsAsOnTheCommandLine) {
  EXPECT_FALSE(RunItem("Formulas", "Body Mass Index", "200lb\r5ft10in\r\r"));
  EXPECT_EQ(BoxRows(testing::Snapshot(), {12, 5, 68, 15})[0],
            CalcBoxes("bmi", {"weight=200lb", "height=5ft10in"})[0][0]);
  terminal().ClearScript();
  while (WindowDepth() > 0) CloseWindow();
  EXPECT_FALSE(RunItem("Formulas", "Body Mass Index", "200st\r"));
  // The key line as the terminal last showed it, while the field waited.
  const std::vector<std::uint8_t>& shown = terminal().presented();
  std::string key_line;
  for (int column = 2; column <= 44 && shown.size() == 4000; ++column) {
    key_line += static_cast<char>(shown[static_cast<std::size_t>((24 * 80 + column - 1) * 2)]);
  }
  EXPECT_EQ(key_line, "\"st\" is not a unit of body weight: kg or lb");
  EXPECT_EQ(terminal().tones().size(), 1u);
  terminal().ClearScript();
  while (WindowDepth() > 0) CloseWindow();
}

TEST_F(CalculatorForms, EnglishUnitsAskPoundsAndInchesAndConvertExactly) {
  SetCurrentSettings(Settings{UnitSystem::kEnglish, LabUnits::kSi, true, true});
  // 154 lb, 68 in; the clearance form's creatinine in umol/l.
  EXPECT_FALSE(RunItem("Formulas", "Body Mass Index", "154\r68\r\r"));
  const std::string bmi = testing::Snapshot();
  EXPECT_FALSE(RunItem("Formulas", "Cr clearance", "\r40\rf154\r88.42\r\r"));
  const std::string clearance = testing::Snapshot();
  SetCurrentSettings(Settings{});
  const auto bmi_boxes = CalcBoxes("bmi", {"weight=154lb", "height=68in"});
  EXPECT_EQ(BoxRows(bmi, {12, 5, 68, 15})[0], bmi_boxes[0][0]);
  const auto clearance_boxes = CalcBoxes("crcl", {"age=40", "sex=F", "weight=70", "creatinine=1"});
  EXPECT_EQ(BoxRows(clearance, {15, 4, 69, 12}), clearance_boxes[0]);
}

}  // namespace
}  // namespace clinavex
