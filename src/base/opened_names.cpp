// The one listener of what is opened.
#include "base/opened_names.h"

namespace clinavex {
namespace {

OpenedListener g_listener = nullptr;

}  // namespace

void NoteOpened(OpenedKind kind, std::string_view group, std::string_view name) {
  if (g_listener != nullptr && !name.empty()) g_listener(kind, group, name);
}

void InstallOpenedListener(OpenedListener listener) { g_listener = listener; }

}  // namespace clinavex
