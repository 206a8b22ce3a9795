#include "motion/MotionAllocator.h"

#include "motion/MotionBlockPool.h"

#include <cstdlib>

void* (*MotionAlloc)(size_t size) = std::malloc;
void (*MotionFree)(void* pointer) = std::free;

void SetMotionAllocator(MotionAllocator* allocator) {
    if (!allocator)
        return;
    MotionAlloc = allocator->alloc;
    MotionFree = allocator->free;
}

namespace motion {

namespace {

// Blocks are never smaller than a pointer, so that any of them can be kept in a pool.
size_t blockSize(size_t size) {
    return size < sizeof(void*) ? sizeof(void*) : size;
}

} // namespace

void* allocateBytes(size_t size) {
    size = blockSize(size);
    if (BlockPool* pool = BlockPool::active())
        if (void* kept = pool->take(size))
            return kept;
    void* p = MotionAlloc(size);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void freeBytes(void* p, size_t size) noexcept {
    if (!p)
        return;
    if (BlockPool* pool = BlockPool::active())
        if (pool->keep(p, blockSize(size)))
            return;
    MotionFree(p);
}

} // namespace motion
