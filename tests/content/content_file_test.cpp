// The content files' reader on small files, each breaking one rule: the
// error names the file and line, as a compiler does, and a sound file
// reads without one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tools/content/content_file.h"

namespace clinavex::content {
namespace {

// A dose-like record and a rule-like record, read the way a generator
// reads them.
void ReadDose(Record& record) {
  record.Text("name");
  record.OneOf("unit", {"mg", "mg_per_kg"});
  record.Number("max_mg");
  record.OptionalNumber("at_or_below");
  record.OptionalNumber("below");
  record.ExpectRising({"min_mg", "max_mg"});
  record.Text("source");
  record.Finish();
}

void ReadRule(Record& record) {
  record.Text("message", 20);
  record.TextList("sides");
  record.OptionalFlag("levels");
  record.Finish();
}

struct Case {
  const char* what;
  std::string text;
  std::function<void(Record&)> read;  // reads each [[entry]]
  std::string error;                  // "" for none
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class ContentFile : public ::testing::TestWithParam<Case> {};

TEST_P(ContentFile, ReportsTheFaultAtItsLine) {
  const Case& c = GetParam();
  const std::string path = "content-file-test.toml";
  std::ofstream(path, std::ios::binary) << c.text;
  Diagnostics diagnostics;
  Document document(path, diagnostics);
  Record root = document.Root();
  for (Record& entry : root.Tables("entry")) c.read(entry);
  root.Finish();
  std::filesystem::remove(path);
  if (c.error.empty()) {
    EXPECT_FALSE(diagnostics.failed()) << diagnostics.errors().front();
    return;
  }
  ASSERT_EQ(diagnostics.errors().size(), 1u)
      << (diagnostics.errors().empty() ? "no error" : diagnostics.errors()[1]);
  EXPECT_EQ(diagnostics.errors().front(), path + ":" + c.error);
}

const std::string kDose = "[[entry]]\nname = \"x\"\nunit = \"mg\"\nmax_mg = 40\nsource = \"s\"\n";

INSTANTIATE_TEST_SUITE_P(
    Rules, ContentFile,
    ::testing::Values(
        Case{"sound", kDose + "min_mg = 10\n", ReadDose, ""},
        Case{"unknown field", kDose + "max_mgs = 40\n", ReadDose,
             "6: unknown field 'max_mgs' (this record takes: at_or_below, below, max_mg, min_mg, name, "
             "source, unit)"},
        Case{"missing field", "[[entry]]\nname = \"x\"\nunit = \"mg\"\nsource = \"s\"\n",
             ReadDose, "1: missing field 'max_mg' (a number)"},
        Case{"wrong type", kDose + "below = \"30\"\n", ReadDose,
             "6: field 'below' must be a number, not a text"},
        Case{"empty text", "[[entry]]\nname = \"\"\nunit = \"mg\"\nmax_mg = 1\nsource = \"s\"\n",
             ReadDose, "2: field 'name' is empty"},
        Case{"value not allowed",
             "[[entry]]\nname = \"x\"\nunit = \"g\"\nmax_mg = 1\nsource = \"s\"\n", ReadDose,
             "3: field 'unit' is 'g'; it must be one of 'mg', 'mg_per_kg'"},
        Case{"thresholds out of order", kDose + "min_mg = 50\n", ReadDose,
             "4: field 'max_mg' (40) must be more than 'min_mg' (50)"},
        Case{"duplicate key", kDose + "name = \"y\"\n", ReadDose,
             "6: Error while parsing key-value pair: cannot redefine existing string 'name'"},
        // Found by fuzzing: the parser quotes what it saw, here a line end.
        Case{"a reason that quotes a line end", kDose + "below = t\nx = 1\n", ReadDose,
             "6: Error while parsing boolean: expected 'true', saw 't\\n'"},
        Case{"unknown top-level table", kDose + "[extra]\n", ReadDose,
             "6: unknown field 'extra' (this record takes: entry)"},
        Case{"too wide", "[[entry]]\nmessage = \"twenty-one characters\"\nsides = [\"a\"]\n",
             ReadRule,
             "2: field 'message' is 21 characters, more than the 20 that fit: "
             "'twenty-one characters'"},
        Case{"list of another type", "[[entry]]\nmessage = \"m\"\nsides = [\"a\", 2]\n", ReadRule,
             "3: field 'sides' must hold texts only, not an integer"},
        Case{"empty list", "[[entry]]\nmessage = \"m\"\nsides = []\n", ReadRule,
             "3: field 'sides' is an empty list"},
        Case{"flag as text", "[[entry]]\nmessage = \"m\"\nsides = [\"a\"]\nlevels = \"yes\"\n",
             ReadRule, "4: field 'levels' must be true or false, not a text"}));

// A character outside ASCII where TOML allows only ASCII (a key, a header,
// between values, an escape) is refused at its line before the parser
// reads the file; in a string or a comment it is text like any other.
TEST(ContentFile, NonAsciiOutsideAStringIsRefusedAtItsLine) {
  struct Row {
    const char* what;
    std::string text;
    std::size_t line;  // 0: read without an error
  };
  const Row rows[] = {
      {"in a basic string", "a = \"caf\u00e9\"\n", 0},
      {"in a literal string", "a = 'caf\u00e9 \\ \"'\n", 0},
      {"in a comment", "# caf\u00e9\na = 1\n", 0},
      {"in a long string", "a = \"\"\"\nline \u00e9\n\"\"\"\"\nb = 'x'\n", 0},
      {"in a long literal string", "a = '''\n\u00bc'''\n", 0},
      {"after an escaped quote", "a = \"\\\"\u00e9\"\n", 0},
      {"in a header", "a = 1\n[ent\u00bcry]\n", 2},
      {"in a key", "a = 1\nb = 2\nk\u00e9y = 3\n", 3},
      {"after a value", "a = \"x\" \u00e9\n", 1},
      {"a blank of another script after a value", "a = 1\u3000\nb = 2\u00a0\n", 1},
      {"after a string's end", "a = \"x\"\nb = 'y'\u00e9\n", 2},
      {"after a backslash", "a = \"\\\u00e9\"\n", 1},
      {"after a backslash ending a line", "a = \"\"\"x \\\n\n  \u00e9\"\"\"\n", 3},
  };
  for (const Row& row : rows) {
    const std::string path = "content-file-non-ascii.toml";
    std::ofstream(path, std::ios::binary) << row.text;
    Diagnostics diagnostics;
    Document document(path, diagnostics);
    std::filesystem::remove(path);
    if (row.line == 0) {
      EXPECT_FALSE(diagnostics.failed()) << row.what << ": " << diagnostics.errors().front();
      EXPECT_TRUE(document.parsed()) << row.what;
      continue;
    }
    ASSERT_EQ(diagnostics.errors().size(), 1u) << row.what;
    EXPECT_TRUE(diagnostics.errors().front().starts_with(path + ":" + std::to_string(row.line) +
                                                         ": a character outside ASCII"))
        << row.what << ": " << diagnostics.errors().front();
  }
}

// A syntax error's message is the parser's; its file and line are ours.
TEST(ContentFile, ASyntaxErrorNamesItsLine) {
  const std::string path = "content-file-syntax.toml";
  std::ofstream(path) << "a = 1\nb = = 2\n";
  Diagnostics diagnostics;
  Document document(path, diagnostics);
  std::filesystem::remove(path);
  ASSERT_EQ(diagnostics.errors().size(), 1u);
  EXPECT_TRUE(diagnostics.errors().front().starts_with(path + ":2: ")) << diagnostics.errors()[0];
  EXPECT_FALSE(document.parsed());
}

TEST(ContentFile, TsvRowsAndTheirFaults) {
  const std::string path = "content-file-test.tsv";
  std::ofstream(path) << "# a comment\nname\tsource\n"
                      << "aspirin\tlabel\n"
                      << "\n"
                      << "ibuprofen\n"
                      << "\tlabel\n"
                      << "naproxen\tlabel\n";
  Diagnostics diagnostics;
  const std::vector<TsvRow> rows = ReadTsv(path, {"name", "source"}, diagnostics);
  std::filesystem::remove(path);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]["name"], "naproxen");
  EXPECT_EQ(rows[1].line, 7u);
  EXPECT_EQ(diagnostics.errors(),
            (std::vector<std::string>{
                path + ":5: 1 fields where the columns are 2 (name, source); fields are "
                       "separated by one tab",
                path + ":6: column 'name' is empty"}));

  Diagnostics header;
  std::ofstream(path) << "name\tsauce\n";
  ReadTsv(path, {"name", "source"}, header);
  std::filesystem::remove(path);
  EXPECT_EQ(header.errors(), (std::vector<std::string>{
                                 path + ":1: the first line must name the columns, separated "
                                        "by tabs: name, source"}));
}

TEST(ContentFile, UniqueKeysNameTheFirstUse) {
  Diagnostics diagnostics;
  UniqueKeys names("product name");
  EXPECT_TRUE(names.Add("ASPIRIN", "a.toml", 3, diagnostics));
  EXPECT_FALSE(names.Add("ASPIRIN", "b.toml", 9, diagnostics));
  EXPECT_EQ(diagnostics.errors(),
            (std::vector<std::string>{
                "b.toml:9: product name 'ASPIRIN' is given twice (first at a.toml:3)"}));
}

}  // namespace
}  // namespace clinavex::content
