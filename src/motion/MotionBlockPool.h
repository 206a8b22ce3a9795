#pragma once
// Blocks of the runtime's hook kept by exact size for reuse. While a pool's scope is open,
// blocks released through the runtime's containers and objects go to the pool and requests of
// a kept size come back from it; the pool hands every block it keeps back to MotionFree when it
// is destroyed. Particle layers use one so that emitting a particle, once earlier particles have
// ended, takes no new memory from the hook.

#include <cstddef>

namespace motion {

class BlockPool {
public:
    BlockPool() = default;
    // A copy starts empty: kept blocks are never shared.
    BlockPool(const BlockPool&) {}
    BlockPool& operator=(const BlockPool&) { return *this; }
    ~BlockPool();

    // A kept block of exactly `size` bytes, or null.
    void* take(size_t size);
    // Keeps the block; false when it is too small to be kept or no slot is left for its size.
    bool keep(void* block, size_t size);
    // Returns every kept block to the hook.
    void release();

    // The pool of the innermost open scope of this thread, or null.
    static BlockPool* active();

    // Opens the pool for the life of the object (scopes nest).
    class Scope {
    public:
        explicit Scope(BlockPool* pool);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        BlockPool* previous;
    };

private:
    static constexpr unsigned kSlots = 32;
    struct Slot {
        size_t size = 0;
        void* head = nullptr;
    };
    Slot slots[kSlots];
    unsigned used = 0;
};

} // namespace motion
