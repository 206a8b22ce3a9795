/*
 * Builds scenes from stub layers that implement the service interfaces and write their handler
 * calls to one shared log. The two state queries answer false and leave no entry. runScene resets
 * the director before it fills and runs a new scene, and endScene resets it again. The log
 * outlives the scenes and nothing here empties it, so a test that needs a fresh one clears it
 * through the reference log() returns.
 */
#include "scenes/SceneFakes.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

namespace scenefakes {

namespace {

void record(const char* scene, const char* handler) {
    log().push_back(std::string(scene) + ":" + handler);
}

class HomeLayer : public engine::Layer, public GameLayerServices {
public:
    CREATE_FUNC(HomeLayer);
    bool isTimerStopped() const override { return false; }
    void checkNumOfTouches() override { record("home", "touches"); }
};

class MovieLayer : public engine::Layer, public MovieLayerServices {
public:
    CREATE_FUNC(MovieLayer);
    void callbackReward() override { record("movie", "reward"); }
    void callbackNothing() override { record("movie", "nothing"); }
};

class WorkLayer : public engine::Layer, public WorkLayerServices {
public:
    CREATE_FUNC(WorkLayer);
    bool isFeverFinished() const override { return false; }
    // Logged as "save" and not under the method's name; the battle layer does the same, so tests
    // look for "work:save" and "battle:save".
    void updateCompList() override { record("work", "save"); }
    void callbackReward() override { record("work", "reward"); }
    void callbackNothing() override { record("work", "nothing"); }
};

class BattleLayer : public engine::Layer, public BattleLayerServices {
public:
    CREATE_FUNC(BattleLayer);
    void updateItemList() override { record("battle", "save"); }
    void callbackReward() override { record("battle", "reward"); }
    void callbackNothing() override { record("battle", "nothing"); }
};

engine::Node* makeLayer(Kind kind) {
    switch (kind) {
    case Kind::Home:
        return HomeLayer::create();
    case Kind::Movie:
        return MovieLayer::create();
    case Kind::Work:
        return WorkLayer::create();
    case Kind::Battle:
        return BattleLayer::create();
    case Kind::Plain:
        // Leaves the switch for the bare engine layer below, which implements none of the service
        // interfaces.
        break;
    }
    return engine::Layer::create();
}

} // namespace

std::vector<std::string>& log() {
    static std::vector<std::string> entries;
    return entries;
}

void runScene(const std::vector<std::pair<Kind, int>>& layers) {
    auto* director = engine::Director::getInstance();
    director->reset(); // drains the pool: before anything new is made
    engine::Scene* scene = engine::Scene::create();
    for (const auto& [kind, tag] : layers) {
        scene->addChild(makeLayer(kind), 1, tag);
    }
    director->runWithScene(scene); // running at once, no transition
}

void endScene() {
    engine::Director::getInstance()->reset();
}

} // namespace scenefakes
