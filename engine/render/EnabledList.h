#pragma once
// The components of one type that are active and enabled, in the order they were enabled.
// Components join in OnEnable and leave in OnDisable (which also runs before destruction), so
// the list never holds a dangling pointer.
#include <algorithm>
#include <vector>

namespace vantage {

template <typename T>
class EnabledList {
public:
    static const std::vector<T*>& Items() { return Storage(); }
    static void Add(T* item) {
        auto& v = Storage();
        if (std::find(v.begin(), v.end(), item) == v.end()) v.push_back(item);
    }
    static void Remove(T* item) {
        auto& v = Storage();
        v.erase(std::remove(v.begin(), v.end(), item), v.end());
    }

private:
    static std::vector<T*>& Storage() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace vantage
