#pragma once
// A stable sort for short lists (cameras, canvases) that works in place: std::stable_sort takes
// a heap buffer each call, which a frame should not.
#include <utility>

namespace vantage {

template <typename It, typename Less>
void SmallStableSort(It first, It last, Less less) {
    if (first == last) return;
    for (It i = first + 1; i != last; ++i)
        for (It j = i; j != first && less(*j, *(j - 1)); --j) std::swap(*j, *(j - 1));
}

}  // namespace vantage
