#pragma once
// One finger: its id and its locations, in design units (y up) and in view coordinates
// (frame pixels, y down), now, at the previous event and where it began.

#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location, const Vec2& locationInView);

    int getID() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previousLocation_; }
    const Vec2& getStartLocation() const { return startLocation_; }
    Vec2 getDelta() const { return location_ - previousLocation_; }
    const Vec2& getLocationInView() const { return locationInView_; }
    const Vec2& getPreviousLocationInView() const { return previousLocationInView_; }
    const Vec2& getStartLocationInView() const { return startLocationInView_; }

    // The next location of the same finger.
    void setTouchInfo(const Vec2& location, const Vec2& locationInView);

private:
    Touch() = default;

    int id_ = 0;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
    Vec2 locationInView_;
    Vec2 previousLocationInView_;
    Vec2 startLocationInView_;
};

} // namespace engine
