// Every scene a scene change names exists: its scene holds its main layer under its tag, the
// core finds it through its interface, and a placeholder's tap leaves by its main exit.

#include "SceneFixture.h"

#include "core/GameSettings.h"
#include "core/PlaceholderLayer.h"
#include "core/SceneServices.h"
#include "main/CompLayer.h"
#include "main/GameLayer.h"
#include "main/WorkLayer.h"
#include "rpg/BattleLayer.h"
#include "rpg/RPGMapLayer.h"
#include "rpg/RPGShopLayer.h"
#include "rpg/RPGStatusLayer.h"
#include "story/MovieLayer.h"
#include "story/StoryLayer00.h"

#include <functional>

namespace {

struct Exit {
    const char* scene;
    std::function<engine::Scene*()> create;
    int tag;
    const char* next;
};

constexpr int kNoTag = engine::Node::INVALID_TAG;

const Exit kPlaceholderExits[] = {
    {"CompLayer", &CompLayer::createScene, kNoTag, "GameLayer"},
};

class RoutingTest : public SceneFixture {};

TEST_F(RoutingTest, EachPlaceholderSitsUnderItsTagAndATapLeavesByItsMainExitThroughWhite) {
    for (const Exit& exit : kPlaceholderExits) {
        SCOPED_TRACE(exit.scene);
        audio()->clearCalls();
        activity.clearRecords();
        runScene(exit.create());
        ASSERT_EQ(runningLayerName(), exit.scene);
        EXPECT_EQ(audio()->getCalls().size(), 0u) << "placeholders play nothing";
        EXPECT_EQ(hostMethods(), std::vector<std::string>{}) << "nor ask the host for anything";
        auto* layer = runningLayer<PlaceholderLayer>();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getTag(), exit.tag);
        EXPECT_EQ(layer->getLocalZOrder(), 1);
        EXPECT_EQ(layer->getSceneName(), exit.scene);

        tap(160, 240);
        EXPECT_TRUE(layer->isLeaving());
        EXPECT_EQ(runningLayerName(), "TransitionFade");
        EXPECT_EQ(transitionDuration(), PlaceholderLayer::kExitFade);
        finishTransition();
        EXPECT_EQ(runningLayerName(), exit.next);
    }
}

TEST_F(RoutingTest, ASecondTapWhileLeavingGoesNowhereElse) {
    const Exit& exit = kPlaceholderExits[0];
    runScene(exit.create());
    tap(160, 240);
    tap(100, 100);
    finishTransition();
    EXPECT_EQ(runningLayerName(), exit.next);
    advance(3.0);
    EXPECT_EQ(runningLayerName(), exit.next);
}

TEST_F(RoutingTest, TheCoreFindsEachRunningSceneThroughItsInterfaceOnly) {
    struct Lookup {
        const char* scene;
        std::function<engine::Scene*()> create;
        // What the core's lookups by tag find: home 10, movie 24, work 28, RPG shop 32,
        // battle 33, map 999.
        bool home, movie, work, rpgShop, battle, map;
    };
    const Lookup lookups[] = {
        {"GameLayer", &GameLayer::createScene, true, false, false, false, false, false},
        {"MovieLayer", &MovieLayer::createScene, false, true, false, false, false, false},
        {"WorkLayer", &WorkLayer::createScene, false, false, true, false, false, false},
        {"RPGShopLayer", &RPGShopLayer::createScene, false, false, false, true, false, false},
        {"BattleLayer", &BattleLayer::createScene, false, false, false, false, true, false},
        {"RPGMapLayer", &RPGMapLayer::createScene, false, false, false, false, false, true},
        // The status scene shares the map's tag but is not the map.
        {"RPGStatusLayer", [] { return RPGStatusLayer::createScene(0); }, false, false, false, false, false,
         false},
        {"StoryLayer00", &StoryLayer00::createScene, false, false, false, false, false, false},
    };
    for (const Lookup& l : lookups) {
        SCOPED_TRACE(l.scene);
        runScene(l.create());
        finishTransition();
        ASSERT_EQ(runningLayerName(), l.scene);
        EXPECT_EQ(::runningLayer<GameLayerServices>(SceneTag::Home) != nullptr, l.home);
        EXPECT_EQ(::runningLayer<MovieLayerServices>(SceneTag::Movie) != nullptr, l.movie);
        EXPECT_EQ(::runningLayer<WorkLayerServices>(SceneTag::Work) != nullptr, l.work);
        EXPECT_EQ(::runningLayer<RPGShopLayerServices>(SceneTag::RPGShop) != nullptr, l.rpgShop);
        EXPECT_EQ(::runningLayer<BattleLayerServices>(SceneTag::Battle) != nullptr, l.battle);
        EXPECT_EQ(::runningLayer<RPGMapLayerServices>(SceneTag::RPGMap) != nullptr, l.map);
    }
}

} // namespace
