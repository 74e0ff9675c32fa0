// clinavex_chart_pngs FILE: writes the PNG file of every chart without a
// patient's mark as constant data, C++ source for the program, drawn and
// encoded here exactly as `chart NAME --png` would at a run. Run by the
// build; the program installs them at start.
#include <cstdio>
#include <string>
#include <string_view>

#include "charts/chart_command.h"
#include "tools/generated_source.h"

int main(int argc, char** argv) {
  using namespace clinavex;
  if (argc != 2) {
    std::fprintf(stderr, "usage: clinavex_chart_pngs FILE\n");
    return 2;
  }
  std::string arrays;
  std::string table;
  int n = 0;
  for (const std::string_view chart : ChartNames()) {
    const std::string png = UnmarkedChartPng(chart);
    if (png.empty()) {
      std::fprintf(stderr, "clinavex_chart_pngs: the PNG encoder failed\n");
      return 1;
    }
    const std::string name = "kPng" + std::to_string(n++);
    arrays += "constexpr char " + name + "[] =\n";
    arrays += ByteLiteralLines(png);
    arrays += "    ;\n\n";
    table += "    {\"" + std::string(chart) + "\", std::string_view(" + name + ", sizeof " + name + " - 1)},\n";
  }
  const std::string out =
      "// The unmarked charts' PNG files, made by clinavex_chart_pngs\n"
      "// (tools/chart_png_generator.cpp) when the program is built.\n"
      "#include \"charts/prepared_chart_pngs.h\"\n\n"
      "namespace clinavex {\nnamespace {\n\n" + arrays +
      "constexpr PreparedChartPng kPngs[] = {\n" + table + "};\n\n"
      "}  // namespace\n\n"
      "std::span<const PreparedChartPng> ProgramChartPngs() { return kPngs; }\n\n"
      "}  // namespace clinavex\n";
  return WriteGeneratedSource("clinavex_chart_pngs", argv[1], out);
}
