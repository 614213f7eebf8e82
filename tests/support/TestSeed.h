// Seeds of the randomized tests. Each test has a fixed seed so that a run
// replays exactly; ZEMLOK_SEED=<n> in the environment tries another one. The
// seed in use is printed, so a failure can always be replayed.
//
//   const std::uint64_t seed = TestSeed(20240611);
//   RandSeed(seed);
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>

inline std::uint64_t TestSeed(std::uint64_t fixed) {
    std::uint64_t seed = fixed;
    if (const char* text = std::getenv("ZEMLOK_SEED"); text && *text) seed = std::strtoull(text, nullptr, 0);
    std::cout << "[   seed   ] " << seed << " (replay with ZEMLOK_SEED=" << seed << ")\n";
    return seed;
}
