// The TOML parser's compiled part, once for every content generator.
#define TOML_IMPLEMENTATION
#include <toml++/toml.h>
