// What the bedside scores' tests check alike: a result or a refusal naming
// its field, and reading lines that fit a result box.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/scores/score_common.h"

namespace clinavex {

// The result, failing the test (and giving nothing) when it was refused.
template <typename Result>
std::optional<Result> Accepted(const Computed<Result>& computed) {
  if (const InputRefusal* refusal = RefusalOf(computed)) {
    ADD_FAILURE() << "refused: " << refusal->reason;
    return std::nullopt;
  }
  return std::get<Result>(computed);
}

// The refused field's key, or "" when a result was given.
template <typename Result>
std::string RefusedField(const Computed<Result>& computed) {
  const InputRefusal* refusal = RefusalOf(computed);
  return refusal ? refusal->field : "";
}

inline void ExpectReadingFits(const std::vector<std::string>& reading) {
  EXPECT_FALSE(reading.empty());
  for (const std::string& line : reading) {
    EXPECT_LE(line.size(), kReadingWidth) << line;
  }
}

}  // namespace clinavex
