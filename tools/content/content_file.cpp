// Reading content files: TOML records, TSV rows, compiler-style errors.
#include "tools/content/content_file.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace clinavex::content {
namespace {

std::size_t LineOfNode(const toml::node& node, std::size_t fallback) {
  const std::size_t line = node.source().begin.line;
  return line != 0 ? line : fallback;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string TypeName(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::string: return "a text";
    case toml::node_type::integer: return "an integer";
    case toml::node_type::floating_point: return "a decimal number";
    case toml::node_type::boolean: return "true or false";
    case toml::node_type::array: return "a list";
    case toml::node_type::table: return "a table";
    default: return "a date or time";
  }
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

}  // namespace

void Diagnostics::Error(std::string_view file, std::size_t line, std::string_view what) {
  // One line each: a control character in the reason (the parser quotes
  // what it saw, a line end among it) is written as its escape.
  std::string said;
  for (const char c : what) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n') said += "\\n";
    else if (c == '\r') said += "\\r";
    else if (c == '\t') said += "\\t";
    else if (u < 0x20 || u == 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      said += "\\x";
      said += kHex[u >> 4];
      said += kHex[u & 15];
    } else {
      said += c;
    }
  }
  errors_.push_back(std::string(file) + ":" + std::to_string(line) + ": " + said);
}

void Diagnostics::Print() const {
  for (const std::string& error : errors_) std::fprintf(stderr, "%s\n", error.c_str());
}

std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
  }
  return width;
}

namespace {

// The line of the first byte outside ASCII that stands outside a string
// and a comment, or after a backslash in a string; 0 where there is none.
// TOML allows such a byte nowhere else, and toml++ 3.3's test for a blank
// of the rest of Unicode falls off its end on most of them (undefined
// behaviour, not an error): the file is refused here first.
std::size_t LineOfStrayNonAscii(std::string_view text) {
  enum class In { kCode, kComment, kBasic, kLiteral, kLongBasic, kLongLiteral } in = In::kCode;
  std::size_t line = 1;
  const auto non_ascii = [&](std::size_t i) { return i < text.size() && (text[i] & 0x80) != 0; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    switch (in) {
      case In::kCode:
        if (non_ascii(i)) return line;
        if (c == '#') in = In::kComment;
        if (c == '"' || c == '\'') {
          const bool long_string = text.compare(i, 3, std::string(3, c)) == 0;
          in = c == '"' ? (long_string ? In::kLongBasic : In::kBasic) : (long_string ? In::kLongLiteral : In::kLiteral);
          if (long_string) i += 2;
        }
        break;
      case In::kComment:
        if (c == '\n') in = In::kCode;
        break;
      case In::kBasic:
      case In::kLongBasic:
        if (c == '\\') {
          // An escape, or in a long string a backslash ending the line,
          // after which the blanks and line ends are skipped.
          std::size_t next = i + 1;
          while (in == In::kLongBasic && next < text.size() &&
                 (text[next] == ' ' || text[next] == '\t' || text[next] == '\r' || text[next] == '\n')) {
            ++next;
          }
          if (non_ascii(next)) return line + static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(i),
                                                                                 text.begin() + static_cast<std::ptrdiff_t>(next), '\n'));
          if (next == i + 1 && next < text.size() && text[next] != '\n') ++i;  // the escaped character
          break;
        }
        if (in == In::kBasic && (c == '"' || c == '\n')) in = In::kCode;
        if (in == In::kLongBasic && text.compare(i, 3, "\"\"\"") == 0) {
          i += 2;
          for (int more = 0; more < 2 && i + 1 < text.size() && text[i + 1] == '"'; ++more) ++i;
          in = In::kCode;
        }
        break;
      case In::kLiteral:
        if (c == '\'' || c == '\n') in = In::kCode;
        break;
      case In::kLongLiteral:
        if (text.compare(i, 3, "\'\'\'") == 0) {
          i += 2;
          for (int more = 0; more < 2 && i + 1 < text.size() && text[i + 1] == '\''; ++more) ++i;
          in = In::kCode;
        }
        break;
    }
  }
  return 0;
}

}  // namespace

Document::Document(std::string path, Diagnostics& diagnostics)
    : path_(std::move(path)), diagnostics_(&diagnostics) {
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    diagnostics.Error(path_, 0, "cannot read the file");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (const std::size_t line = LineOfStrayNonAscii(text.str()); line != 0) {
    diagnostics.Error(path_, line, "a character outside ASCII outside a string (keys, numbers, dates and "
                                   "true/false are ASCII; escapes are ASCII)");
    return;
  }
  try {
    root_ = std::make_unique<toml::table>(toml::parse(text.str(), path_));
  } catch (const toml::parse_error& error) {
    diagnostics.Error(path_, error.source().begin.line, error.description());
  }
}

Document::~Document() = default;
Document::Document(Document&&) noexcept = default;

Record Document::Root() {
  static const toml::table kEmpty;
  return Record(root_ ? *root_ : kEmpty, path_, *diagnostics_);
}

Record::Record(const toml::table& table, const std::string& file, Diagnostics& diagnostics)
    : table_(&table),
      file_(&file),
      diagnostics_(&diagnostics),
      line_(table.source().begin.line != 0 ? table.source().begin.line : 1) {}

bool Record::Has(std::string_view key) {
  asked_.emplace(key);
  if (!table_->contains(key)) return false;
  read_.emplace(key);
  return true;
}

std::size_t Record::LineOf(std::string_view key) const {
  const toml::node* node = table_->get(key);
  return node != nullptr ? LineOfNode(*node, line_) : line_;
}

void Record::Error(std::string_view key, std::string_view what) const {
  diagnostics_->Error(*file_, LineOf(key), what);
}

void Record::Error(std::string_view what) const { diagnostics_->Error(*file_, line_, what); }

void Record::WrongType(std::string_view key, std::string_view type) const {
  Error(key, "field " + Quoted(key) + " must be " + std::string(type) + ", not " +
                 TypeName(*table_->get(key)));
}

const toml::node* Record::Field(std::string_view key, bool required, std::string_view type) {
  asked_.emplace(key);
  const toml::node* node = table_->get(key);
  if (node == nullptr) {
    if (required) Error("missing field " + Quoted(key) + " (" + std::string(type) + ")");
    return nullptr;
  }
  read_.emplace(key);
  return node;
}

namespace {

std::optional<std::string> TextOf(Record& record, const toml::node* node, std::string_view key,
                                  std::size_t max_width) {
  if (node == nullptr) return std::nullopt;
  const auto text = node->value<std::string>();
  if (!node->is_string() || !text) return std::nullopt;
  if (text->empty()) {
    record.Error(key, "field " + Quoted(key) + " is empty");
  } else if (max_width != 0 && DisplayWidth(*text) > max_width) {
    record.Error(key, "field " + Quoted(key) + " is " + std::to_string(DisplayWidth(*text)) +
                          " characters, more than the " + std::to_string(max_width) +
                          " that fit: " + Quoted(*text));
  }
  return text;
}

}  // namespace

std::optional<std::string> Record::OptionalText(std::string_view key, std::size_t max_width) {
  const toml::node* node = Field(key, false, "a text");
  if (node != nullptr && !node->is_string()) {
    WrongType(key, "a text");
    return std::nullopt;
  }
  return TextOf(*this, node, key, max_width);
}

std::string Record::Text(std::string_view key, std::size_t max_width) {
  const toml::node* node = Field(key, true, "a text");
  if (node != nullptr && !node->is_string()) WrongType(key, "a text");
  return TextOf(*this, node, key, max_width).value_or("");
}

std::optional<std::string> Record::OptionalOneOf(std::string_view key,
                                                 std::initializer_list<std::string_view> allowed) {
  const std::optional<std::string> text = OptionalText(key);
  if (!text) return std::nullopt;
  for (std::string_view value : allowed) {
    if (*text == value) return text;
  }
  std::vector<std::string> names;
  for (std::string_view value : allowed) names.push_back(Quoted(value));
  Error(key, "field " + Quoted(key) + " is " + Quoted(*text) + "; it must be one of " +
                 Joined(names));
  return std::nullopt;
}

std::string Record::OneOf(std::string_view key, std::initializer_list<std::string_view> allowed) {
  if (!table_->contains(key)) {
    Field(key, true, "a text");
    return "";
  }
  return OptionalOneOf(key, allowed).value_or("");
}

std::optional<std::vector<std::string>> Record::OptionalTextList(std::string_view key) {
  const toml::node* node = Field(key, false, "a list of texts");
  if (node == nullptr) return std::nullopt;
  const toml::array* array = node->as_array();
  if (array == nullptr) {
    WrongType(key, "a list of texts");
    return std::nullopt;
  }
  if (array->empty()) Error(key, "field " + Quoted(key) + " is an empty list");
  std::vector<std::string> texts;
  for (const toml::node& element : *array) {
    const auto text = element.value<std::string>();
    if (!element.is_string() || !text) {
      diagnostics_->Error(*file_, LineOfNode(element, LineOf(key)),
                          "field " + Quoted(key) + " must hold texts only, not " +
                              TypeName(element));
    } else if (text->empty()) {
      diagnostics_->Error(*file_, LineOfNode(element, LineOf(key)),
                          "field " + Quoted(key) + " holds an empty text");
    } else {
      texts.push_back(*text);
    }
  }
  return texts;
}

std::vector<std::string> Record::TextList(std::string_view key) {
  if (!table_->contains(key)) {
    Field(key, true, "a list of texts");
    return {};
  }
  return OptionalTextList(key).value_or(std::vector<std::string>{});
}

std::optional<double> Record::OptionalNumber(std::string_view key) {
  const toml::node* node = Field(key, false, "a number");
  if (node == nullptr) return std::nullopt;
  if (const auto integer = node->value_exact<std::int64_t>()) return static_cast<double>(*integer);
  if (const auto decimal = node->value_exact<double>()) return *decimal;
  WrongType(key, "a number");
  return std::nullopt;
}

double Record::Number(std::string_view key) {
  if (!table_->contains(key)) Field(key, true, "a number");
  return OptionalNumber(key).value_or(0.0);
}

std::optional<std::int64_t> Record::OptionalInteger(std::string_view key) {
  const toml::node* node = Field(key, false, "an integer");
  if (node == nullptr) return std::nullopt;
  if (const auto integer = node->value_exact<std::int64_t>()) return *integer;
  WrongType(key, "an integer");
  return std::nullopt;
}

std::int64_t Record::Integer(std::string_view key) {
  if (!table_->contains(key)) Field(key, true, "an integer");
  return OptionalInteger(key).value_or(0);
}

std::optional<bool> Record::OptionalFlag(std::string_view key) {
  const toml::node* node = Field(key, false, "true or false");
  if (node == nullptr) return std::nullopt;
  if (const auto flag = node->value_exact<bool>()) return *flag;
  WrongType(key, "true or false");
  return std::nullopt;
}

bool Record::Flag(std::string_view key) {
  if (!table_->contains(key)) Field(key, true, "true or false");
  return OptionalFlag(key).value_or(false);
}

std::string Record::Date(std::string_view key) {
  const toml::node* node = Field(key, true, "a date");
  if (node == nullptr) return {};
  const toml::date* date = node->as_date() != nullptr ? &node->as_date()->get() : nullptr;
  if (date == nullptr) {
    WrongType(key, "a date (2026-12-26, without quotes)");
    return {};
  }
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date->year),
                static_cast<unsigned>(date->month), static_cast<unsigned>(date->day));
  return text;
}

std::optional<Record> Record::Table(std::string_view key) {
  const toml::node* node = Field(key, false, "a table");
  if (node == nullptr) return std::nullopt;
  if (const toml::table* table = node->as_table()) return Record(*table, *file_, *diagnostics_);
  WrongType(key, "a table");
  return std::nullopt;
}

std::vector<Record> Record::Tables(std::string_view key) {
  const toml::node* node = Field(key, false, "a list of tables");
  std::vector<Record> records;
  if (node == nullptr) return records;
  const toml::array* array = node->as_array();
  if (array == nullptr) {
    WrongType(key, "a list of tables");
    return records;
  }
  for (const toml::node& element : *array) {
    if (const toml::table* table = element.as_table()) {
      records.emplace_back(*table, *file_, *diagnostics_);
    } else {
      diagnostics_->Error(*file_, LineOfNode(element, LineOf(key)),
                          "field " + Quoted(key) + " must hold tables only, not " +
                              TypeName(element));
    }
  }
  return records;
}

std::vector<std::string> Record::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, node] : *table_) {
    if (!read_.contains(key.str())) keys.emplace_back(key.str());
  }
  return keys;
}

void Record::ExpectRising(std::initializer_list<std::string_view> keys, bool or_equal) {
  for (std::string_view key : keys) asked_.emplace(key);
  std::optional<double> last;
  std::string_view last_key;
  for (std::string_view key : keys) {
    if (!table_->contains(key)) continue;
    const std::optional<double> value = OptionalNumber(key);
    if (!value) continue;
    if (last && (*value < *last || (!or_equal && *value == *last))) {
      std::ostringstream what;
      what << "field " << Quoted(key) << " (" << *value << ") must be "
           << (or_equal ? "at least " : "more than ") << Quoted(last_key) << " (" << *last << ")";
      Error(key, what.str());
      return;
    }
    last = value;
    last_key = key;
  }
}

void Record::Finish() {
  std::vector<std::string> known(asked_.begin(), asked_.end());
  for (const auto& [key, node] : *table_) {
    if (read_.contains(key.str())) continue;
    const std::size_t line = key.source().begin.line != 0 ? key.source().begin.line
                                                            : LineOfNode(node, line_);
    diagnostics_->Error(*file_, line,
                        "unknown field " + Quoted(key.str()) +
                            (known.empty() ? std::string() : " (this record takes: " + Joined(known) + ")"));
  }
}

bool UniqueKeys::Add(std::string_view key, const std::string& file, std::size_t line,
                     Diagnostics& diagnostics) {
  const auto [it, added] = first_.emplace(key, file + ":" + std::to_string(line));
  if (!added) {
    diagnostics.Error(file, line, what_ + " " + Quoted(key) + " is given twice (first at " +
                                      it->second + ")");
  }
  return added;
}

const std::string& TsvRow::operator[](std::string_view column) const {
  static const std::string kNone;
  const auto it = fields.find(column);
  return it == fields.end() ? kNone : it->second;
}

std::vector<TsvRow> ReadTsv(const std::string& path, const std::vector<std::string>& columns,
                            Diagnostics& diagnostics,
                            const std::set<std::string, std::less<>>& optional_columns) {
  std::vector<TsvRow> rows;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    diagnostics.Error(path, 0, "cannot read the file");
    return rows;
  }
  auto split = [](const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
      fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    return fields;
  };
  std::string line;
  std::size_t number = 0;
  bool header_seen = false;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> fields = split(line);
    if (!header_seen) {
      header_seen = true;
      if (fields != columns) {
        diagnostics.Error(path, number, "the first line must name the columns, separated by tabs: " +
                                            Joined(columns));
        return rows;
      }
      continue;
    }
    if (fields.size() != columns.size()) {
      diagnostics.Error(path, number,
                        std::to_string(fields.size()) + " fields where the columns are " +
                            std::to_string(columns.size()) + " (" + Joined(columns) +
                            "); fields are separated by one tab");
      continue;
    }
    TsvRow row{number, {}};
    bool complete = true;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (fields[i].empty() && !optional_columns.contains(columns[i])) {
        diagnostics.Error(path, number, "column " + Quoted(columns[i]) + " is empty");
        complete = false;
      }
      row.fields.emplace(columns[i], fields[i]);
    }
    if (complete) rows.push_back(std::move(row));
  }
  if (!header_seen) diagnostics.Error(path, 1, "the file names no columns");
  return rows;
}

}  // namespace clinavex::content
