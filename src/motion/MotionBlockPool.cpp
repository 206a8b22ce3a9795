/*
 * Keeps released blocks on singly linked lists, one list per exact size, and hands the most
 * recently kept one back first. Callers reach a pool through a thread-local pointer that a scope
 * sets and later puts back, so nested scopes must close in reverse order of opening. Each link
 * lives inside the kept block itself, so keeping a block allocates nothing.
 */
#include "motion/MotionBlockPool.h"

#include "motion/MotionAllocator.h"

#include <cstring>

namespace motion {

namespace {

thread_local BlockPool* gActivePool = nullptr;

// A kept block holds the next kept block of its size in its first bytes.
void* nextOf(void* block) {
    void* next;
    std::memcpy(&next, block, sizeof next);
    return next;
}

void setNext(void* block, void* next) {
    std::memcpy(block, &next, sizeof next);
}

} // namespace

BlockPool::~BlockPool() {
    // A pool never outlives its scope in use; should it, later requests go to the hook.
    if (gActivePool == this)
        gActivePool = nullptr;
    release();
}

void* BlockPool::take(size_t size) {
    for (unsigned i = 0; i < used; ++i) {
        Slot& s = slots[i];
        if (s.size != size)
            continue;
        void* block = s.head;
        if (block)
            s.head = nextOf(block);
        // Null once the list has run empty; the slot stays claimed for its size.
        return block;
    }
    return nullptr;
}

bool BlockPool::keep(void* block, size_t size) {
    if (size < sizeof(void*))
        return false;
    Slot* slot = nullptr;
    for (unsigned i = 0; i < used && !slot; ++i)
        if (slots[i].size == size)
            slot = &slots[i];
    if (!slot) {
        // Slots are freed only by release(), so a 33rd distinct size is refused and the caller
        // must free the block itself.
        if (used == kSlots)
            return false;
        slot = &slots[used++];
        slot->size = size;
        slot->head = nullptr;
    }
    setNext(block, slot->head);
    slot->head = block;
    return true;
}

void BlockPool::release() {
    for (unsigned i = 0; i < used; ++i) {
        for (void* block = slots[i].head; block;) {
            // The link must be read before the block holding it is freed.
            void* next = nextOf(block);
            MotionFree(block);
            block = next;
        }
        slots[i].head = nullptr;
    }
    used = 0;
}

BlockPool* BlockPool::active() {
    return gActivePool;
}

BlockPool::Scope::Scope(BlockPool* pool) : previous(gActivePool) {
    gActivePool = pool;
}

BlockPool::Scope::~Scope() {
    gActivePool = previous;
}

} // namespace motion
