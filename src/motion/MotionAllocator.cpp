#include "motion/MotionAllocator.h"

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

void* allocateBytes(size_t size) {
    void* p = MotionAlloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}

} // namespace motion
