#include "Elimination.h"

#include "CandidateList.h"
#include "DigitSets.h"
#include "NumberRecord.h"
#include "ProgramState.h"
#include "Progress.h"

#include <cstdint>

namespace {

struct Rating {
    int hits, bulls;
};

// The exact rating of candidates against one guess: the digits two numbers
// share, less the Bulls, are the Hits.
class Rater {
public:
    explicit Rater(const NumberRecord& guess) : guess_(PackedDigitsOf(guess.Value)) {}

    Rating Rate(std::int16_t v) const {
        const PackedDigits& x = PackedDigitsOf(v);
        const unsigned bulls = PackedBulls(x, guess_);
        return {static_cast<int>(PackedHits(x, guess_, bulls)), static_cast<int>(bulls)};
    }

private:
    PackedDigits guess_;
};

// Removes, in one walk, every candidate whose rated Hits + Bulls the test
// rules out.
template <typename RuledOut>
void RemoveBySum(RuledOut ruledOut) {
    const Rater rater(State.ComputerGuess);
    RemoveCandidatesWhere(State.Candidates, [&](std::int16_t v) {
        const Rating r = rater.Rate(v);
        return ruledOut(r.hits + r.bulls) ? Verdict::Remove : Verdict::Keep;
    });
}

} // namespace

void BeginnerFilter(std::int16_t hits, std::int16_t bulls) {
    const int s = hits + bulls;
    if (s == 4) {
        if (GameMustStop()) return;
        RemoveBySum([](int sum) { return sum < 4; });
    }
    if (GameMustStop()) return;
    if (s != 0) return;
    RemoveBySum([](int sum) { return sum > 0; });
}

void ExactFilter(std::int16_t hits, std::int16_t bulls) {
    ShowProgress();
    // The handlers that run inside ProcessMessages never touch the list (a
    // new game waits until this one has unwound), so the walk stays valid.
    const std::int16_t total = CountCandidates(State.Candidates);
    std::int16_t processed = 0;
    bool stopped = false;
    const Rater rater(State.ComputerGuess);
    RemoveCandidatesWhere(State.Candidates, [&](std::int16_t v) {
        ++processed;
        if (GameMustStop()) {
            stopped = true;
            return Verdict::Stop;
        }
        if (processed % 100 == 0) UpdateProgress(processed, total);
        const Rating r = rater.Rate(v);
        return r.hits != hits || r.bulls != bulls ? Verdict::Remove : Verdict::Keep;
    });
    // A stopped pass leaves its labels shown.
    if (!stopped) HideProgress();
}
