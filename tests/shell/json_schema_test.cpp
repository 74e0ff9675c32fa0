// Every command's --json against the vocabulary of doc/json.md: the
// version first, the fields each document names with their types, the
// units of the calculators, and the older key spellings still taken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "support/command_run.h"

namespace clinavex {
namespace {

using json = nlohmann::ordered_json;
using Type = json::value_t;

// A field of a document, by a path of member names ("interactions/0/drugs"
// with a number for a list's position), and the type it must have.
struct Field {
  std::string path;
  Type type;
};

struct Document {
  std::vector<std::string> words;
  int code;
  std::vector<Field> fields;
};

std::ostream& operator<<(std::ostream& os, const Document& d) {
  for (const std::string& w : d.words) os << w << ' ';
  return os;
}

// The member at `path`, or null when a step of it is missing.
const json* At(const json& doc, const std::string& path) {
  const json* node = &doc;
  std::istringstream steps(path);
  std::string step;
  while (std::getline(steps, step, '/')) {
    if (node->is_array()) {
      const std::size_t i = std::stoul(step);
      if (i >= node->size()) return nullptr;
      node = &(*node)[i];
    } else if (node->is_object() && node->contains(step)) {
      node = &(*node)[step];
    } else {
      return nullptr;
    }
  }
  return node;
}

// Number fields: a whole number may print as either kind.
bool HasType(const json& value, Type type) {
  if (type == Type::number_float) return value.is_number();
  if (type == Type::number_unsigned) return value.is_number_integer();
  return value.type() == type;
}

// A calculator's words with the folder of the risk tables named.
std::vector<std::string> WithData(std::vector<std::string> words) {
  if (words.front() == "calc") {
    words.push_back("--data-dir");
    words.push_back(std::string(std::getenv("CLINAVEX_SOURCE_DIR")) + "/data");
  }
  words.push_back("--json");
  return words;
}

constexpr Type kText = Type::string, kList = Type::array, kObject = Type::object,
               kNumber = Type::number_float, kWhole = Type::number_unsigned,
               kYesNo = Type::boolean;

class JsonSchema : public ::testing::TestWithParam<Document> {};

TEST_P(JsonSchema, FieldsAndVersion) {
  const testing::CommandRun run = testing::RunClinavexCommand(WithData(GetParam().words));
  ASSERT_EQ(run.code, GetParam().code) << run.err;
  const json doc = json::parse(run.out);
  ASSERT_TRUE(doc.is_object());
  ASSERT_FALSE(doc.empty());
  EXPECT_EQ(doc.begin().key(), "schema_version");
  EXPECT_EQ(doc["schema_version"], 1);
  for (const Field& f : GetParam().fields) {
    const json* value = At(doc, f.path);
    ASSERT_NE(value, nullptr) << f.path;
    EXPECT_TRUE(HasType(*value, f.type)) << f.path << " is " << value->type_name();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, JsonSchema,
    ::testing::Values(
        Document{{"interactions", "warfarin", "amiodarone"},
                 0,
                 {{"medications/0/name", kText},
                  {"medications/0/canonical", kText},
                  {"interactions/0/drugs", kList},
                  {"interactions/0/drugs/0", kText},
                  {"interactions/0/drugs/1", kText},
                  {"interactions/0/severity", kText},
                  {"interactions/0/message", kText},
                  {"interactions/0/management", kText},
                  {"interactions/0/source", kText},
                  {"interactions/0/also", kList}}},
        Document{{"interactions", "warfarin", "simvastatn"},
                 1,
                 {{"not_in_tables/0/name", kText}, {"not_in_tables/0/did_you_mean", kText}}},
        Document{{"interactions", "zzz", "yyy"},
                 1,
                 {{"medications", kList},
                  {"not_in_tables/0/name", kText},
                  {"not_in_tables/1/name", kText},
                  {"interactions", kList}}},
        Document{{"interactions", "--table"},
                 0,
                 {{"classes/0/members", kList},
                  {"products/0/names", kList},
                  {"label_pass", kList},
                  {"entries/0/kind", kText},
                  {"entries/0/drugs/1", kText},
                  {"entries/0/severity", kText},
                  {"entries/0/message", kText},
                  {"entries/0/management", kText},
                  {"entries/0/source", kText}}},
        Document{{"dose", "amoxicillin", "--weight", "18"},
                 0,
                 {{"generic", kText},
                  {"brands", kList},
                  {"adult", kText},
                  {"children/0/mg_per_kg", kNumber},
                  {"children_notes", kText},
                  {"renal/0/text", kText},
                  {"renal/0/applies", kYesNo},
                  {"limits", kText},
                  {"strengths", kText},
                  {"pregnancy/text", kText},
                  {"lactation/source", kText}}},
        Document{{"dose", "--list"},
                 0,
                 {{"drugs/0/generic", kText}, {"drugs/0/brands", kList}, {"drugs/0/class", kText}}},
        Document{{"calc", "bmi", "weight=70", "height=175"},
                 0,
                 {{"bmi", kNumber},
                  {"bmi_shown", kNumber},
                  {"units/bmi", kText},
                  {"units/weight_for_target", kText},
                  {"warnings", kList}}},
        Document{{"calc", "cardiac-risk", "age=50", "sex=m", "chol=180", "sbp=150", "smokes=y",
                  "diabetic=n"},
                 0,
                 {{"current", kNumber}, {"units/current", kText}}},
        Document{{"prevention", "age=50", "sex=F"},
                 0,
                 {{"age", kWhole},
                  {"sex", kText},
                  {"recommendations/0/title", kText},
                  {"recommendations/0/lines", kList},
                  {"recommendations/0/grade", kText}}},
        Document{{"search", "warfarin"}, 0, {{"words", kText}, {"hits/0/where", kText}, {"hits/0/row", kText}}},
        Document{{"search", "xyzzyqq"}, 1, {{"hits", kList}}},
        Document{{"translate", "pain"},
                 0,
                 {{"phrases/0/group", kText}, {"phrases/0/english", kText}, {"phrases/0/spanish", kText}}},
        Document{{"translate", "--list"}, 0, {{"phrases/0/english", kText}}},
        Document{{"topics"}, 0, {{"groups/0/group", kText}, {"groups/0/topics/0", kText}}},
        Document{{"antibiotics", "lung"},
                 0,
                 {{"system", kText}, {"screens/0/title", kText}, {"screens/0/rows/0", kText}}}));

// Every calculator's own example: the version first, the warnings last, and
// every unit named for a field the document holds, as a number or a list of
// numbers (or null where the figure does not apply).
TEST(JsonSchema, EveryCalculatorsUnitsNameItsNumbers) {
  for (const Calculator* c : Calculators()) {
    std::vector<std::string> words{"calc", std::string(c->name)};
    std::istringstream example{std::string(c->example)};
    for (std::string w; example >> w;) words.push_back(w);
    const testing::CommandRun run = testing::RunClinavexCommand(WithData(words));
    ASSERT_EQ(run.code, 0) << c->name << ": " << run.err;
    const json doc = json::parse(run.out);
    EXPECT_EQ(doc.begin().key(), "schema_version") << c->name;
    EXPECT_TRUE(doc["warnings"].is_array()) << c->name;
    if (!doc.contains("units")) continue;
    for (const auto& [field, unit] : doc["units"].items()) {
      ASSERT_TRUE(doc.contains(field)) << c->name << ": units name " << field;
      const json& value = doc[field];
      EXPECT_TRUE(value.is_number() || value.is_null() || value.is_array() || value.is_object())
          << c->name << ": " << field << " is " << value.type_name();
      EXPECT_TRUE(unit.is_string()) << c->name << ": " << field;
    }
  }
}

// The older spellings of a key are taken as its one name; given under both
// it is given twice.
TEST(JsonSchema, OlderKeySpellingsAreTaken) {
  struct Case {
    std::vector<std::string> old_words, new_words;
  } cases[] = {
      {{"prevention", "age=60", "sex=M", "smoker=former", "pack_years=30", "quit_years=5"},
       {"prevention", "age=60", "sex=M", "smokes=former", "pack_years=30", "quit_years=5"}},
      {{"calc", "apache", "age=45", "temp=37", "map=90", "hr=80", "rr=16", "abg=n", "na=140",
        "k=4", "creat=1.0", "hct=40", "wbc=8", "eye=4", "verbal=5", "motor=6", "chronic=N"},
       {"calc", "apache", "age=45", "temp=37", "map=90", "hr=80", "rr=16", "abg=n", "na=140",
        "k=4", "creatinine=1.0", "hct=40", "wbc=8", "eye=4", "verbal=5", "motor=6", "chronic=N"}},
  };
  for (const Case& c : cases) {
    const testing::CommandRun old_run = testing::RunClinavexCommand(WithData(c.old_words));
    const testing::CommandRun new_run = testing::RunClinavexCommand(WithData(c.new_words));
    EXPECT_EQ(old_run.code, 0) << c.old_words[0] << ": " << old_run.err;
    EXPECT_EQ(old_run.out, new_run.out) << c.old_words[0];
  }
  const testing::CommandRun twice = testing::RunClinavexCommand(
      {"calc", "crcl", "age=40", "sex=F", "weight=70", "creatinine=1", "creat=1"});
  EXPECT_EQ(twice.code, 2);
  EXPECT_NE(twice.err.find("creatinine is given twice"), std::string::npos) << twice.err;
}

// Found by fuzzing: a word that is not UTF-8 (a lone Latin-1 byte), echoed
// in search's document, ended the program with an exception and no output.
TEST(JsonSchema, AWordThatIsNotUtf8StillGivesAWholeDocument) {
  const testing::CommandRun run =
      testing::RunClinavexCommand(WithData({"search", "TA\xA0" "BLOCKER", "insulin"}));
  EXPECT_LE(run.code, 1) << run.err;
  const json doc = json::parse(run.out, nullptr, false);
  ASSERT_FALSE(doc.is_discarded()) << run.out;
  EXPECT_EQ(doc.front(), 1) << "schema_version first";
}

}  // namespace
}  // namespace clinavex
