#include "platform/random.h"

#include <chrono>
#include <random>

namespace clinavex::platform {
namespace {
std::mt19937 g_generator{1};
}

void SeedRandomFromClock() {
  SeedRandom(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void SeedRandom(unsigned seed) { g_generator.seed(seed); }

int Random(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(g_generator); }

}  // namespace clinavex::platform
