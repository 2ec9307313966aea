#pragma once
// Small blocks recycled by size instead of handed back to the heap, for things that come and go
// during play (routine frames, the physics broadphase's tree nodes): once the pool has grown to
// what the game needs, making and dropping them takes nothing from the heap, so a steady frame
// allocates nothing. Blocks above kLargest bytes go to the heap as usual. The pool never shrinks.
#include <cstddef>

namespace vantage::block_pool {

inline constexpr std::size_t kLargest = 1024;

/// At least `size` bytes, aligned to 16 (never null: throws std::bad_alloc when the heap is out).
void* Allocate(std::size_t size);
/// Gives back a block from Allocate (null is ignored).
void Free(void* block) noexcept;

}  // namespace vantage::block_pool
