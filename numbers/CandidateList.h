// The numbers that the player's secret number may still be: a singly linked
// list held by its head link alone, one heap node per number. Every
// operation is a walk from the head; the list owns its nodes, so nothing can
// leak and a list going out of scope releases them one at a time.
//
//   CandidateList c;  BuildCandidates(c);          // 4536 numbers, ascending
//   RemoveCandidate(c, 1023);  CountCandidates(c);  // 4535
#pragma once

#include <cstdint>
#include <memory>

struct CandidateNode {
    explicit CandidateNode(std::int16_t value);
    ~CandidateNode();
    CandidateNode(const CandidateNode&) = delete;
    CandidateNode& operator=(const CandidateNode&) = delete;

    std::int16_t Value;
    std::unique_ptr<CandidateNode> Next;

    // Nodes alive in the whole program, for leak checks.
    static long LiveCount();
};

class CandidateList {
public:
    CandidateList() = default;
    ~CandidateList();
    CandidateList(CandidateList&&) noexcept = default;
    CandidateList& operator=(CandidateList&& other) noexcept;
    CandidateList(const CandidateList&) = delete;
    CandidateList& operator=(const CandidateList&) = delete;

    const CandidateNode* Head() const { return head.get(); }
    bool Empty() const { return !head; }

    std::unique_ptr<CandidateNode> head; // null is the empty list
};

// Releases whatever the list held and fills it with every valid number,
// 1023 to 9876, ascending.
void BuildCandidates(CandidateList& list);

std::int16_t CountCandidates(const CandidateList& list);

// Adds the value behind the last node.
void AppendCandidate(std::int16_t value, CandidateList& list);

// Unlinks and releases the first node holding the value. A value that the
// list does not hold (or an empty list) leaves the list as it is.
void RemoveCandidate(CandidateList& list, std::int16_t value);

// Releases every node, first to last; the head ends null.
void ClearCandidates(CandidateList& list);

bool ContainsCandidate(const CandidateList& list, std::int16_t value);

// The value of a uniformly drawn node. An empty list gives 0, which is no
// valid number, and draws nothing from the generator.
std::int16_t PickRandomCandidate(const CandidateList& list);
