#include "CandidateList.h"

#include "NumberRecord.h"
#include "Random.h"

namespace {
// The game runs on one thread; a plain count keeps node churn cheap.
long liveNodes = 0;
} // namespace

struct CandidateNode {
    explicit CandidateNode(std::int16_t value) : Value(value) { ++liveNodes; }
    ~CandidateNode() { --liveNodes; }
    CandidateNode(const CandidateNode&) = delete;
    CandidateNode& operator=(const CandidateNode&) = delete;

    std::int16_t Value;
    std::unique_ptr<CandidateNode> Next; // null in the last node
};

long LiveCandidateNodes() { return liveNodes; }

std::int16_t CandidateList::Iterator::operator*() const { return node_->Value; }

CandidateList::Iterator& CandidateList::Iterator::operator++() {
    node_ = node_->Next.get();
    return *this;
}

CandidateList::CandidateList() = default;

// The default destructor of a long chain of unique_ptr would recurse once per
// node; releasing from the head keeps the stack flat.
CandidateList::~CandidateList() { ClearCandidates(*this); }

CandidateList::CandidateList(CandidateList&& other) noexcept : head_(std::move(other.head_)) {}

CandidateList& CandidateList::operator=(CandidateList&& other) noexcept {
    if (this != &other) {
        ClearCandidates(*this);
        head_ = std::move(other.head_);
    }
    return *this;
}

void BuildCandidates(CandidateList& list) {
    ClearCandidates(list);
    list.head_ = std::make_unique<CandidateNode>(0);
    CandidateNode* open = list.head_.get();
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
    for (auto it = list.begin(); it != list.end(); ++it) ++count;
    return count;
}

void AppendCandidate(std::int16_t value, CandidateList& list) {
    std::unique_ptr<CandidateNode>* link = &list.head_;
    while (*link) link = &(*link)->Next;
    *link = std::make_unique<CandidateNode>(value);
}

void RemoveCandidate(CandidateList& list, std::int16_t value) {
    std::unique_ptr<CandidateNode>* link = &list.head_;
    while (*link && (*link)->Value != value) link = &(*link)->Next;
    if (*link) *link = std::move((*link)->Next);
}

void ClearCandidates(CandidateList& list) {
    while (list.head_) list.head_ = std::move(list.head_->Next);
}

bool ContainsCandidate(const CandidateList& list, std::int16_t value) {
    for (std::int16_t v : list)
        if (v == value) return true;
    return false;
}

std::int16_t PickRandomCandidate(const CandidateList& list) {
    const std::int16_t n = CountCandidates(list);
    if (n == 0) return 0;
    auto it = list.begin();
    for (int k = Random(n); k > 0; --k) ++it;
    return *it;
}

void RemoveCandidatesWhere(CandidateList& list, const std::function<Verdict(std::int16_t)>& test) {
    // The link that leads to the node being looked at: unlinking there
    // leaves the walk on the next node, without a search from the head.
    for (std::unique_ptr<CandidateNode>* link = &list.head_; *link;) {
        switch (test((*link)->Value)) {
        case Verdict::Stop: return;
        case Verdict::Remove: *link = std::move((*link)->Next); break;
        case Verdict::Keep: link = &(*link)->Next; break;
        }
    }
}
