/*
 * Starts a touch with its current, previous and start locations equal, so getDelta() is zero until
 * the first setTouchInfo().
 */
#include "engine/Touch.h"

#include <new>

namespace engine {

Touch* Touch::create(int id, const Vec2& location, const Vec2& locationInView) {
    Touch* touch = new (std::nothrow) Touch();
    if (touch) {
        touch->id_ = id;
        touch->location_ = touch->previousLocation_ = touch->startLocation_ = location;
        touch->locationInView_ = touch->previousLocationInView_ = touch->startLocationInView_ =
            locationInView;
    }
    return autoreleased(touch);
}

void Touch::setTouchInfo(const Vec2& location, const Vec2& locationInView) {
    // The old location must be saved before it is overwritten; the start location stays as
    // create() set it.
    previousLocation_ = location_;
    previousLocationInView_ = locationInView_;
    location_ = location;
    locationInView_ = locationInView;
}

} // namespace engine
