/*
 * Gives the shared title card the RPG skin and passes on the title and font.
 */
#include "story/RPGNovelTitleSprite.h"

#include "story/StorySkin.h"

#include <new>

RPGNovelTitleSprite::RPGNovelTitleSprite() : StoryTitleCard(StorySkin::rpg()) {}

RPGNovelTitleSprite* RPGNovelTitleSprite::create(const std::string& title, const std::string& font) {
    return build(new (std::nothrow) RPGNovelTitleSprite(), title, font);
}
