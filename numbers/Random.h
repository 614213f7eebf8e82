// The program's one pseudo-random generator. Seeded once per run from the
// clock (Randomize); tests seed it with a fixed value to replay a game.
#pragma once

#include <cstdint>

// Seeds the generator from the clock. Called once, at start-up.
void Randomize();

// Seeds the generator with a fixed value (tests, benchmarks, replays).
void RandSeed(std::uint64_t seed);

// A uniform integer from 0 to n - 1. Requires n >= 1.
int Random(int n);
