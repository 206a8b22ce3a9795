#pragma once
// The base of the home screen's widgets that are not built yet. A stand-in is an empty node
// with the operations the home scene calls on the real widget; its timer operations keep a
// running flag, and end() stops it for good. The issue that builds a widget replaces the
// stand-in's file pair with the real class (same operations, same owner interface) without a
// change to GameLayer; once the last is replaced this base goes too.

#include "engine/Node.h"

#include <new>

class WidgetStandIn : public engine::Node {
public:
    // Unless ended.
    virtual void startTimer();
    virtual void stopTimer();
    virtual void end();

    bool isTimerRunning() const { return running; }
    bool isEnded() const { return ended; }

protected:
    WidgetStandIn() = default;

private:
    bool running = false;
    bool ended = false;
};
