// The core finds each running scene that it calls into by its main layer's tag, through that
// scene's interface only.

#include "SceneFixture.h"

#include "core/SceneServices.h"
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

class RoutingTest : public SceneFixture {};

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
