// The numbers that the player's secret number may still be: a singly linked
// list held by its head link alone, one heap node per number. Every
// operation is a walk from the head; the list owns its nodes, so nothing can
// leak and a list going out of scope releases them one at a time. The node
// layout is the list's own: others read the values through its iterator.
//
//   CandidateList c;  BuildCandidates(c);          // 4536 numbers, ascending
//   RemoveCandidate(c, 1023);  CountCandidates(c);  // 4535
//   for (std::int16_t v : c) ...                    // head first
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>

struct CandidateNode;

// What a walk of RemoveCandidatesWhere does with the node it looks at.
enum class Verdict { Keep, Remove, Stop };

class CandidateList {
public:
    CandidateList();
    ~CandidateList();
    CandidateList(CandidateList&& other) noexcept;
    CandidateList& operator=(CandidateList&& other) noexcept;
    CandidateList(const CandidateList&) = delete;
    CandidateList& operator=(const CandidateList&) = delete;

    // The values, head first.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::int16_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::int16_t*;
        using reference = std::int16_t;

        Iterator() = default;
        std::int16_t operator*() const;
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        friend class CandidateList;
        explicit Iterator(const CandidateNode* node) : node_(node) {}
        const CandidateNode* node_ = nullptr;
    };

    Iterator begin() const { return Iterator(head_.get()); }
    Iterator end() const { return Iterator(); }
    bool Empty() const { return !head_; }

private:
    friend void BuildCandidates(CandidateList& list);
    friend void AppendCandidate(std::int16_t value, CandidateList& list);
    friend void RemoveCandidate(CandidateList& list, std::int16_t value);
    friend void ClearCandidates(CandidateList& list);
    friend void RemoveCandidatesWhere(CandidateList& list, const std::function<Verdict(std::int16_t)>& test);

    std::unique_ptr<CandidateNode> head_; // null is the empty list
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

// One walk from the head: test sees each value in list order and says
// whether its node stays, goes (unlinked and released at once, as
// RemoveCandidate of that value would) or whether the walk ends there,
// leaving that node and the rest as they are. The test must not change the
// list itself.
void RemoveCandidatesWhere(CandidateList& list, const std::function<Verdict(std::int16_t)>& test);

// Nodes alive in the whole program, for leak checks.
long LiveCandidateNodes();
