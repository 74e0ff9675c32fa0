// Signal handlers of the real terminal. Everything they touch is
// async-signal-safe: flags, write(2), tcsetattr(3), tcgetpgrp(3),
// sigaction(2), sigprocmask(2) and raise(3).
#include "platform/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace clinavex::platform {
namespace {

volatile std::sig_atomic_t g_resize = 0;
volatile std::sig_atomic_t g_continue = 0;
volatile std::sig_atomic_t g_termination = 0;
int g_pipe[2] = {-1, -1};
int g_terminal_fd = -1;
termios g_saved{};

// Every signal whose default ends the program is caught, so that none
// leaves the terminal raw: those that ask it to end end it in order (the
// terminal given back at the next key wait), those of a fault or an
// exhausted limit put the terminal back at once and die.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                                  SIGVTALRM, SIGPROF, SIGIO,
#ifdef SIGPWR
                                  SIGPWR,
#endif
#ifdef SIGSTKFLT
                                  SIGSTKFLT,
#endif
};
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGXCPU, SIGSYS, SIGTRAP};
// The stops (a kill -TSTP from outside, or a read or a write from the
// background); Ctrl-Z is a key in raw mode and sends none of them.
constexpr int kStopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

void Wake() {
  if (g_pipe[1] >= 0) {
    const char byte = 0;
    [[maybe_unused]] ssize_t ignored = write(g_pipe[1], &byte, 1);
  }
}

void OnResize(int) { g_resize = 1; Wake(); }
void OnContinue(int) { g_continue = 1; Wake(); }
void OnEnding(int signal_number) { g_termination = signal_number; Wake(); }

// Leaves the alternate screen, shows the cursor, resets colours, and puts
// the saved terminal modes back.
void GiveTerminalBack() {
  static const char kReset[] = "\033[0m\033[?25h\033[?1049l\r\n";
  if (g_terminal_fd >= 0) {
    [[maybe_unused]] ssize_t ignored = write(g_terminal_fd, kReset, sizeof kReset - 1);
    tcsetattr(g_terminal_fd, TCSANOW, &g_saved);
  }
}

// Gives the terminal back, then lets the signal do what it does.
void OnFatal(int signal_number) {
  GiveTerminalBack();
  std::signal(signal_number, SIG_DFL);
  raise(signal_number);
}

void Handle(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

// A stop: the terminal given back first (only while the program owns it,
// the foreground job: from the background another job has it), then the
// stop itself by the signal's own default, which the kernel skips for a
// program no shell could continue. Once continued, the handler is put back
// and the continue noted, so the next key wait takes the terminal again.
void OnStop(int signal_number) {
  const int saved_errno = errno;
  if (g_terminal_fd >= 0 && tcgetpgrp(g_terminal_fd) == getpgrp()) GiveTerminalBack();
  std::signal(signal_number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal_number);
  Handle(signal_number, OnStop);
  g_continue = 1;
  Wake();
  errno = saved_errno;
}

}  // namespace

void InstallSignalHandlers(int terminal_fd, const termios& saved) {
  g_terminal_fd = terminal_fd;
  g_saved = saved;
  if (g_pipe[0] < 0 && pipe(g_pipe) == 0) {
    for (int fd : g_pipe) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  Handle(SIGWINCH, OnResize);
  Handle(SIGCONT, OnContinue);
  for (int s : kEndingSignals) Handle(s, OnEnding);
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) Handle(s, OnEnding);  // the real-time ones end it too
  for (int s : kFatalSignals) Handle(s, OnFatal);
  for (int s : kStopSignals) Handle(s, OnStop);
  std::signal(SIGPIPE, SIG_IGN);
  // A file larger than the limit is a failed write (EFBIG) that the save
  // reports, removing its temporary file, not a death on the spot.
  std::signal(SIGXFSZ, SIG_IGN);
}

void RemoveSignalHandlers() {
  std::signal(SIGWINCH, SIG_DFL);
  std::signal(SIGCONT, SIG_DFL);
  for (int s : kEndingSignals) std::signal(s, SIG_DFL);
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) std::signal(s, SIG_DFL);
  for (int s : kFatalSignals) std::signal(s, SIG_DFL);
  for (int s : kStopSignals) std::signal(s, SIG_DFL);
  g_terminal_fd = -1;
}

int SignalWakeFd() { return g_pipe[0]; }

void DrainSignalWake() {
  char buffer[64];
  while (g_pipe[0] >= 0 && read(g_pipe[0], buffer, sizeof buffer) > 0) {
  }
}

bool TakeResize() {
  const bool was = g_resize != 0;
  g_resize = 0;
  return was;
}

bool TakeContinue() {
  const bool was = g_continue != 0;
  g_continue = 0;
  return was;
}

int PendingTermination() { return g_termination; }

void DieBySignal(int signal_number) {
  std::signal(signal_number, SIG_DFL);
  raise(signal_number);
  _exit(128 + signal_number);
}

}  // namespace clinavex::platform
