#pragma once
// Installs a counting allocation pair into the runtime's hook for the life of the object,
// so a test can prove that teardown returns every allocation.

#include <cstddef>
#include <cstdint>

namespace testsupport {

class CountingAllocator {
public:
    CountingAllocator();
    ~CountingAllocator();
    CountingAllocator(const CountingAllocator&) = delete;
    CountingAllocator& operator=(const CountingAllocator&) = delete;

    // Blocks still held.
    static int64_t live();
    // Allocations made since construction (or the last reset).
    static int64_t allocations();
    static void resetCounts();
    // Makes every allocation after the next n fail (returns null); -1 turns it off.
    static void failAfter(int64_t n);
};

} // namespace testsupport
