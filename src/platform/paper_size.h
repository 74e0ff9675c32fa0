// The paper printed items are laid out on: A4 or US Letter, from the
// user's PAPERSIZE or, failing that, the locale's LC_PAPER (A4 where
// neither says).
#pragma once

#include <string_view>

namespace clinavex::platform {

struct PaperSize {
  std::string_view name;
  double width;   // PostScript points (1/72 inch)
  double height;
};

inline constexpr PaperSize kA4Paper{"A4", 595.28, 841.89};
inline constexpr PaperSize kLetterPaper{"Letter", 612.0, 792.0};

// PAPERSIZE ("a4", "letter", as libpaper reads it), then the locale's
// paper height: 279 mm is Letter, anything else A4.
PaperSize LocalePaper();

// The paper a PAPERSIZE value names, in any case; A4 for what is not
// "letter" (the sizes this program lays out).
PaperSize PaperNamed(std::string_view name);

}  // namespace clinavex::platform
