// The locale's paper is read through glibc's LC_PAPER items in a locale
// object of its own, so the program's own locale (numbers with a point)
// is left as it is.
#include "platform/paper_size.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace clinavex::platform {

PaperSize PaperNamed(std::string_view name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "letter" ? kLetterPaper : kA4Paper;
}

PaperSize LocalePaper() {
  if (const char* named = std::getenv("PAPERSIZE"); named != nullptr && *named != '\0') {
    return PaperNamed(named);
  }
  locale_t locale = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return kA4Paper;
  // glibc gives the number itself in place of the string pointer.
  const auto height_mm =
      static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, locale)));
  freelocale(locale);
  return height_mm == 279 ? kLetterPaper : kA4Paper;
}

}  // namespace clinavex::platform
