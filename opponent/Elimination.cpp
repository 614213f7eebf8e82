#include "Elimination.h"

#include "CandidateList.h"
#include "NumberRecord.h"
#include "Platform.h"
#include "ProgramState.h"

#include <cmath>
#include <string>

namespace {

struct Rating {
    std::int16_t value, hits, bulls;
};

Rating Rate(std::int16_t v) {
    const NumberRecord r = ParseNumber(std::to_string(v));
    return {r.Value, CountHits(r, State.ComputerGuess), CountBulls(r, State.ComputerGuess)};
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
    auto removeWhere = [](auto ruledOut) {
        for (const CandidateNode* node = State.Candidates.Head(); node;) {
            const std::int16_t v = node->Value;
            node = node->Next.get();
            const Rating r = Rate(v);
            if (ruledOut(r.hits + r.bulls)) RemoveCandidate(State.Candidates, r.value);
        }
    };
    if (s == 4) {
        if (GameMustStop()) return;
        removeWhere([](int sum) { return sum < 4; });
    }
    if (GameMustStop()) return;
    if (s != 0) return;
    removeWhere([](int sum) { return sum > 0; });
}

void ExactFilter(std::int16_t hits, std::int16_t bulls) {
    ShowProgressLabels(true);
    Ui().Label2().SetCaption("Thinking");
    Ui().Label3().SetCaption("0%");
    Ui().ProcessMessages();

    const std::int16_t total = CountCandidates(State.Candidates);
    std::int16_t processed = 0;
    for (const CandidateNode* node = State.Candidates.Head(); node;) {
        ++processed;
        if (GameMustStop()) return;
        if (processed % 100 == 0) {
            const double percent = std::nearbyint(static_cast<double>(processed) / total * 100.0);
            Ui().Label3().SetCaption(std::to_string(static_cast<int>(percent)) + "%");
            Ui().ProcessMessages();
        }
        const std::int16_t v = node->Value;
        node = node->Next.get();
        const Rating r = Rate(v);
        if (r.hits != hits || r.bulls != bulls) RemoveCandidate(State.Candidates, r.value);
    }
    ShowProgressLabels(false);
}
