// Every calculator's declaration against the places it must reach: `calc
// NAME` and its --help, the F1 help, F4 more-information and F5
// bibliography screens of its contexts, its menu item (or its entry in a
// chooser list a menu item opens), the manual page and the bash completion; and its
// fields' declared quantities against their units and prompts, so that a
// field in a unit that converts cannot be left without its quantity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "aids/bibliography.h"
#include "aids/help_screens.h"
#include "calc/calc_command.h"
#include "calc/calculator.h"
#include "calc/field_help.h"
#include "calc/result_boxes.h"
#include "shell/feature_seams.h"
#include "shell/menu_table.h"
#include "topics/more_info_screens.h"
#include "topics/topic_lists.h"

namespace clinavex {
namespace {

bool HasHelp(std::string_view kind, std::string_view context) {
  return std::any_of(HelpScreens().begin(), HelpScreens().end(), [&](const HelpScreen& screen) {
    return screen.kind == kind && screen.contexts.Answers(context);
  });
}

bool HasMoreInformation(std::string_view context) {
  return std::any_of(MoreInfoRows().begin(), MoreInfoRows().end(), [&](const MoreInfoRow& row) {
    return row.contexts.Answers(context) && row.pages.Holds(1);
  });
}

bool HasBibliography(std::string_view context) {
  return std::any_of(Bibliographies().begin(), Bibliographies().end(),
                     [&](const Bibliography& entry) { return entry.contexts.Answers(context); });
}

std::string SourceFile(const std::string& path) {
  std::ifstream in(std::string(std::getenv("CLINAVEX_SOURCE_DIR")) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whether `name` stands as a word of one of the lines of `text` that
// begin with `start`.
bool NamedInLine(const std::string& text, std::string_view start, std::string_view name) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(start)) continue;
    std::istringstream words(line.substr(start.size()));
    for (std::string word; words >> word;) {
      word.erase(0, word.find_first_not_of("\"'"));
      word.erase(word.find_last_not_of("\"',") + 1);
      // The manual writes a hyphen as "\-".
      for (std::size_t at; (at = word.find("\\-")) != std::string::npos;) word.erase(at, 1);
      if (word == name) return true;
    }
  }
  return false;
}

// The menu item whose chooser list holds `entry`, or empty.
std::string_view ChooserOf(std::string_view entry) {
  for (const BuiltInList& list : BuiltInLists()) {
    bool menu_item = false;
    for (const Menu& menu : MenuTable)
      menu_item = menu_item || FindMenuItem(menu.title, list.group);
    if (!menu_item) continue;
    for (int i = 0; i < list.count; ++i) {
      if (std::string_view(list.entries[static_cast<std::size_t>(i)]) == entry) return list.group;
    }
  }
  return {};
}

class EachCalculator : public ::testing::TestWithParam<const Calculator*> {
 protected:
  // The program's seams, as at its start (the aminophylline's interactions).
  void SetUp() override { InstallFeatureSeams(); }
};

std::string Named(const ::testing::TestParamInfo<const Calculator*>& info) {
  std::string name(info.param->name);
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

TEST_P(EachCalculator, IsReachedByItsNameWithHelpAndItsExample) {
  const Calculator& c = *GetParam();
  EXPECT_EQ(CalculatorNamed(c.name), &c);
  ASSERT_NE(c.compute, nullptr);
  std::ostringstream help, err;
  ASSERT_EQ(RunCalcHelp(std::string(c.name), help, err), 0) << err.str();
  EXPECT_EQ(help.str().rfind("clinavex calc " + std::string(c.name) + ": ", 0), 0u) << help.str();
  std::istringstream example{std::string(c.example)};
  std::vector<std::string> words;
  for (std::string word; example >> word;) words.push_back(word);
  std::ostringstream out, run_err;
  // 1 is a risk table not found beside this test; 2 would be a refused answer.
  EXPECT_NE(RunCalcCommand(std::string(c.name), words, false, out, run_err), 2) << run_err.str();
}

TEST_P(EachCalculator, HasItsHelpMoreInformationBibliographyAndMenuItem) {
  const Calculator& c = *GetParam();
  EXPECT_TRUE(HasHelp("Info", c.help)) << "F1 in the form: " << c.help;
  EXPECT_TRUE(HasHelp("Info", c.context)) << "F1 in the form: " << c.context;
  for (const EntryWindowLook& window : c.windows) {
    const std::string_view context = window.context.empty() ? c.context : window.context;
    EXPECT_TRUE(HasHelp("Info", context)) << context;
    // A footer that offers F4 keeps its word.
    if (window.footer == kQuitMoreInfoFooter) {
      EXPECT_TRUE(HasMoreInformation(context)) << "F4 in the window of " << context;
    }
  }
  // A calculator without a bibliography says so, and truly has none.
  if (c.bibliography.empty()) {
    EXPECT_FALSE(HasBibliography(c.context)) << "declare its bibliography: " << c.context;
  } else {
    EXPECT_TRUE(HasBibliography(c.bibliography)) << "F5: " << c.bibliography;
    EXPECT_TRUE(HasBibliography(c.context)) << "F5 in the form: " << c.context;
  }
  if (c.item.empty()) return;
  EXPECT_EQ(CalculatorOfItem(c.item), &c);
  // The menus hold the item, and its F5 there agrees with the form's; or
  // the item is an entry of a chooser list a menu item opens, whose F1 and
  // F5 there serve it.
  const MenuItem* item = nullptr;
  for (const Menu& menu : MenuTable) {
    if (const MenuItem* found = FindMenuItem(menu.title, c.item)) item = found;
  }
  if (item != nullptr) {
    EXPECT_TRUE(HasHelp("Keys", c.item)) << "F1 on the menu item: " << c.item;
    EXPECT_NE(item->run, nullptr);
    EXPECT_EQ(item->bibliography, !c.bibliography.empty()) << c.item;
    return;
  }
  const std::string_view group = ChooserOf(c.item);
  ASSERT_FALSE(group.empty()) << "no menu or chooser list has " << c.item;
  EXPECT_TRUE(HasHelp("Keys", group)) << "F1 on the menu item: " << group;
  EXPECT_TRUE(HasHelp("Key2", group)) << "F1 in the chooser: " << group;
  EXPECT_EQ(HasBibliography(c.item), !c.bibliography.empty()) << "F5 in the chooser: " << c.item;
}

TEST_P(EachCalculator, IsInTheManualAndTheCompletion) {
  const std::string name(GetParam()->name);
  EXPECT_TRUE(NamedInLine(SourceFile("doc/clinavex.1"), ".B", name)) << name;
  EXPECT_TRUE(NamedInLine(SourceFile("doc/clinavex.bash-completion"), "  local calculators=", name))
      << name;
}

TEST_P(EachCalculator, FieldsDeclareTheQuantitiesTheirUnitsAndPromptsName) {
  const Calculator& c = *GetParam();
  ASSERT_FALSE(c.fields.empty());
  std::set<std::string_view> keys;
  for (const FormField& field : c.fields) {
    SCOPED_TRACE(std::string(c.name) + " " + std::string(field.key));
    EXPECT_TRUE(keys.insert(field.key).second) << "a key given twice";
    for (const QuantityFacts& facts : QuantityTable()) {
      // mm Hg is a blood pressure's unit too, which is never converted.
      if (facts.quantity == Quantity::kGasPressure) continue;
      const auto named = UnitNamed(facts.quantity, field.units);
      if (!named || named->name != facts.units.front().name) continue;
      // "mg/dl" is creatinine's, cholesterol's, glucose's or BUN's unit: the
      // field must say which, or it would not convert.
      EXPECT_NE(field.quantity, Quantity::kNone) << "units " << field.units << " convert";
    }
    if (field.quantity != Quantity::kNone) {
      const Unit own = UnitsOf(field.quantity).front();
      const auto named = UnitNamed(field.quantity, field.units);
      EXPECT_TRUE(named && named->name == own.name) << field.units << " is not " << own.name;
    }
    for (const PromptPiece& piece : field.prompt) {
      const auto mark = UnitMark(piece.text);
      if (!mark) continue;
      ASSERT_NE(field.quantity, Quantity::kNone) << "a unit mark without a quantity";
      const auto named = UnitNamed(field.quantity, *mark);
      EXPECT_TRUE(named && named->name == UnitsOf(field.quantity).front().name)
          << "the mark {" << *mark << "} is not the calculator's unit";
    }
  }
}

TEST_P(EachCalculator, WindowsAndFollowOnFitItsTables) {
  const Calculator& c = *GetParam();
  ASSERT_FALSE(c.windows.empty());
  EXPECT_EQ(c.windows.front().first_field, 0);
  for (std::size_t i = 1; i < c.windows.size(); ++i) {
    EXPECT_GT(c.windows[i].first_field, c.windows[i - 1].first_field);
  }
  EXPECT_LT(c.windows.back().first_field, static_cast<int>(c.fields.size()));
  EXPECT_LT(c.window_again, static_cast<int>(c.windows.size()));
  // Every fixed text and field of a window sits inside its frame, above the
  // rule over its footer (window row r is screen row top + r - 1).
  for (std::size_t w = 0; w < c.windows.size(); ++w) {
    const EntryWindowLook& window = c.windows[w];
    const WindowCorners& box = window.corners;
    const int last_row = box.bottom - box.top - (window.footer == "None" ? 0 : 2);
    const auto fits = [&](int row, std::string_view what) {
      EXPECT_TRUE(row >= 2 && row <= last_row)
          << "window " << w << ": " << what << " at row " << row << ", last " << last_row;
    };
    for (const PromptPiece& piece : window.lines) fits(piece.row, piece.text);
    const int end = w + 1 < c.windows.size() ? c.windows[w + 1].first_field
                                             : static_cast<int>(c.fields.size());
    for (int f = window.first_field; f < end; ++f) {
      const FormField& field = c.fields[static_cast<std::size_t>(f)];
      fits(field.row, field.key);
      for (const PromptPiece& piece : field.prompt) {
        if (!piece.text.empty()) fits(piece.row, piece.text);
      }
    }
  }
  if (c.follow_on == nullptr) return;
  const Calculator* next = CalculatorNamed(c.follow_on->calculator);
  ASSERT_NE(next, nullptr) << c.follow_on->calculator;
  for (const HandedAnswer& handed : c.follow_on->answers(Answers(c.fields.size()))) {
    EXPECT_EQ(FindField(next->fields, handed.key).key, handed.key) << handed.key;
  }
}

// F1 on each field, in each unit it can be asked in: what is asked and
// what it takes; the calculator's own lines name fields it has.
TEST_P(EachCalculator, EveryFieldHasItsHelp) {
  const Calculator& c = *GetParam();
  for (const FieldHint& hint : c.field_hints) {
    EXPECT_EQ(FindField(c.fields, hint.key).key, hint.key) << "a line for no field";
    EXPECT_FALSE(hint.text.empty()) << hint.key;
  }
  for (const FormField& field : c.fields) {
    std::vector<Unit> units(UnitsOf(field.quantity).begin(), UnitsOf(field.quantity).end());
    if (units.empty()) units.push_back(Unit{});
    for (const Unit& unit : units) {
      const FieldHelp help = HelpOfField(field, unit, FieldHintOf(c, field.key));
      EXPECT_FALSE(help.heading.empty()) << field.key;
      ASSERT_FALSE(help.lines.empty()) << field.key;
      if (!FieldHintOf(c, field.key).empty()) {
        EXPECT_EQ(help.lines.back(), FieldHintOf(c, field.key));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(List, EachCalculator, ::testing::ValuesIn(Calculators()), Named);

// What F1 says of a field, from its row.
TEST(FieldHelp, SaysWhatTheFieldTakesInTheUnitAsked) {
  constexpr FormField kAge{"age", "age", "years", Quantity::kNone, {FieldKind::kInteger, 3, 0, 120}};
  constexpr FormField kSex{"sex", "sex", "", Quantity::kNone, {FieldKind::kSex}};
  constexpr FormField kCreatinine{"creatinine", "serum creatinine", "mg/dl", Quantity::kCreatinine,
                                  {FieldKind::kReal, 4, 0, 20.0}};
  constexpr FormField kWeight{"weight", "body weight", "kg", Quantity::kWeight,
                              {FieldKind::kReal, 5, 1, 500}, 0, 0, {}, true};
  constexpr FormField kHeight{"height", "height", "cm", Quantity::kLength,
                              {FieldKind::kReal, 5, 30, 250}};
  struct Case {
    const FormField& field;
    Unit unit;
    std::string_view hint;
    std::string heading;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {kAge, {}, "", "Age", {"A whole number from 0 to 120 years; Enter ends it."}},
      {kSex, {}, "", "Sex", {"M or F: the letter moves on by itself, without Enter."}},
      {kCreatinine, UnitsOf(Quantity::kCreatinine)[1], "The latest value.", "Serum creatinine",
       {"A number from 0 to 1768.4 umol/l, a decimal point where needed; Enter ends it.",
        "Asked in umol/l: Setup's Laboratory line chooses mg/dl or umol/l.",
        "You may type a unit after the number: mg/dl or umol/l.", "The latest value."}},
      {kWeight, UnitsOf(Quantity::kWeight)[0], "", "Body weight",
       {"A number from 1 to 500 kg, a decimal point where needed; Enter ends it.",
        "Asked in kg: Setup's Units line chooses kg or lb.",
        "You may type a unit after the number: kg or lb.", "Enter alone leaves it out."}},
      {kHeight, UnitsOf(Quantity::kLength)[1], "", "Height",
       {"A number from 11.8 to 98.4 in, a decimal point where needed; Enter ends it.",
        "Asked in in: Setup's Units line chooses cm or in.",
        "You may type a unit after the number: cm, in, ft or m."}},
  };
  for (const Case& c : cases) {
    const FieldHelp help = HelpOfField(c.field, c.unit, c.hint);
    EXPECT_EQ(help.heading, c.heading) << c.field.key;
    EXPECT_EQ(help.lines, c.lines) << c.field.key;
  }
}

TEST(CalculatorList, NamesAndItemsAreEachOnce) {
  std::set<std::string_view> names, items;
  for (const Calculator* c : Calculators()) {
    EXPECT_TRUE(names.insert(c->name).second) << c->name;
    if (!c->item.empty()) {
      EXPECT_TRUE(items.insert(c->item).second) << c->item;
    }
  }
}

}  // namespace
// A result box given more warnings than the screen holds stays on the
// screen (rows 1 to 24) and keeps every warning: those below its window
// are shown by scrolling it (RowsBelowWindow), and its lines as the
// command prints them hold them all.
TEST(ResultBoxes, MoreWarningsThanTheScreenHoldsStayOnIt) {
  struct Case {
    std::size_t count;
    bool scrolls;
  };
  for (const Case c : {Case{1, false}, Case{8, false}, Case{19, true}, Case{30, true}}) {
    ResultBox box = RefusalBox("Score", "a figure out of its range");
    AddWarnings(box, std::vector<std::string>(c.count, "a figure beyond what is plausible"));
    const TextScreen& screen = box.screen;
    EXPECT_GE(screen.window.top, 1) << c.count;
    EXPECT_LE(screen.window.bottom, 24) << c.count;
    EXPECT_EQ(RowsBelowWindow(screen) > 0, c.scrolls) << c.count;
    const std::vector<std::string> lines = BoxLines(box);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Warning: a figure beyond what is plausible"),
              static_cast<std::ptrdiff_t>(c.count));
    for (const ScreenLine& line : screen.lines) {
      EXPECT_GE(line.row, 2) << c.count << ": " << line.text;
      if (!c.scrolls) {
        EXPECT_LE(line.row, LastTextRow(screen)) << c.count << ": " << line.text;
      }
    }
  }
}

}  // namespace clinavex
