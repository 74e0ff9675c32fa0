#include "platform/command_output.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace clinavex::platform {
namespace {

// Whether standard output is a pipe or socket with no one left to read it.
// errno may no longer say EPIPE by the time the output is flushed (the
// write that failed may have been long before), so the descriptor is asked.
bool StandardOutputReaderGone() {
  pollfd fd{STDOUT_FILENO, POLLOUT, 0};
  return ::poll(&fd, 1, 0) == 1 && (fd.revents & (POLLERR | POLLHUP)) != 0;
}

}  // namespace

int FinishCommandOutput(int code, std::ostream& out, std::ostream& err) {
  // A stream that failed before keeps the errno of that failure.
  if (out) errno = 0;
  out.flush();
  if (out) return code;
  const int reason = errno;
  if (reason == EPIPE || (&out == &std::cout && StandardOutputReaderGone())) return code;
  err << "clinavex: cannot write the output: "
      << (reason != 0 ? std::strerror(reason) : "the write failed") << '\n';
  return 1;
}

bool NoColorRequested() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

}  // namespace clinavex::platform
