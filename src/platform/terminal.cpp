// The installed terminal and the program's end.
#include "platform/terminal.h"

#include <cstdlib>

namespace clinavex::platform {
namespace {
Terminal* g_terminal = nullptr;
bool g_unsaved_work = false;
}

Terminal& CurrentTerminal() {
  if (g_terminal == nullptr) std::abort();  // a programming error: nothing installed
  return *g_terminal;
}

void InstallTerminal(Terminal* terminal) { g_terminal = terminal; }

void EndProgram(int code) { throw ProgramEnd{code}; }

void SetUnsavedWork(bool unsaved) { g_unsaved_work = unsaved; }
bool UnsavedWork() { return g_unsaved_work; }

}  // namespace clinavex::platform
