#pragma once
// Widget tests: a fresh installation (GameFixture) with a running director of the usual
// 640 x 960 frame and 320 x 480 design size, a layer in a running scene to put widgets on, and
// sprite frames registered by size.

#include "GameFixture.h"

#include "EngineHarness.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

#include <string>

class WidgetFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A blank frame of w × h under `name` in the sprite-frame cache.
    static void addFrame(const std::string& name, float w, float h);
    static void removeFrames();
    // The running scene, which holds `layer_`.
    engine::Scene* scene() const;

    engine::test::EngineScope engineScope;
    engine::Layer* layer_ = nullptr;
};
