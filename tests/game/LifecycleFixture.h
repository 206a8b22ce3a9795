#pragma once
// The application's lifecycle under test: a fresh installation (GameFixture), a director
// driven frame by frame, the host activity recording the host calls, and scene layers whose
// service flags a test sets.

#include "GameFixture.h"

#include "core/GameApplication.h"
#include "core/SceneServices.h"
#include "engine/Layer.h"
#include "host/HostActivity.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineHarness.h"

namespace lifecycle {

// What the layers' handlers did, in order ("work:save", "home:touches", ...).
std::vector<std::string>& calls();

class HomeLayer : public engine::Layer, public GameLayerServices {
public:
    CREATE_FUNC(HomeLayer);
    bool isTimerStopped() const override { return timerStopped; }
    void checkNumOfTouches() override;
    bool timerStopped = false;
};

class WorkLayer : public engine::Layer, public WorkLayerServices {
public:
    CREATE_FUNC(WorkLayer);
    bool isFeverFinished() const override { return feverFinished; }
    void updateCompList() override;
    void callbackReward() override {}
    void callbackNothing() override {}
    bool feverFinished = false;
};

class ShopLayer : public engine::Layer, public RPGShopLayerServices {
public:
    CREATE_FUNC(ShopLayer);
    void updateItemList() override;
};

class BattleLayer : public engine::Layer, public BattleLayerServices {
public:
    CREATE_FUNC(BattleLayer);
    void updateItemList() override;
    void callbackReward() override {}
    void callbackNothing() override {}
};

class LifecycleTest : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a scene holding `layer` under `tag`, entered at once.
    void runLayer(engine::Node* layer, int tag);
    // Package images of the splash scene.
    void writeSplashImages();
    std::vector<std::string> hostMethods() const;

    std::optional<engine::test::EngineScope> engine;
    host::HostActivity activity;
    std::unique_ptr<GameApplication> app;
};

} // namespace lifecycle
