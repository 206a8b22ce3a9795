#pragma once
// The backlog of the main story (frame "back_log", a pink scroll bar); it acts only under a NovelBaseLayer.

#include "story/StoryBacklog.h"

#include <string>

class LogDialog : public StoryBacklog {
public:
    // Null when the backlog's frame is missing.
    static LogDialog* create(const std::string& font);

private:
    LogDialog();
};
