#include "DeepThought.h"

#include "CandidateList.h"
#include "DigitSets.h"
#include "NumberRecord.h"
#include "Platform.h"
#include "ProgramState.h"
#include "Progress.h"
#include "Random.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

struct Slot {
    std::int16_t bulls, hits;
};

constexpr Slot kSlots[13] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1},
                             {0, 2}, {1, 2}, {2, 2}, {0, 3}, {1, 3}, {0, 4}};

// EstimateBulls(x, g) is the number of zero digits of |g - x| written with
// four digits; the difference of two valid numbers stays below 10000.
constexpr std::array<std::uint8_t, 10000> kZeroDigits = [] {
    std::array<std::uint8_t, 10000> zeros{};
    for (std::size_t n = 0; n < 10000; ++n)
        zeros[n] = static_cast<std::uint8_t>((n / 1000 == 0) + (n / 100 % 10 == 0) + (n / 10 % 10 == 0) +
                                             (n % 10 == 0));
    return zeros;
}();

// Every candidate scored against the list, in list order; one of the lowest
// scored is drawn. The list cannot change during the pass (a new game only
// starts once this one has unwound), so one copy of it serves the whole pass.
std::int16_t ScoringPass() {
    CandidateList best;
    std::int16_t processed = 0;
    std::int16_t lowest = 9999;
    ShowProgress();
    const std::int16_t total = CountCandidates(State.Candidates);
    const ScoringTable table(State.Candidates);
    for (const std::int16_t v : State.Candidates) {
        ++processed;
        const std::int16_t s = MedianClassSize(table.ClassSizesOf(v));
        if (GameMustStop()) return 0;
        if (processed % 10 == 0) UpdateProgress(processed, total);
        if (s < lowest) {
            lowest = s;
            ClearCandidates(best);
            AppendCandidate(v, best);
        } else if (s == lowest) {
            AppendCandidate(v, best);
        }
    }
    if (GameMustStop()) return 0;
    return PickRandomCandidate(best);
}

// A number sharing no digit with the first guess, drawn digit by digit.
std::int16_t Probe() {
    Ui().ProcessMessages();
    bool used[10] = {};
    for (auto digit : DigitsOf(State.FirstComputerGuess)) used[digit] = true;
    int d1;
    do d1 = Random(9) + 1;
    while (used[d1]);
    used[d1] = true;
    int rest[3];
    for (int& d : rest) {
        do d = Random(10);
        while (used[d]);
        used[d] = true;
    }
    return static_cast<std::int16_t>(1000 * d1 + 100 * rest[0] + 10 * rest[1] + rest[2]);
}

} // namespace

ScoringTable::ScoringTable(const CandidateList& candidates) {
    for (const std::int16_t v : candidates) entries_.push_back({v, PackedDigitsOf(v)});
}

ClassSizes ScoringTable::ClassSizesOf(std::int16_t g) const {
    const PackedDigits& guess = PackedDigitsOf(g);
    // Counted by (estimate, Hits) in one walk; the 13 slots are read off
    // afterwards, and pairs that are no class are simply never read.
    std::array<int, 25> counts{};
    for (const Entry& x : entries_) {
        const unsigned hits = PackedHits(x.digits, guess, PackedBulls(x.digits, guess));
        const int difference = g - x.value;
        const unsigned estimate = kZeroDigits[static_cast<std::size_t>(difference < 0 ? -difference : difference)];
        ++counts[estimate * 5 + hits];
    }
    ClassSizes sizes;
    for (std::size_t k = 1; k <= 13; ++k)
        sizes[k] = static_cast<std::int16_t>(counts[static_cast<std::size_t>(kSlots[k - 1].bulls * 5 + kSlots[k - 1].hits)]);
    return sizes;
}

ClassSizes ClassSizesOf(std::int16_t g) { return ScoringTable(State.Candidates).ClassSizesOf(g); }

std::int16_t GuessScore(std::int16_t g) { return MedianClassSize(ClassSizesOf(g)); }

std::int16_t MedianClassSize(ClassSizes sizes) {
    std::sort(sizes.begin(), sizes.end());
    const auto z = static_cast<std::size_t>(std::count(sizes.begin(), sizes.end(), 0));
    if (z == 13) return 7238;
    if (z % 2 == 0) return sizes[z / 2 + 7];
    return static_cast<std::int16_t>((sizes[(z + 1) / 2 + 6] + sizes[(z + 1) / 2 + 7]) / 2);
}

std::int16_t DeepThoughtGuess() {
    std::int16_t r = 0;
    if (State.TurnNumber == 1) {
        r = PickRandomCandidate(State.Candidates);
        State.FirstComputerGuess = r;
        State.PoorFirstAnswer = false;
    }
    if (State.TurnNumber > 2 || (State.TurnNumber == 2 && !State.PoorFirstAnswer)) {
        r = ScoringPass();
        if (GameMustStop()) return 0;
    }
    if (State.TurnNumber == 2 && State.PoorFirstAnswer) r = Probe();
    HideProgress();
    Ui().ProcessMessages();
    return r;
}
