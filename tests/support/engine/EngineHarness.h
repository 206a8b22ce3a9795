#pragma once
// Drives the engine frame by frame without a screen: a fresh director with a view of a chosen
// frame size and the 320 x 480 exact-fit design resolution, frame steps with explicit dt, and
// touches injected at view coordinates (frame pixels, y down) for the next frame.

#include "engine/Director.h"
#include "engine/Vec2.h"

#include <gtest/gtest.h>

namespace engine {
class Node;
class Scene;

namespace test {

constexpr float kFrame = 1.0f / 60.0f;
// An exact binary step, for tests that count ticks.
constexpr float kBinaryFrame = 1.0f / 64.0f;

// Resets the director on entry and on exit. What the scene's handlers write to at teardown
// (exit handlers, stop hooks, destructors) must outlive the scope: declare it before.
class EngineScope {
public:
    explicit EngineScope(float frameWidth = 640.0f, float frameHeight = 960.0f);
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;
    ~EngineScope();
};

// One frame of dt seconds, `frames` times.
void step(int frames = 1, float dt = kFrame);
// Frames of 1/60 s until `seconds` have passed (rounded to whole frames).
void advance(double seconds);
// Frames of 1/64 s until `seconds` have passed (rounded to whole frames).
void advanceExact(double seconds);

// A new scene holding `layer` (if any) at z 0, run or replaced in; returns the scene.
Scene* runScene(Node* layer = nullptr);

// The view point (frame pixels, y down) of a design point.
Vec2 viewPoint(const Vec2& design);

// Touches at view coordinates, handed out at the start of the next frame.
void touchBegan(const Vec2& view, int id = 0);
void touchMoved(const Vec2& view, int id = 0);
void touchEnded(const Vec2& view, int id = 0);
void touchCancelled(const Vec2& view, int id = 0);
// Began, a frame, ended, a frame; at a design point.
void tapDesign(const Vec2& design, int id = 0);

class EngineTest : public ::testing::Test {
protected:
    EngineScope scope_;
};

} // namespace test
} // namespace engine
