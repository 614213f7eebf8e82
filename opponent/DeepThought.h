// The "Deep Thought" choice of the computer's guess: a random first guess,
// a disjoint probe on turn 2 after a poor first answer, and otherwise the
// candidate whose rating classes split the remaining candidates best.
#pragma once

#include "OneBased.h"

#include <cstdint>

using ClassSizes = OneBased<std::int16_t, 13>;

// The guess for State.TurnNumber. When the game must stop during the
// scoring pass the result carries no guess and the caller drops it.
std::int16_t DeepThoughtGuess();

// The median of the non-empty rating-class sizes of g over State.Candidates
// (Bulls taken by the estimate). 7238 when every class is empty.
std::int16_t GuessScore(std::int16_t g);

// The 13 class sizes of g over State.Candidates, in slot order.
ClassSizes ClassSizesOf(std::int16_t g);

// Sorts sizes in place and returns the median of its non-zero entries
// (the mean of the two middle ones, truncated, when their count is even).
std::int16_t MedianClassSize(ClassSizes& sizes);
