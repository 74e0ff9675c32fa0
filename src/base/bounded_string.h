// Strings with a declared maximum length that cut on assignment, as the
// program's context strings, names and titles do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace clinavex {

// `s` cut to at most `max` characters.
inline std::string Cut(std::string_view s, std::size_t max) {
  return std::string(s.substr(0, max));
}

template <std::size_t N>
class BoundedString {
 public:
  static constexpr std::size_t kMax = N;
  BoundedString() = default;
  BoundedString(std::string_view s) : text_(Cut(s, N)) {}  // NOLINT: cuts like assignment
  BoundedString(const char* s) : text_(Cut(s, N)) {}       // NOLINT
  BoundedString(const std::string& s) : text_(Cut(s, N)) {}  // NOLINT
  BoundedString& operator=(std::string_view s) {
    text_ = Cut(s, N);
    return *this;
  }
  BoundedString& operator=(const char* s) { return *this = std::string_view(s); }
  BoundedString& operator=(const std::string& s) { return *this = std::string_view(s); }

  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }

  friend bool operator==(const BoundedString& a, std::string_view b) { return a.text_ == b; }

 private:
  std::string text_;
};

// Context strings, menu entries: 20 characters. Topic and medication
// names: 35. Window titles and footers: 40. Result lines: 80.
using ContextString = BoundedString<20>;
using NameString = BoundedString<35>;
using TitleString = BoundedString<40>;
using LineString = BoundedString<80>;

}  // namespace clinavex
