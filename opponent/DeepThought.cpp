#include "DeepThought.h"

#include "CandidateList.h"
#include "NumberRecord.h"
#include "Platform.h"
#include "ProgramState.h"
#include "Random.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct Slot {
    std::int16_t bulls, hits;
};

constexpr Slot kSlots[13] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1},
                             {0, 2}, {1, 2}, {2, 2}, {0, 3}, {1, 3}, {0, 4}};

void ShowProgressLabels(bool shown) {
    for (LabelControl* label : {&Ui().Label2(), &Ui().Label3()}) {
        label->SetVisible(shown);
        label->SetEnabled(shown);
    }
}

std::int16_t ScoringPass() {
    CandidateList best;
    std::int16_t processed = 0;
    std::int16_t lowest = 9999;
    ShowProgressLabels(true);
    Ui().Label2().SetCaption("Thinking");
    Ui().Label3().SetCaption("0%");
    Ui().ProcessMessages();
    const std::int16_t total = CountCandidates(State.Candidates);
    for (const CandidateNode* node = State.Candidates.Head(); node; node = node->Next.get()) {
        ++processed;
        const std::int16_t s = GuessScore(node->Value);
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

ClassSizes ClassSizesOf(std::int16_t g) {
    ClassSizes sizes;
    for (std::size_t k = 1; k <= 13; ++k) {
        const Slot slot = kSlots[k - 1];
        std::int16_t n = 0;
        for (const CandidateNode* node = State.Candidates.Head(); node; node = node->Next.get())
            if (CountValueHits(node->Value, g) == slot.hits && EstimateBulls(node->Value, g) == slot.bulls) ++n;
        sizes[k] = n;
    }
    return sizes;
}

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
