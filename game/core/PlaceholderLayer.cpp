#include "core/PlaceholderLayer.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"

namespace {

// A backdrop colour of its own for each scene, so screenshots tell the placeholders apart.
engine::Color4B backdropOf(const std::string& name) {
    // An FNV-1a hash: the same name gives the same colour in every run. Unsigned overflow wraps by
    // definition, so long names are fine.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h = (h ^ c) * 16777619u;
    }
    // Keeps each channel between 40 and 119, so the backdrop stays fairly dark: a shifted value of
    // 250 gives 40 + 10 = 50.
    const auto channel = [h](int shift) { return static_cast<uint8_t>(40 + (h >> shift) % 80); };
    return engine::Color4B(channel(0), channel(8), channel(16), 255);
}

} // namespace

PlaceholderLayer::PlaceholderLayer(std::string sceneName, SceneFactory exit)
    : sceneName(std::move(sceneName)), exit(exit) {}

engine::Scene* PlaceholderLayer::sceneOf(PlaceholderLayer* layer, int tag) {
    engine::Scene* scene = engine::Scene::create();
    // A null layer still yields a scene, only an empty one.
    if (layer) {
        scene->addChild(layer, 1, tag);
    }
    return scene;
}

bool PlaceholderLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    addChild(engine::LayerColor::create(backdropOf(sceneName), win.width, win.height), 0);
    // Without the font the label is left out, and the touch exit still works.
    if (engine::Label* label = engine::Label::createWithBMFont(kFont, sceneName + "\n" + kCaption,
                                                               engine::TextHAlignment::CENTER)) {
        label->setPosition(engine::Vec2(win.width / 2, win.height / 2));
        addChild(label, 1);
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        // Leaves as the finger goes down, not when it lifts.
        leave();
        return true;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void PlaceholderLayer::leave() {
    SceneExit toExit;
    toExit.curtain = SceneExit::Curtain::None;
    toExit.hideBanner = false;
    toExit.whiteFade = kExitFade;
    // end() is virtual, so a subclass's own clean-up runs here too.
    toExit.end = [this] { end(); };
    toExit.next = exit;
    toExit.leave(this, leaving);
}

void PlaceholderLayer::end() {
    leaving = true;
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    // With the listener gone, further touches no longer reach leave().
    getEventDispatcher()->removeEventListenersForTarget(this);
}
