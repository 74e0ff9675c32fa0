// The interaction tables: the clinically significant interactions between
// pairs of medications, keyed by the canonical names the drug name
// dictionary gives. Each table is a list of key groups in a fixed order;
// each group holds the entries stored under one key drug (drug A), each
// entry a partner test on drug B, an effect message and its rating (the
// severity, what to do, and the label section or guideline behind it). A
// few entries also look at the names as the user typed them. One evaluator
// walks a table and returns the entries that hold; the line-list
// procedures append one interaction for each.
//
// `clinavex interactions --table` lists every entry with its rating, so the
// ratings read as one table for review.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/bounded_string.h"
#include "pharm/rules/mechanism_rules.h"

namespace clinavex {

// Which name of a drug a test looks at, and how.
enum class NameField : std::uint8_t { kCanonical, kTyped };
enum class NameComparison : std::uint8_t { kIs, kContains };

struct NameTest {
  NameField field;
  NameComparison match;
  std::string_view text;
};

// An effect message: at most 70 characters of the PC character set, built
// at compile time so that an overlong text does not compile.
class MessageText {
 public:
  static constexpr std::size_t kMax = 70;

  template <std::size_t N>
  consteval MessageText(const char (&text)[N]) {  // NOLINT: a literal is a message
    Append(static_cast<const char*>(text));
  }

  // A message joined from literals and single PC bytes (arrows, beta).
  template <typename... Parts>
  static consteval MessageText Join(const Parts&... parts) {
    MessageText message;
    (message.Append(parts), ...);
    return message;
  }

  constexpr std::string_view view() const { return {chars_.data(), size_}; }

 private:
  consteval MessageText() = default;
  consteval void Append(const char* text) {
    while (*text != '\0') Append(*text++);
  }
  consteval void Append(char c) {
    if (size_ == kMax) MessageLongerThan70Characters();
    chars_[size_++] = c;
  }
  // Never defined: reaching it during constant evaluation stops the build.
  static void MessageLongerThan70Characters();

  std::array<char, kMax> chars_{};
  std::size_t size_ = 0;
};

// How severe an entry is, what the prescriber does about it, and where the
// fact comes from: a US label section or a named guideline. An empty source
// stands for the older tables' own sources (the F5 bibliography).
struct EntryRating {
  Severity severity;
  std::string_view management;
  std::string_view source;
};

// The source an entry names, or the older tables' own.
constexpr std::string_view OlderEntrySource(const EntryRating& rating) {
  return rating.source.empty() ? kOlderTablesSource : rating.source;
}

// An effect message with its rating.
struct RatedText {
  MessageText message;
  EntryRating rating;
};

// The typed-name condition on drug A that some entries add to the key.
struct TypedAs {
  std::vector<NameTest> tests;
};

// Drug B names that an entry leaves out although its partner test holds
// (nafcillin and dicloxacillin among the penicillins).
struct Unless {
  std::vector<NameTest> tests;
};

struct InteractionEntry {
  InteractionEntry(std::vector<NameTest> partner_tests, RatedText text)
      : partner(std::move(partner_tests)), message(text.message), rating(text.rating) {}
  InteractionEntry(TypedAs typed, std::vector<NameTest> partner_tests, RatedText text)
      : typed_as(std::move(typed.tests)), partner(std::move(partner_tests)),
        message(text.message), rating(text.rating) {}
  InteractionEntry(std::vector<NameTest> partner_tests, Unless unless, RatedText text)
      : partner(std::move(partner_tests)), partner_unless(std::move(unless.tests)),
        message(text.message), rating(text.rating) {}

  std::vector<NameTest> typed_as;        // drug A as typed, any of them; empty: no condition
  std::vector<NameTest> partner;         // drug B, any of them
  std::vector<NameTest> partner_unless;  // drug B, none of them
  MessageText message;
  EntryRating rating;
};

struct InteractionGroup {
  std::vector<NameTest> key;  // drug A's canonical name, any of them
  std::vector<InteractionEntry> entries;
};

using InteractionTable = std::vector<InteractionGroup>;

// Key drugs from the ACE inhibitors to "CYCLOSPORINE".
const InteractionTable& InteractionTableAtoC();
// Key drugs from "A DIGITALIS GLYCOSIDE" to "ZIDOVUDINE".
const InteractionTable& InteractionTableDtoZ();

// The groups of `table` whose key holds for drug A (as typed, canonical),
// in table order: a list's medications are looked up once each.
std::vector<const InteractionGroup*> KeyGroups(const InteractionTable& table, std::string_view name_a,
                                               std::string_view canonical_a);
// The entries of those groups that hold for drug A followed by drug B,
// appended to `matches` in table order.
void MatchKeyGroups(std::span<const InteractionGroup* const> groups, std::string_view name_a,
                    std::string_view canonical_a, std::string_view name_b, std::string_view canonical_b,
                    std::vector<const InteractionEntry*>& matches);

// The entries of `table` that hold for drug A (as typed, canonical)
// followed by drug B, each name cut to 35 characters, in table order.
std::vector<const InteractionEntry*> MatchInteractionTable(const InteractionTable& table,
                                                           std::string_view name_a,
                                                           std::string_view canonical_a,
                                                           std::string_view name_b,
                                                           std::string_view canonical_b);

// The entries that hold for one pair of medications, in the checker's four
// calls: the first table with drug 1 first, then drug 2 first, then the
// second table the same way.
std::vector<const InteractionEntry*> MatchInteractionPair(std::string_view name_1,
                                                          std::string_view canonical_1,
                                                          std::string_view name_2,
                                                          std::string_view canonical_2);

// Every entry of `table` that holds, as MatchInteractionTable finds them,
// appended to the line list as one interaction each.
void EvaluateInteractionTable(const InteractionTable& table, std::string_view name_a,
                              std::string_view canonical_a, std::string_view name_b,
                              std::string_view canonical_b);

void InteractionsAtoC(std::string_view name_a, std::string_view canonical_a,
                      std::string_view name_b, std::string_view canonical_b);
void InteractionsDtoZ(std::string_view name_a, std::string_view canonical_a,
                      std::string_view name_b, std::string_view canonical_b);

// Every pair of the entered medications through both tables in both orders:
// pairs (1, 2), (1, 3) ... (2, 3) ...; for each pair the first table with
// i first, then j first, then the second table the same way. `names` and
// `canonicals` hold the recognised entries, in entry order.
void RunInteractionPairs(std::span<const NameString> names, std::span<const NameString> canonicals);

// The words the two table files are written in.
namespace interaction_terms {

constexpr NameTest Is(std::string_view text) {
  return {NameField::kCanonical, NameComparison::kIs, text};
}
constexpr NameTest Contains(std::string_view text) {
  return {NameField::kCanonical, NameComparison::kContains, text};
}
constexpr NameTest TypedIs(std::string_view text) {
  return {NameField::kTyped, NameComparison::kIs, text};
}
constexpr NameTest TypedContains(std::string_view text) {
  return {NameField::kTyped, NameComparison::kContains, text};
}
inline TypedAs IfTypedAs(std::vector<NameTest> tests) { return TypedAs{std::move(tests)}; }
inline Unless UnlessIt(std::vector<NameTest> tests) { return Unless{std::move(tests)}; }

// The ratings: what to do, and the label section or guideline behind it.
constexpr EntryRating Contraindicated(std::string_view management, std::string_view source = {}) {
  return {Severity::kContraindicated, management, source};
}
constexpr EntryRating Major(std::string_view management, std::string_view source = {}) {
  return {Severity::kMajor, management, source};
}
constexpr EntryRating Moderate(std::string_view management, std::string_view source = {}) {
  return {Severity::kModerate, management, source};
}
constexpr EntryRating Minor(std::string_view management, std::string_view source = {}) {
  return {Severity::kMinor, management, source};
}

}  // namespace interaction_terms

}  // namespace clinavex
