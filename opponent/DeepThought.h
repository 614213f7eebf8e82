// The "Deep Thought" choice of the computer's guess: a random first guess,
// a disjoint probe on turn 2 after a poor first answer, and otherwise the
// candidate whose rating classes split the remaining candidates best.
#pragma once

#include "CandidateList.h"
#include "DigitSets.h"
#include "OneBased.h"

#include <cstdint>
#include <vector>

using ClassSizes = OneBased<std::int16_t, 13>;

// The guess for State.TurnNumber. When the game must stop during the
// scoring pass the result carries no guess and the caller drops it.
std::int16_t DeepThoughtGuess();

// The median of the non-empty rating-class sizes of g over State.Candidates
// (Bulls taken by the estimate). 7238 when every class is empty.
std::int16_t GuessScore(std::int16_t g);

// The 13 class sizes of g over State.Candidates, in slot order.
ClassSizes ClassSizesOf(std::int16_t g);

// The median of the non-zero sizes (the mean of the two middle ones,
// truncated, when their count is even), found by sorting a copy.
std::int16_t MedianClassSize(ClassSizes sizes);

// The candidates of one scoring pass laid out for speed: a contiguous copy
// of the values with their digits worked out once, so that the 13 class
// sizes of a guess come from a single walk instead of 13 walks of the list.
// The copy does not follow later changes of the list.
//
//   const ScoringTable table(State.Candidates);
//   ClassSizes sizes = table.ClassSizesOf(1023);
class ScoringTable {
public:
    explicit ScoringTable(const CandidateList& candidates);

    // Same sizes as 13 walks counting CountValueHits and EstimateBulls per
    // slot. g must have four distinct digits (every candidate has).
    ClassSizes ClassSizesOf(std::int16_t g) const;

private:
    struct Entry {
        std::int16_t value;
        PackedDigits digits;
    };

    std::vector<Entry> entries_;
};
