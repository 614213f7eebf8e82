/*
 * Feeds every draw from one shared engine, which either seeding routine restarts.
 */
#include "Random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937_64& Generator() {
    // Created on first use; until a seeding call, the fixed seed gives the same sequence every
    // run.
    static std::mt19937_64 generator{0x5A454D4C4F4BULL};
    return generator;
}

} // namespace

void Randomize() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Generator().seed(static_cast<std::uint64_t>(now));
}

void RandSeed(std::uint64_t seed) { Generator().seed(seed); }

int Random(int n) {
    std::uniform_int_distribution<int> draw(0, n - 1);
    return draw(Generator());
}
