#pragma once
// Reference counting of engine objects. A new object has one reference, owned by whoever made
// it; create(...) functions hand that reference to the autorelease pool, which drops it at the
// end of the frame unless someone retained the object.

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Releases the object when the pool is next drained; returns this.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned int referenceCount_ = 1;
};

// Member function pointers used as schedule and call keys.
typedef void (Ref::*SEL_SCHEDULE)(float);
typedef void (Ref::*SEL_CallFunc)();

// Hands a new object to the pool (null stays null); the tail of most create() functions.
template <typename T> T* autoreleased(T* object) {
    if (object) {
        object->autorelease();
    }
    return object;
}

// Points a retaining slot at a new object (retained) and releases the old one.
template <typename T> void setRetained(T*& slot, T* object) {
    if (object == slot) {
        return;
    }
    if (object) {
        object->retain();
    }
    if (slot) {
        slot->release();
    }
    slot = object;
}

} // namespace engine

#define schedule_selector(_SELECTOR) static_cast<engine::SEL_SCHEDULE>(&_SELECTOR)

// The usual static create() of a class with a bool init().
#define CREATE_FUNC(__TYPE__)                                                                                \
    static __TYPE__* create() {                                                                              \
        __TYPE__* object = new (std::nothrow) __TYPE__();                                                    \
        if (object && object->init()) {                                                                      \
            object->autorelease();                                                                           \
            return object;                                                                                   \
        }                                                                                                    \
        delete object;                                                                                       \
        return nullptr;                                                                                      \
    }
