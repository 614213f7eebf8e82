#include "Elimination.h"

#include "CandidateList.h"
#include "DigitSets.h"
#include "NumberRecord.h"
#include "Platform.h"
#include "ProgramState.h"

#include <array>
#include <cstdint>
#include <cmath>
#include <memory>
#include <string>

namespace {

struct Rating {
    std::int16_t hits, bulls;
};

// The digits of every four-digit value, one a nibble, and the set of digits
// it uses, worked out once, so that a pass over thousands of candidates
// divides nothing.
struct DigitInfo {
    std::uint16_t nibbles = 0; // thousands in the top nibble
    std::uint16_t mask = 0;    // bit d set when the digit d occurs
};

constexpr std::array<DigitInfo, 10000> kDigitInfo = [] {
    std::array<DigitInfo, 10000> table{};
    for (int v = 0; v < 10000; ++v) {
        for (int d : {v / 1000, v / 100 % 10, v / 10 % 10, v % 10}) {
            table[v].nibbles = static_cast<std::uint16_t>(table[v].nibbles << 4 | d);
            table[v].mask = static_cast<std::uint16_t>(table[v].mask | 1u << d);
        }
    }
    return table;
}();

// The exact rating of candidates against one guess: the digits two numbers
// share, less the Bulls, are the Hits.
class Rater {
public:
    explicit Rater(const NumberRecord& guess) : guess_(kDigitInfo[guess.Value]) {}

    Rating Rate(std::int16_t v) const {
        const DigitInfo& x = kDigitInfo[v];
        const auto bulls = static_cast<int>(ZeroNibbles(x.nibbles ^ guess_.nibbles));
        const int shared = kBitCount[x.mask & guess_.mask];
        return {static_cast<std::int16_t>(shared - bulls), static_cast<std::int16_t>(bulls)};
    }

private:
    DigitInfo guess_;
};

// The link that leads to the node being looked at. Unlinking there releases
// that node, as RemoveCandidate of its value would (values are unique), and
// leaves the walk on the node after it, without searching from the head.
using Link = std::unique_ptr<CandidateNode>*;

void Unlink(Link link) { *link = std::move((*link)->Next); }

template <typename RuledOut>
void RemoveWhere(RuledOut ruledOut) {
    const Rater rater(State.ComputerGuess);
    for (Link link = &State.Candidates.head; *link;) {
        const Rating r = rater.Rate((*link)->Value);
        if (ruledOut(r.hits + r.bulls))
            Unlink(link);
        else
            link = &(*link)->Next;
    }
}

void ShowProgressLabels(bool shown) {
    for (LabelControl* label : {&Ui().Label2(), &Ui().Label3()}) {
        label->SetVisible(shown);
        label->SetEnabled(shown);
    }
}

} // namespace

void BeginnerFilter(std::int16_t hits, std::int16_t bulls) {
    const int s = hits + bulls;
    if (s == 4) {
        if (GameMustStop()) return;
        RemoveWhere([](int sum) { return sum < 4; });
    }
    if (GameMustStop()) return;
    if (s != 0) return;
    RemoveWhere([](int sum) { return sum > 0; });
}

void ExactFilter(std::int16_t hits, std::int16_t bulls) {
    ShowProgressLabels(true);
    Ui().Label2().SetCaption("Thinking");
    Ui().Label3().SetCaption("0%");
    Ui().ProcessMessages();

    // The handlers that run inside ProcessMessages never touch the list (a
    // new game waits until this one has unwound), so the link stays valid.
    const std::int16_t total = CountCandidates(State.Candidates);
    std::int16_t processed = 0;
    const Rater rater(State.ComputerGuess);
    for (Link link = &State.Candidates.head; *link;) {
        ++processed;
        if (GameMustStop()) return;
        if (processed % 100 == 0) {
            const double percent = std::nearbyint(static_cast<double>(processed) / total * 100.0);
            Ui().Label3().SetCaption(std::to_string(static_cast<int>(percent)) + "%");
            Ui().ProcessMessages();
        }
        const Rating r = rater.Rate((*link)->Value);
        if (r.hits != hits || r.bulls != bulls)
            Unlink(link);
        else
            link = &(*link)->Next;
    }
    ShowProgressLabels(false);
}
