// The Deep Thought scoring pass and the exact elimination, each against its
// literal version: 13 list walks per scored candidate, and a filter that
// builds a text and a record per candidate and searches from the head for
// every removal. Before timing, the two versions must agree on every score
// and on every number kept.
//
//   build-h2/bench/zemlok_bench --benchmark_min_time=0.5
#include "CandidateList.h"
#include "DeepThought.h"
#include "Elimination.h"
#include "LiteralScoring.h"
#include "NumberRecord.h"
#include "ProgramState.h"
#include "QuietPlatform.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <vector>

namespace {

std::vector<std::int16_t> ValidNumbers() {
    std::vector<std::int16_t> all;
    for (std::int16_t v = 1023; v <= 9876; ++v)
        if (HasDistinctDigits(v)) all.push_back(v);
    return all;
}

int RatingIndex(const NumberRecord& a, const NumberRecord& b) { return CountBulls(a, b) * 5 + CountHits(a, b); }

CandidateList ListOf(const std::vector<std::int16_t>& values) {
    CandidateList list;
    for (auto v : values) AppendCandidate(v, list);
    return list;
}

// Turn 3 after 1023 was answered 0 Bulls 1 Hits and the probe 4567 0 Bulls
// 2 Hits: 462 candidates.
std::vector<std::int16_t> TurnThreeList() {
    std::vector<std::int16_t> list;
    const NumberRecord first = ParseNumber("1023"), probe = ParseNumber("4567");
    for (auto v : ValidNumbers()) {
        const NumberRecord x = ParseNumber(std::to_string(v));
        if (RatingIndex(x, first) == 0 * 5 + 1 && RatingIndex(x, probe) == 0 * 5 + 2) list.push_back(v);
    }
    return list;
}

// The largest list a scoring pass can meet. A pass runs on turn 2 after a
// first answer with Bulls + Hits of 3 or more (the list is one rating class
// of the first guess), or on turn 3 and later, where the list is inside the
// turn-3 list: after a poor first answer that is a class of the first guess
// cut by a class of the probe, any number sharing no digit with it. Renaming
// the digits 1 to 9 keeps every rating, so four first guesses stand for all:
// 1234, and 0 in the second, third or fourth place.
struct LargestList {
    std::vector<std::int16_t> values;
    std::int16_t firstGuess = 0, probe = 0;
    int firstAnswer = 0, probeAnswer = 0; // Bulls * 5 + Hits
};

LargestList FindLargestScoringList() {
    const std::vector<std::int16_t> all = ValidNumbers();
    std::vector<NumberRecord> records;
    for (auto v : all) records.push_back(ParseNumber(std::to_string(v)));
    LargestList best;
    std::size_t bestSize = 0;
    for (std::int16_t g : {1234, 1023, 1203, 1230}) {
        const NumberRecord first = ParseNumber(std::to_string(g));
        std::vector<int> firstRating(all.size());
        std::array<std::size_t, 25> classSize{};
        for (std::size_t i = 0; i < all.size(); ++i) {
            firstRating[i] = RatingIndex(records[i], first);
            ++classSize[static_cast<std::size_t>(firstRating[i])];
        }
        for (int a = 0; a < 25; ++a) {
            const int sum = a / 5 + a % 5;
            if (sum >= 3 && a != 20 && classSize[static_cast<std::size_t>(a)] > bestSize) {
                bestSize = classSize[static_cast<std::size_t>(a)];
                best = {{}, g, 0, a, -1};
            }
        }
        for (std::size_t p = 0; p < all.size(); ++p) {
            if (RatingIndex(records[p], first) != 0) continue; // the probe shares no digit
            std::array<std::array<std::size_t, 25>, 25> joint{};
            for (std::size_t i = 0; i < all.size(); ++i)
                ++joint[static_cast<std::size_t>(firstRating[i])][static_cast<std::size_t>(RatingIndex(records[i], records[p]))];
            for (int a = 0; a < 25; ++a) {
                if (a / 5 + a % 5 >= 3) continue;
                for (int b = 0; b < 25; ++b)
                    if (b != 20 && joint[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] > bestSize) {
                        bestSize = joint[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
                        best = {{}, g, all[p], a, b};
                    }
            }
        }
    }
    const NumberRecord first = ParseNumber(std::to_string(best.firstGuess));
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (RatingIndex(records[i], first) != best.firstAnswer) continue;
        if (best.probe != 0 && RatingIndex(records[i], ParseNumber(std::to_string(best.probe))) != best.probeAnswer)
            continue;
        best.values.push_back(all[i]);
    }
    return best;
}

const LargestList& Largest() {
    static const LargestList largest = [] {
        LargestList l = FindLargestScoringList();
        std::printf("Largest list a scoring pass can meet: %zu candidates (first guess %d answered %d Bulls %d Hits",
                    l.values.size(), l.firstGuess, l.firstAnswer / 5, l.firstAnswer % 5);
        if (l.probe) std::printf(", probe %d answered %d Bulls %d Hits", l.probe, l.probeAnswer / 5, l.probeAnswer % 5);
        std::printf(")\n");
        return l;
    }();
    return largest;
}

std::vector<std::int16_t> FastPassScores(const CandidateList& list) {
    const ScoringTable table(list);
    std::vector<std::int16_t> scores;
    for (const std::int16_t v : list) scores.push_back(MedianClassSize(table.ClassSizesOf(v)));
    return scores;
}

bool PassesAgree(benchmark::State& state, const CandidateList& list) {
    if (FastPassScores(list) == Literal::PassScores(list)) return true;
    state.SkipWithError("the fast scoring pass disagrees with the literal one");
    return false;
}

void ScoringPass(benchmark::State& state, const std::vector<std::int16_t>& values, bool fast) {
    const CandidateList list = ListOf(values);
    if (!PassesAgree(state, list)) return;
    for (auto _ : state) benchmark::DoNotOptimize(fast ? FastPassScores(list) : Literal::PassScores(list));
    state.counters["candidates"] = static_cast<double>(values.size());
}

void BM_ScoringPass462_Literal(benchmark::State& s) { ScoringPass(s, TurnThreeList(), false); }
void BM_ScoringPass462_Fast(benchmark::State& s) { ScoringPass(s, TurnThreeList(), true); }
void BM_ScoringPassLargest_Literal(benchmark::State& s) { ScoringPass(s, Largest().values, false); }
void BM_ScoringPassLargest_Fast(benchmark::State& s) { ScoringPass(s, Largest().values, true); }

// The whole Deep Thought choice on turn 3 as the game runs it, window calls
// and the draw among the best included.
void BM_DeepThoughtGuess462(benchmark::State& state) {
    QuietPlatform platform;
    State.Candidates = ListOf(TurnThreeList());
    State.TurnNumber = 3;
    for (auto _ : state) benchmark::DoNotOptimize(DeepThoughtGuess());
    ClearCandidates(State.Candidates);
}

// ExactFilter on the 4535 candidates left after the first guess 1023.
void ExactFilterPass(benchmark::State& state, bool fast) {
    const auto hits = static_cast<std::int16_t>(state.range(0));
    const auto bulls = static_cast<std::int16_t>(state.range(1));
    QuietPlatform platform;
    State.ComputerGuess = ParseNumber("1023");
    auto fresh = [](CandidateList& list) {
        BuildCandidates(list);
        RemoveCandidate(list, 1023);
    };
    {
        CandidateList literal;
        fresh(literal);
        fresh(State.Candidates);
        Literal::ExactFilter(literal, State.ComputerGuess, hits, bulls);
        ExactFilter(hits, bulls);
        std::vector<std::int16_t> a, b;
        a.assign(literal.begin(), literal.end());
        b.assign(State.Candidates.begin(), State.Candidates.end());
        if (a != b) return state.SkipWithError("the fast filter keeps other numbers than the literal one");
    }
    CandidateList list;
    for (auto _ : state) {
        state.PauseTiming();
        fresh(fast ? State.Candidates : list);
        state.ResumeTiming();
        if (fast)
            ExactFilter(hits, bulls);
        else
            Literal::ExactFilter(list, State.ComputerGuess, hits, bulls);
    }
    ClearCandidates(State.Candidates);
}

void BM_ExactFilter4535_Literal(benchmark::State& s) { ExactFilterPass(s, false); }
void BM_ExactFilter4535_Fast(benchmark::State& s) { ExactFilterPass(s, true); }

} // namespace

BENCHMARK(BM_ScoringPass462_Literal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoringPass462_Fast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoringPassLargest_Literal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoringPassLargest_Fast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepThoughtGuess462)->Unit(benchmark::kMillisecond);
// Answers as (Hits, Bulls): 0 Bulls 0 Hits keeps 360, 1 Bulls 0 Hits 480,
// 0 Bulls 1 Hits 1320.
BENCHMARK(BM_ExactFilter4535_Literal)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactFilter4535_Fast)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Unit(benchmark::kMillisecond);
