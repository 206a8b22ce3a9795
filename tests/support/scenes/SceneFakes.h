#pragma once
// Layers that stand in for the scenes the core calls: each implements its scene's
// interface and records the handlers that ran, in order, as "movie:reward",
// "work:nothing", "battle:reward" and so on.

#include "core/SceneServices.h"

#include <string>
#include <utility>
#include <vector>

namespace scenefakes {

enum class Kind {
    Home,   // GameLayerServices
    Movie,  // MovieLayerServices
    Work,   // WorkLayerServices
    Battle, // BattleLayerServices
    Plain,  // a layer of no scene's class
};

std::vector<std::string>& log();

// Makes a new scene holding one layer of each kind at its tag the running scene.
void runScene(const std::vector<std::pair<Kind, int>>& layers);
// Leaves the director with no running scene.
void endScene();

} // namespace scenefakes
