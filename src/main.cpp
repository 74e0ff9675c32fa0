// Clinavex: the program entry.
#include <clocale>
#include <csignal>
#include <iostream>

#include "shell/command_line.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  // A closed pipe is a failed write that the command reports (exit 1), not
  // a silent death by signal.
  std::signal(SIGPIPE, SIG_IGN);
  return clinavex::RunCommandLine(argc, argv, std::cout, std::cerr);
}
