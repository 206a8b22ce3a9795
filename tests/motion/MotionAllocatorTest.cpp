#include "motion/MotionAllocator.h"
#include "CountingAllocator.h"

#include <gtest/gtest.h>

namespace {

struct Thing : motion::Allocated {
    int value = 7;
};

TEST(MotionAllocator, ContainersAndObjectsGoThroughTheHookAndComeBack) {
    testsupport::CountingAllocator counting;
    {
        motion::vector<int> v(100, 1);
        motion::string s(200, 'x');
        Thing* t = new Thing;
        EXPECT_EQ(testsupport::CountingAllocator::live(), 3);
        delete t;
    }
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
    EXPECT_EQ(testsupport::CountingAllocator::allocations(), 3);
}

TEST(MotionAllocator, FailureAndOverflowThrowBadAlloc) {
    testsupport::CountingAllocator counting;
    testsupport::CountingAllocator::failAfter(0);
    EXPECT_THROW(motion::vector<int>(4), std::bad_alloc);
    testsupport::CountingAllocator::failAfter(-1);
    motion::allocator<uint64_t> a;
    EXPECT_THROW(a.allocate(static_cast<size_t>(-1) / 4), std::bad_alloc);
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

} // namespace
