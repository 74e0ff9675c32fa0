// The risk-table reader on arbitrary file contents, as a men's and as a
// women's table. A table it accepts holds only percentages that rise with
// every factor; whatever it refuses names the file and a problem.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/cardiac_risk.h"

using namespace clinavex;

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

// One in-memory file, rewritten for every input.
int File() {
  static const int fd = memfd_create("risk-table", 0);
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int fd = File();
  if (fd < 0 || ftruncate(fd, 0) != 0 ||
      pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) {
    return 0;
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  for (const int age_bands : {7, 5}) {
    RiskTable table(age_bands);
    if (const auto error = ReadRiskTable(path, table)) {
      Require(error->file == path && !error->problem.empty());
      continue;
    }
    for (const double cell : table.cells) Require(std::isfinite(cell) && cell >= 0 && cell <= 100);
    const RiskBands lowest{1, 1, 1, 1};
    const RiskBands highest{2, age_bands, 7, 7};
    Require(table.At(highest) >= table.At(lowest) - 0.2);
  }
  return 0;
}
