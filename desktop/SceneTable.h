#pragma once
// Every scene the desktop program can start after the splash (--scene NAME), by its class
// name. A scene gets its row in SceneTable.cpp when it is first made (as a placeholder), so
// routing to it can be tried from the start.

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
