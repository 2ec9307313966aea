// Bullet's allocations through the block pool. Installed before the first physics world is made
// and never taken out, so every block Bullet frees is one the pool made.
#include <LinearMath/btAlignedAllocator.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/BlockPool.h"
#include "engine/physics/PhysicsImpl.h"

namespace vantage::physics_detail {

namespace {

void* AllocateAligned(size_t size, int alignment) {
    if (alignment > 16) {  // Bullet asks for 16 at most, which is what the pool gives
        std::fprintf(stderr, "physics: Bullet asked for memory aligned to %d\n", alignment);
        std::abort();
    }
    return block_pool::Allocate(size);  // out of memory ends the program, as Bullet's own would
}

void FreeAligned(void* block) { block_pool::Free(block); }

}  // namespace

PooledBulletMemory::PooledBulletMemory() {
    static const bool installed = [] {
        btAlignedAllocSetCustomAligned(AllocateAligned, FreeAligned);
        return true;
    }();
    (void)installed;
}

}  // namespace vantage::physics_detail
