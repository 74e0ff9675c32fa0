// A content generator program: `NAME OUTPUT INPUT...`. The generator it
// runs is named at compile time (CLINAVEX_GENERATOR, one of generators.h).
#include "tools/content/cpp_output.h"
#include "tools/content/generators.h"

int main(int argc, char** argv) {
  return clinavex::content::GeneratorMain(argc, argv, clinavex::content::CLINAVEX_GENERATOR);
}
