#pragma once
// The story menu of the main story (frame "back_log"); it acts only under a NovelBaseLayer.

#include "story/StoryMenu.h"

#include <string>

class NovelMenuDialog : public StoryMenu {
public:
    // Null when the menu's frame is missing.
    static NovelMenuDialog* create();

private:
    NovelMenuDialog();
};
