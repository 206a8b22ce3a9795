#pragma once
// The event handed to touch listeners with one phase of one or more touches.

#include <vector>

namespace engine {

class Touch;

class Event {
public:
    enum class Type { TOUCH };
    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;
    Type getType() const { return type_; }

private:
    Type type_;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::TOUCH), code_(code), touches_(std::move(touches)) {}
    EventCode getEventCode() const { return code_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    std::vector<Touch*> touches_;
};

} // namespace engine
