#pragma once
// The runtime's replaceable allocation pair: every container, string and object of the
// motion and expression runtime allocates through MotionAlloc and releases through MotionFree.

#include <cstddef>
#include <map>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct MotionAllocator {
    void* (*alloc)(size_t size);
    void (*free)(void* pointer);
};

extern void* (*MotionAlloc)(size_t size);
extern void (*MotionFree)(void* pointer);

// Replaces the pair; only before any runtime object exists.
void SetMotionAllocator(MotionAllocator* allocator);

namespace motion {

// Throws std::bad_alloc when the hook fails, so a container never holds a null buffer. Inside
// an open block pool scope (motion/MotionBlockPool.h) a kept block of the size comes first.
void* allocateBytes(size_t size);
// Releases a block of `size` bytes from allocateBytes: to the open block pool, else MotionFree.
void freeBytes(void* p, size_t size) noexcept;

template <class T> struct allocator {
    using value_type = T;

    allocator() noexcept = default;
    template <class U> allocator(const allocator<U>&) noexcept {}

    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(allocateBytes(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { freeBytes(p, n * sizeof(T)); }

    template <class U> bool operator==(const allocator<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const allocator<U>&) const noexcept { return false; }
};

using string = std::basic_string<char, std::char_traits<char>, allocator<char>>;
template <class T> using vector = std::vector<T, allocator<T>>;
template <class K, class V, class Less = std::less<K>>
using map = std::map<K, V, Less, allocator<std::pair<const K, V>>>;
template <class K, class V, class Less = std::less<K>>
using multimap = std::multimap<K, V, Less, allocator<std::pair<const K, V>>>;
template <class K, class Less = std::less<K>> using set = std::set<K, Less, allocator<K>>;

// Base of the runtime's heap objects: `new` and `delete` go through the hook.
struct Allocated {
    static void* operator new(size_t size) { return allocateBytes(size); }
    static void operator delete(void* p, size_t size) noexcept { freeBytes(p, size); }
};

} // namespace motion
