// The installed terminal and the program's end.
#include "platform/terminal.h"

#include <cstdlib>

namespace clinavex::platform {
namespace {
Terminal* g_terminal = nullptr;
}

Terminal& CurrentTerminal() {
  if (g_terminal == nullptr) std::abort();  // a programming error: nothing installed
  return *g_terminal;
}

void InstallTerminal(Terminal* terminal) { g_terminal = terminal; }

void EndProgram(int code) { throw ProgramEnd{code}; }

}  // namespace clinavex::platform
