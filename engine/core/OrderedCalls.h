#pragma once
// Functions run in order at one point of the frame (overlays, scene layers, input listeners):
// lower order first, equal orders in the order added. A function may add or remove functions
// while they run, so a run walks a snapshot; the snapshot holds shared pointers in a buffer kept
// from run to run, so a frame copies no function and allocates nothing.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace vantage {

template <typename Fn>
class OrderedCalls {
public:
    /// Adds `fn` under the id `nextId` hands out (a counter the caller may share between lists).
    int Add(int& nextId, Fn fn, int order) {
        const int id = nextId++;
        auto at = std::upper_bound(entries_.begin(), entries_.end(), order,
                                   [](int o, const auto& e) { return o < e->order; });
        entries_.insert(at, std::make_shared<const Entry>(Entry{id, order, std::move(fn)}));
        return id;
    }
    void Remove(int id) {
        std::erase_if(entries_, [id](const auto& e) { return e->id == id; });
    }
    bool Empty() const { return entries_.empty(); }

    template <typename... Args>
    void Run(const Args&... args) {
        if (running_) {  // run again from inside a run: a snapshot of its own
            const auto snapshot = entries_;
            for (const auto& e : snapshot) e->fn(args...);
            return;
        }
        running_ = true;
        snapshot_.assign(entries_.begin(), entries_.end());
        for (const auto& e : snapshot_) e->fn(args...);
        snapshot_.clear();  // removed functions go now, not at the next run
        running_ = false;
    }

private:
    struct Entry {
        int id;
        int order;
        Fn fn;
    };
    std::vector<std::shared_ptr<const Entry>> entries_, snapshot_;
    bool running_ = false;
};

}  // namespace vantage
