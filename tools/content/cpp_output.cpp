// Writing generated C++ sources.
#include "tools/content/cpp_output.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace clinavex::content {

std::string CppString(std::string_view text) {
  std::string literal = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': literal += "\\\""; break;
      case '\\': literal += "\\\\"; break;
      case '\n': literal += "\\n"; break;
      case '\t': literal += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char octal[8];
          std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned>(c));
          literal += octal;
        } else {
          literal += c;
        }
    }
  }
  return literal + "\"";
}

std::string CppNumber(double value) {
  char digits[64];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  std::string text(digits, error == std::errc() ? end : digits);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

std::string GeneratedNotice(std::string_view what, std::string_view content_folder) {
  return "// " + std::string(what) + ", generated at build time from " +
         std::string(content_folder) +
         ".\n// Edit those files, not this one: the build writes it again.\n";
}

std::optional<GeneratorArguments> ParseGeneratorArguments(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp INPUT...\n", argc > 0 ? argv[0] : "generator");
    return std::nullopt;
  }
  GeneratorArguments arguments{argv[1], {}};
  for (int i = 2; i < argc; ++i) arguments.inputs.emplace_back(argv[i]);
  return arguments;
}

int Finish(const Diagnostics& diagnostics, const std::string& path, const std::string& text) {
  if (diagnostics.failed()) {
    diagnostics.Print();
    std::fprintf(stderr, "%zu error%s in the content files; %s not written\n",
                 diagnostics.errors().size(), diagnostics.errors().size() == 1 ? "" : "s",
                 path.c_str());
    return 1;
  }
  const std::string temporary = path + ".new";
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  {
    std::ofstream out(temporary, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
      std::fprintf(stderr, "%s: cannot write the file\n", temporary.c_str());
      return 1;
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::fprintf(stderr, "%s: cannot write the file: %s\n", path.c_str(), error.message().c_str());
    return 1;
  }
  return 0;
}

int GeneratorMain(int argc, char** argv,
                  const std::function<std::string(const std::vector<std::string>& inputs,
                                                  Diagnostics& diagnostics)>& generate) {
  const std::optional<GeneratorArguments> arguments = ParseGeneratorArguments(argc, argv);
  if (!arguments) return 2;
  Diagnostics diagnostics;
  const std::string source = generate(arguments->inputs, diagnostics);
  return Finish(diagnostics, arguments->output, source);
}

}  // namespace clinavex::content
