#pragma once
// The talk window of the main story (frame "talk_dialog"); it talks only to a NovelBaseLayer.

#include "story/StoryTalkWindow.h"

#include <string>

class BaseTalkDialog : public StoryTalkWindow {
public:
    // The arguments are accepted and not used. Null when the window's frame is missing.
    static BaseTalkDialog* create(const std::string& scriptFile, const std::string& font);

private:
    BaseTalkDialog();
};
