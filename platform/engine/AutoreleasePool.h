#pragma once
// The pool of pending releases, drained by the director at the end of every frame.

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every object added before the call; objects autoreleased by those releases wait
    // for the next drain.
    void clear();
    // Drains until nothing is left (teardown).
    void clearAll();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> releasing_;
};

} // namespace engine
