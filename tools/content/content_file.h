// Reading the clinical content files of data/content/ for the generators
// that turn them into C++ tables at build time: TOML records read field by
// field, TSV rows read column by column, and every fault reported the way
// a compiler reports one ("file:line: what is wrong") so that a reviewer's
// typo stops the build at the line that holds it.
//
// A generator reads each record with the accessors of Record (a field
// missing, of the wrong type or with a value outside its allowed set is an
// error at the field's or the record's line), then calls Finish(), which
// reports every field it did not read as unknown. Errors are collected, so
// one run names every fault of every file; the generator writes its output
// only when there was none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

namespace clinavex::content {

// The errors found, each "file:line: what is wrong", in the order found.
class Diagnostics {
 public:
  void Error(std::string_view file, std::size_t line, std::string_view what);
  bool failed() const { return !errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }
  // Each error on stderr, one a line.
  void Print() const;

 private:
  std::vector<std::string> errors_;
};

// The width of a text on the screen: its UTF-8 code points.
std::size_t DisplayWidth(std::string_view text);

class Record;

// One TOML file, parsed. A file that does not parse (a syntax error, a key
// given twice in one table) is an error at the line the parser names, and
// the document is then empty.
class Document {
 public:
  Document(std::string path, Diagnostics& diagnostics);
  ~Document();
  Document(Document&&) noexcept;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  bool parsed() const { return root_ != nullptr; }
  const std::string& path() const { return path_; }
  // The file's top-level table as a record (an empty one when it did not
  // parse).
  Record Root();

 private:
  std::string path_;
  Diagnostics* diagnostics_;
  std::unique_ptr<toml::table> root_;
};

// One TOML table, read field by field.
class Record {
 public:
  Record(const toml::table& table, const std::string& file, Diagnostics& diagnostics);

  // The line of the record (its [header] or [[header]] line).
  std::size_t line() const { return line_; }
  const std::string& file() const { return *file_; }
  Diagnostics& diagnostics() const { return *diagnostics_; }
  // Whether the field is present (marks it as read).
  bool Has(std::string_view key);
  // The line of a field, or of the record when the field is absent.
  std::size_t LineOf(std::string_view key) const;

  // A required text, not empty; `max_width` (0: none) is checked on its
  // display width.
  std::string Text(std::string_view key, std::size_t max_width = 0);
  std::optional<std::string> OptionalText(std::string_view key, std::size_t max_width = 0);
  // A required text that must be one of `allowed`.
  std::string OneOf(std::string_view key, std::initializer_list<std::string_view> allowed);
  std::optional<std::string> OptionalOneOf(std::string_view key,
                                           std::initializer_list<std::string_view> allowed);
  // A required list of texts, not empty, each not empty.
  std::vector<std::string> TextList(std::string_view key);
  std::optional<std::vector<std::string>> OptionalTextList(std::string_view key);
  // A number (integer or decimal).
  double Number(std::string_view key);
  std::optional<double> OptionalNumber(std::string_view key);
  std::int64_t Integer(std::string_view key);
  std::optional<std::int64_t> OptionalInteger(std::string_view key);
  bool Flag(std::string_view key);
  std::optional<bool> OptionalFlag(std::string_view key);
  // A required TOML date (2026-12-26), as "YYYY-MM-DD".
  std::string Date(std::string_view key);
  // A nested table, or an array of tables ([[key]] or key = [{...}, ...]).
  std::optional<Record> Table(std::string_view key);
  std::vector<Record> Tables(std::string_view key);
  // Every field not read so far: the key names a record of its own (e.g.
  // the one-record-per-drug files named by the key).
  std::vector<std::string> Keys() const;

  // The numbers of the present fields among `keys`, in that order, must
  // rise (strictly unless `or_equal`); the first that does not is an error.
  void ExpectRising(std::initializer_list<std::string_view> keys, bool or_equal = false);

  // An error at the field's line.
  void Error(std::string_view key, std::string_view what) const;
  // An error at the record's line.
  void Error(std::string_view what) const;

  // Reports every field that was not read as unknown, naming the fields
  // the record takes (those asked for so far).
  void Finish();

 private:
  const toml::node* Field(std::string_view key, bool required, std::string_view type);
  void WrongType(std::string_view key, std::string_view type) const;

  const toml::table* table_;
  const std::string* file_;
  Diagnostics* diagnostics_;
  std::size_t line_;
  std::set<std::string, std::less<>> read_;   // present and read
  std::set<std::string, std::less<>> asked_;  // asked for, present or not
};

// Keys that must be unique across the records of one or more files (a
// product name, a class name): the second use is an error naming the
// first.
class UniqueKeys {
 public:
  explicit UniqueKeys(std::string what) : what_(std::move(what)) {}
  // False (and an error) when `key` was added before.
  bool Add(std::string_view key, const std::string& file, std::size_t line,
           Diagnostics& diagnostics);
  bool Contains(std::string_view key) const { return first_.contains(key); }

 private:
  std::string what_;
  std::map<std::string, std::string, std::less<>> first_;  // key -> "file:line"
};

// One row of a TSV file: its line and its fields by column name.
struct TsvRow {
  std::size_t line = 0;
  std::map<std::string, std::string, std::less<>> fields;
  const std::string& operator[](std::string_view column) const;
};

// A TSV file whose first line names the columns: exactly `columns`, in that
// order. Blank lines and lines starting with '#' are skipped; a row with
// another number of fields, or a required column left empty, is an error.
// `optional_columns` may be empty.
std::vector<TsvRow> ReadTsv(const std::string& path, const std::vector<std::string>& columns,
                            Diagnostics& diagnostics,
                            const std::set<std::string, std::less<>>& optional_columns = {});

}  // namespace clinavex::content
