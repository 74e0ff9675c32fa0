// The random number generator, seeded from the clock at start-up.
#pragma once

namespace clinavex::platform {

void SeedRandomFromClock();
void SeedRandom(unsigned seed);  // for tests
// A whole number from 0 to limit - 1 (limit > 0).
int Random(int limit);

}  // namespace clinavex::platform
