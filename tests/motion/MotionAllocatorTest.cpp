/*
 * Counts what the motion allocator takes from its hook and gives back, first for containers and
 * objects, then on failure, then with a block pool open. Each test installs a CountingAllocator
 * before allocating and ends by expecting no live block. The pool test depends on nesting: a Scope
 * makes its pool the active one until it ends, and blocks the pool has kept return to the hook
 * when the pool is destroyed.
 */
#include "motion/MotionAllocator.h"
#include "CountingAllocator.h"
#include "motion/MotionBlockPool.h"

#include <gtest/gtest.h>

namespace {

struct Thing : motion::Allocated {
    int value = 7;
};

TEST(MotionAllocator, ContainersAndObjectsGoThroughTheHookAndComeBack) {
    testsupport::CountingAllocator counting;
    {
        motion::vector<int> v(100, 1);
        // 200 characters are too many for a string's inner buffer, so the string has to allocate.
        // With the vector and the Thing that makes three blocks.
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
    // Turns the forced failure off again, so that the next throw comes from the request itself:
    // this many 8-byte elements need about twice the bytes a size_t can express.
    testsupport::CountingAllocator::failAfter(-1);
    motion::allocator<uint64_t> a;
    EXPECT_THROW(a.allocate(static_cast<size_t>(-1) / 4), std::bad_alloc);
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

TEST(MotionAllocator, AnOpenPoolReusesBlocksOfTheSameSizeAndReturnsThemAtTheEnd) {
    using testsupport::CountingAllocator;
    CountingAllocator counting;
    {
        motion::BlockPool pool;
        void* first;
        {
            motion::BlockPool::Scope scope(&pool);
            first = motion::allocateBytes(48);
            motion::freeBytes(first, 48);
            EXPECT_EQ(CountingAllocator::live(), 1); // kept, not given back
            EXPECT_EQ(motion::allocateBytes(48), first);
            void* other = motion::allocateBytes(40); // no block of that size yet
            EXPECT_EQ(CountingAllocator::allocations(), 2);
            motion::freeBytes(other, 40);
            // Tiny requests are blocks of a pointer's size, so they can be kept too.
            void* tiny = motion::allocateBytes(2);
            motion::freeBytes(tiny, 2);
            EXPECT_EQ(motion::allocateBytes(3), tiny);
            motion::freeBytes(tiny, 3);
            {
                // The inner pool starts with nothing kept, so the 40-byte block held by the outer
                // one must not turn up here. Its own block goes back when it is destroyed at the
                // end of this block.
                motion::BlockPool inner;
                motion::BlockPool::Scope nested(&inner);
                EXPECT_EQ(motion::BlockPool::active(), &inner);
                void* fresh = motion::allocateBytes(40); // the outer pool is closed here
                EXPECT_NE(fresh, other);
                motion::freeBytes(fresh, 40);
            }
            EXPECT_EQ(motion::BlockPool::active(), &pool);
        }
        EXPECT_EQ(motion::BlockPool::active(), nullptr);
        motion::freeBytes(first, 48); // no scope: straight to the hook
        // Of the three blocks taken by the outer pool, the 48-byte one has just gone back; the
        // 40-byte and the tiny one stay with the pool until it is destroyed.
        EXPECT_EQ(CountingAllocator::live(), 2);
    }
    EXPECT_EQ(CountingAllocator::live(), 0);
}

} // namespace
