#pragma once
// Every scene the desktop program can start after the splash (--scene NAME), by its class
// name.

#include "core/SceneExit.h"

#include <string>
#include <vector>

namespace desktop {

struct SceneEntry {
    const char* name;
    SceneFactory create;
};

const std::vector<SceneEntry>& sceneTable();
// Null when no scene has that name.
SceneFactory findScene(const std::string& name);

} // namespace desktop
