#pragma once
// The talk window of the RPG mode (frame "rpg_talk_dialog"); it talks only to an RPGNovelBaseLayer.

#include "story/StoryTalkWindow.h"

#include <string>

class RPGTalkDialog : public StoryTalkWindow {
public:
    // The argument is accepted and not used. Null when the window's frame is missing.
    static RPGTalkDialog* create(const std::string& scriptFile);

private:
    RPGTalkDialog();
};
