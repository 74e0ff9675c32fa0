// Clinavex: the program entry.
#include <clocale>
#include <iostream>

#include "shell/command_line.h"

int main(int argc, char** argv) {
  // The character set only (UTF-8 for the screen): numbers are read and
  // written with a decimal point whatever the user's locale.
  std::setlocale(LC_CTYPE, "");
  return clinavex::RunCommandLine(argc, argv, std::cout, std::cerr);
}
