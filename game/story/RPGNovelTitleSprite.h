#pragma once
// The title card of the RPG mode (frame "rpg_btnAnswer"); it starts the story of an RPGNovelBaseLayer.

#include "story/StoryTitleCard.h"

#include <string>

class RPGNovelTitleSprite : public StoryTitleCard {
public:
    // Null when the card's frame is missing.
    static RPGNovelTitleSprite* create(const std::string& title, const std::string& font);

private:
    RPGNovelTitleSprite();
};
