#include "engine/core/BlockPool.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>

namespace vantage::block_pool {

namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = kLargest / kStep;
constexpr uint32_t kMagic = 0x706f6f6cu;
constexpr int32_t kFromHeap = -1;

// Sits in front of every block; 16 bytes, so the block after it keeps malloc's alignment.
struct alignas(16) Header {
    uint32_t magic;
    int32_t sizeClass;  // kFromHeap for blocks above kLargest
};

struct FreeBlock {
    FreeBlock* next;
};

// Blocks may be made on one thread and dropped on another (a worker's routine): one lock.
std::mutex lock;
FreeBlock* spare[kClasses] = {};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;  // the address sanitizer sees every use after free
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif
#else
constexpr bool kRecycle = true;
#endif

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t sizeClass = !kRecycle ? kClasses : size == 0 ? 0 : (size - 1) / kStep;
    if (sizeClass < kClasses) {
        std::lock_guard<std::mutex> hold(lock);
        if (FreeBlock* b = spare[sizeClass]) {
            spare[sizeClass] = b->next;
            return b;
        }
    }
    const std::size_t bytes = sizeClass < kClasses ? (sizeClass + 1) * kStep : size;
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + bytes));
    if (!header) throw std::bad_alloc();
    header->magic = kMagic;
    header->sizeClass = sizeClass < kClasses ? int32_t(sizeClass) : kFromHeap;
    return header + 1;
}

void Free(void* block) noexcept {
    if (!block) return;
    Header* header = static_cast<Header*>(block) - 1;
    if (header->magic != kMagic) {
        // Not one of ours: a block made before the pool was put in place, or a stray pointer.
        std::fputs("block_pool: a block that the pool did not make was given back\n", stderr);
        std::abort();
    }
    if (header->sizeClass == kFromHeap) {
        header->magic = 0;
        std::free(header);
        return;
    }
    std::lock_guard<std::mutex> hold(lock);
    auto* b = static_cast<FreeBlock*>(block);
    b->next = spare[header->sizeClass];
    spare[header->sizeClass] = b;
}

}  // namespace vantage::block_pool
