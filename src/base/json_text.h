// The text of a `--json` document. What the user typed goes into some
// documents as it was typed; bytes of it that are not UTF-8 (a Latin-1
// name) are written as U+FFFD, so that the document is always whole and
// valid JSON rather than an exception that ends the program.
#pragma once

#include <string>

namespace clinavex {

// `indent` as nlohmann's dump takes it: -1 for one line.
template <class Json>
std::string JsonText(const Json& document, int indent = -1) {
  return document.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace clinavex
