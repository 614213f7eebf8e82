// The scoring and the exact elimination as first written: 13 walks of the
// linked list per scored candidate, and a filter that builds a decimal text
// and a record per candidate and removes each ruled-out one by a search from
// the head. Kept only to measure the fast versions against and to check that
// they agree; the game never calls these.
#pragma once

#include "CandidateList.h"
#include "DeepThought.h"
#include "NumberRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Literal {

inline ClassSizes ClassSizesOf(const CandidateList& candidates, std::int16_t g) {
    static constexpr std::int16_t kBulls[13] = {0, 1, 2, 3, 0, 1, 2, 0, 1, 2, 0, 1, 0};
    static constexpr std::int16_t kHits[13] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 4};
    ClassSizes sizes;
    for (std::size_t k = 1; k <= 13; ++k) {
        std::int16_t n = 0;
        for (const std::int16_t x : candidates)
            if (CountValueHits(x, g) == kHits[k - 1] && EstimateBulls(x, g) == kBulls[k - 1]) ++n;
        sizes[k] = n;
    }
    return sizes;
}

inline std::int16_t GuessScore(const CandidateList& candidates, std::int16_t g) {
    return MedianClassSize(ClassSizesOf(candidates, g));
}

// The score of every candidate, in list order: what one scoring pass computes.
inline std::vector<std::int16_t> PassScores(const CandidateList& candidates) {
    std::vector<std::int16_t> scores;
    for (const std::int16_t v : candidates) scores.push_back(GuessScore(candidates, v));
    return scores;
}

// The exact filter's effect on the list, without its progress display.
inline void ExactFilter(CandidateList& candidates, const NumberRecord& guess, std::int16_t hits, std::int16_t bulls) {
    for (auto it = candidates.begin(); it != candidates.end();) {
        const std::int16_t v = *it++;
        const NumberRecord r = ParseNumber(std::to_string(v));
        if (CountHits(r, guess) != hits || CountBulls(r, guess) != bulls) RemoveCandidate(candidates, r.Value);
    }
}

} // namespace Literal
