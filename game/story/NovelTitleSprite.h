#pragma once
// The title card of the main story (frame "btnAnswer"); it starts the story of a NovelBaseLayer.

#include "story/StoryTitleCard.h"

#include <string>

class NovelTitleSprite : public StoryTitleCard {
public:
    // Null when the card's frame is missing.
    static NovelTitleSprite* create(const std::string& title, const std::string& font);

private:
    NovelTitleSprite();
};
