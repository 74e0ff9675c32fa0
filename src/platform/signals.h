// Signals that reach a full-screen program: a window resize, a request to
// end (SIGTERM, SIGHUP, SIGINT and every other signal whose default is to
// end the program), a stop and a continue after it, and the fatal ones.
// The handlers only note what happened and wake the key wait through a
// pipe; the fatal and the stop handlers put the terminal back before the
// program dies or stops. SIGXFSZ is ignored: a write past the file size
// limit fails instead.
#pragma once

#include <termios.h>

namespace clinavex::platform {

// Installs the handlers. `terminal_fd` and `saved` are what the fatal
// handler restores.
void InstallSignalHandlers(int terminal_fd, const termios& saved);
void RemoveSignalHandlers();

// The read end of the wake-up pipe, to poll beside the keyboard.
int SignalWakeFd();
// Drains the wake-up pipe.
void DrainSignalWake();

bool TakeResize();
bool TakeContinue();
// The ending signal received, or 0.
int PendingTermination();

// After the terminal is restored: ends the process by the signal that asked
// for it, so the parent sees the real cause.
[[noreturn]] void DieBySignal(int signal_number);

}  // namespace clinavex::platform
