#include "Elimination.h"

#include "CandidateList.h"
#include "NumberRecord.h"
#include "Platform.h"
#include "ProgramState.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

struct Rating {
    std::int16_t hits, bulls;
};

// The exact rating of a candidate against the guess. The record carries the
// digits that ParseNumber would give for the value's decimal text; the
// rating reads nothing else, so the text is not built.
Rating Rate(std::int16_t v) {
    NumberRecord r;
    r.Value = v;
    r.Digits = DigitsOf(v);
    return {CountHits(r, State.ComputerGuess), CountBulls(r, State.ComputerGuess)};
}

// The link that leads to the node being looked at. Unlinking there releases
// that node, as RemoveCandidate of its value would (values are unique), and
// leaves the walk on the node after it, without searching from the head.
using Link = std::unique_ptr<CandidateNode>*;

void Unlink(Link link) { *link = std::move((*link)->Next); }

template <typename RuledOut>
void RemoveWhere(RuledOut ruledOut) {
    for (Link link = &State.Candidates.head; *link;) {
        const Rating r = Rate((*link)->Value);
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
    for (Link link = &State.Candidates.head; *link;) {
        ++processed;
        if (GameMustStop()) return;
        if (processed % 100 == 0) {
            const double percent = std::nearbyint(static_cast<double>(processed) / total * 100.0);
            Ui().Label3().SetCaption(std::to_string(static_cast<int>(percent)) + "%");
            Ui().ProcessMessages();
        }
        const Rating r = Rate((*link)->Value);
        if (r.hits != hits || r.bulls != bulls)
            Unlink(link);
        else
            link = &(*link)->Next;
    }
    ShowProgressLabels(false);
}
