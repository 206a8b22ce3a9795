#include "engine/AutoreleasePool.h"

#include "engine/Ref.h"

#include <algorithm>

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool* pool = new AutoreleasePool();
    return pool;
}

void AutoreleasePool::addObject(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::clear() {
    // The two buffers trade places and keep their capacity, so a drain allocates nothing.
    releasing_.swap(objects_);
    for (Ref* object : releasing_) {
        object->release();
    }
    releasing_.clear();
}

void AutoreleasePool::clearAll() {
    while (!objects_.empty()) {
        clear();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace engine
