#include "CandidateList.h"

#include "NumberRecord.h"
#include "Random.h"

namespace {
// The game runs on one thread; a plain count keeps node churn cheap.
long liveNodes = 0;
}

CandidateNode::CandidateNode(std::int16_t value) : Value(value) { ++liveNodes; }

CandidateNode::~CandidateNode() { --liveNodes; }

long CandidateNode::LiveCount() { return liveNodes; }

// The default destructor of a long chain of unique_ptr would recurse once per
// node; releasing from the head keeps the stack flat.
CandidateList::~CandidateList() { ClearCandidates(*this); }

CandidateList& CandidateList::operator=(CandidateList&& other) noexcept {
    if (this != &other) {
        ClearCandidates(*this);
        head = std::move(other.head);
    }
    return *this;
}

void BuildCandidates(CandidateList& list) {
    ClearCandidates(list);
    list.head = std::make_unique<CandidateNode>(0);
    CandidateNode* open = list.head.get();
    for (std::int16_t n = 1023; n <= 9875; ++n) {
        if (HasDistinctDigits(n)) {
            open->Value = n;
            open->Next = std::make_unique<CandidateNode>(0);
            open = open->Next.get();
        }
    }
    open->Value = 9876;
}

std::int16_t CountCandidates(const CandidateList& list) {
    std::int16_t count = 0;
    for (const CandidateNode* node = list.Head(); node; node = node->Next.get()) ++count;
    return count;
}

void AppendCandidate(std::int16_t value, CandidateList& list) {
    std::unique_ptr<CandidateNode>* link = &list.head;
    while (*link) link = &(*link)->Next;
    *link = std::make_unique<CandidateNode>(value);
}

void RemoveCandidate(CandidateList& list, std::int16_t value) {
    std::unique_ptr<CandidateNode>* link = &list.head;
    while (*link && (*link)->Value != value) link = &(*link)->Next;
    if (*link) *link = std::move((*link)->Next);
}

void ClearCandidates(CandidateList& list) {
    while (list.head) list.head = std::move(list.head->Next);
}

bool ContainsCandidate(const CandidateList& list, std::int16_t value) {
    for (const CandidateNode* node = list.Head(); node; node = node->Next.get())
        if (node->Value == value) return true;
    return false;
}

std::int16_t PickRandomCandidate(const CandidateList& list) {
    const std::int16_t n = CountCandidates(list);
    if (n == 0) return 0;
    int k = Random(n);
    const CandidateNode* node = list.Head();
    while (k-- > 0) node = node->Next.get();
    return node->Value;
}
