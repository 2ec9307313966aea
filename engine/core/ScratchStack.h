#pragma once
// Working lists for code that may run again inside itself (a handler it calls can call it once
// more): each depth of nesting takes a list of its own, and every list is kept for the next call,
// so a steady frame reuses what earlier frames grew instead of allocating.
//
//   auto subtree = subtrees_.Take();   // empty
//   subtree->push_back(...);
#include <cstddef>
#include <memory>
#include <vector>

namespace vantage {

template <typename List>
class ScratchStack {
public:
    class Lease {
    public:
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { --stack_.depth_; }
        List& operator*() const { return list_; }
        List* operator->() const { return &list_; }

    private:
        friend class ScratchStack;
        Lease(ScratchStack& stack, List& list) : stack_(stack), list_(list) {}
        ScratchStack& stack_;
        List& list_;
    };

    /// The empty list of the next depth, until the lease ends.
    Lease Take() {
        if (depth_ == lists_.size()) lists_.push_back(std::make_unique<List>());
        List& list = *lists_[depth_++];
        list.clear();
        return Lease(*this, list);
    }

private:
    std::vector<std::unique_ptr<List>> lists_;
    std::size_t depth_ = 0;
};

}  // namespace vantage
