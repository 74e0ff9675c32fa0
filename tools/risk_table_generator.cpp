// Writes the four risk table files of the cardiac risk calculator into the
// directory given: `clinavex_risk_tables DIR` (the build target risk_tables
// rewrites data/).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/framingham.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: clinavex_risk_tables DIRECTORY\n");
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  for (const auto& file : clinavex::tools::kRiskTableFiles) {
    const std::filesystem::path path = directory / file.name;
    std::ofstream out(path, std::ios::binary);
    out << clinavex::tools::RiskTableText(file.female, file.diabetic);
    out.close();
    if (!out) {
      std::fprintf(stderr, "clinavex_risk_tables: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
