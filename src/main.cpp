// Clinavex: the program entry.
#include <clocale>
#include <csignal>
#include <iostream>

#include "charts/prepared_chart_pngs.h"
#include "shell/command_line.h"
#include "shell/prepared_search_places.h"

int main(int argc, char** argv) {
  // The character set only (UTF-8 for the screen): numbers are read and
  // written with a decimal point whatever the user's locale.
  std::setlocale(LC_CTYPE, "");
  // A closed pipe is a failed write, not death by signal, so that buffered
  // output is ended in one place: a command whose reader has gone ends
  // quietly with its own exit status, any other failed write is reported.
  std::signal(SIGPIPE, SIG_IGN);
  // A file past the size limit (ulimit -f) is a failed write that the save
  // reports, its temporary file removed, not a death that leaves it.
  std::signal(SIGXFSZ, SIG_IGN);
  clinavex::InstallPreparedSearchPlaces(clinavex::ProgramSearchPlaces());
  clinavex::InstallPreparedChartPngs(clinavex::ProgramChartPngs());
  return clinavex::RunCommandLine(argc, argv, std::cout, std::cerr);
}
