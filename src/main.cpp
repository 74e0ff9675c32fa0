// Clinavex: the program entry.
#include <clocale>
#include <iostream>

#include "shell/command_line.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  return clinavex::RunCommandLine(argc, argv, std::cout, std::cerr);
}
