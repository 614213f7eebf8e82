#include "DeepThought.h"

#include "CandidateList.h"
#include "DigitSets.h"
#include "NumberRecord.h"
#include "Platform.h"
#include "ProgramState.h"
#include "Random.h"

#include <algorithm>
#include <array>
#include <cmath>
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
    for (int n = 0; n < 10000; ++n)
        zeros[n] = static_cast<std::uint8_t>((n / 1000 == 0) + (n / 100 % 10 == 0) + (n / 10 % 10 == 0) +
                                             (n % 10 == 0));
    return zeros;
}();

void ShowProgressLabels(bool shown) {
    for (LabelControl* label : {&Ui().Label2(), &Ui().Label3()}) {
        label->SetVisible(shown);
        label->SetEnabled(shown);
    }
}

// Every candidate scored against the list, in list order; one of the lowest
// scored is drawn. The list cannot change during the pass (a new game only
// starts once this one has unwound), so one copy of it serves the whole pass.
std::int16_t ScoringPass() {
    CandidateList best;
    std::int16_t processed = 0;
    std::int16_t lowest = 9999;
    ShowProgressLabels(true);
    Ui().Label2().SetCaption("Thinking");
    Ui().Label3().SetCaption("0%");
    Ui().ProcessMessages();
    const std::int16_t total = CountCandidates(State.Candidates);
    const ScoringTable table(State.Candidates);
    for (const CandidateNode* node = State.Candidates.Head(); node; node = node->Next.get()) {
        ++processed;
        ClassSizes sizes = table.ClassSizesOf(node->Value);
        const std::int16_t s = MedianClassSize(sizes);
        if (GameMustStop()) return 0;
        if (processed % 10 == 0) {
            const double percent = std::nearbyint(static_cast<double>(processed) / total * 100.0);
            Ui().Label3().SetCaption(std::to_string(static_cast<int>(percent)) + "%");
            Ui().ProcessMessages();
        }
        if (s < lowest) {
            lowest = s;
            ClearCandidates(best);
            AppendCandidate(node->Value, best);
        } else if (s == lowest) {
            AppendCandidate(node->Value, best);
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

ScoringTable::Entry ScoringTable::EntryOf(std::int16_t value) {
    Entry e{value, 0, 0};
    for (auto digit : DigitsOf(value)) {
        e.nibbles = static_cast<std::uint16_t>((e.nibbles << 4) | digit);
        e.digitMask = static_cast<std::uint16_t>(e.digitMask | (1u << digit));
    }
    return e;
}

ScoringTable::ScoringTable(const CandidateList& candidates) {
    for (const CandidateNode* node = candidates.Head(); node; node = node->Next.get())
        entries_.push_back(EntryOf(node->Value));
}

ClassSizes ScoringTable::ClassSizesOf(std::int16_t g) const {
    const Entry guess = EntryOf(g);
    // Counted by (estimate, Hits) in one walk; the 13 slots are read off
    // afterwards, and pairs that are no class are simply never read.
    std::array<int, 25> counts{};
    for (const Entry& x : entries_) {
        const unsigned exactBulls = ZeroNibbles(static_cast<unsigned>(x.nibbles ^ guess.nibbles));
        // With distinct digits the ordered pairs (i != j) of equal digits are
        // the shared digits less the ones in place.
        const unsigned hits = kBitCount[x.digitMask & guess.digitMask] - exactBulls;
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

std::int16_t GuessScore(std::int16_t g) {
    ClassSizes sizes = ClassSizesOf(g);
    return MedianClassSize(sizes);
}

std::int16_t MedianClassSize(ClassSizes& sizes) {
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
    ShowProgressLabels(false);
    Ui().ProcessMessages();
    return r;
}
