#pragma once
// The story menu of the RPG mode (frame "rpg_back_log"); it acts only under an RPGNovelBaseLayer.

#include "story/StoryMenu.h"

#include <string>

class RPGNovelMenuDialog : public StoryMenu {
public:
    // Null when the menu's frame is missing.
    static RPGNovelMenuDialog* create();

private:
    RPGNovelMenuDialog();
};
