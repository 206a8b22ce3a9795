/*
 * Swaps the runtime's allocation pair for a malloc-backed one that counts blocks. The counters and
 * the saved pair are file-wide, so one object may live at a time: a second would save the counting
 * pair as the previous one.
 */
#include "CountingAllocator.h"

#include "motion/MotionAllocator.h"

#include <cstdlib>

namespace testsupport {
namespace {

int64_t gLive = 0;
int64_t gAllocations = 0;
// With 2, two requests succeed and count down to 0; from then on requests return null until the
// value is set again.
int64_t gFailAfter = -1;
MotionAllocator gPrevious{nullptr, nullptr};

void* countingAlloc(size_t size) {
    if (gFailAfter == 0)
        return nullptr;
    if (gFailAfter > 0)
        --gFailAfter;
    void* p = std::malloc(size);
    if (p) {
        ++gLive;
        ++gAllocations;
    }
    return p;
}

void countingFree(void* p) {
    if (!p)
        return;
    --gLive;
    std::free(p);
}

} // namespace

CountingAllocator::CountingAllocator() {
    gPrevious = {MotionAlloc, MotionFree};
    gLive = 0;
    gAllocations = 0;
    gFailAfter = -1;
    MotionAllocator pair{countingAlloc, countingFree};
    SetMotionAllocator(&pair);
}

CountingAllocator::~CountingAllocator() { SetMotionAllocator(&gPrevious); }

int64_t CountingAllocator::live() { return gLive; }
int64_t CountingAllocator::allocations() { return gAllocations; }
void CountingAllocator::resetCounts() { gAllocations = 0; }
void CountingAllocator::failAfter(int64_t n) { gFailAfter = n; }

} // namespace testsupport
