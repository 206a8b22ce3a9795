/*
 * Gives the shared title card the main story's skin and passes on title and font.
 */
#include "story/NovelTitleSprite.h"

#include "story/StorySkin.h"

#include <new>

NovelTitleSprite::NovelTitleSprite() : StoryTitleCard(StorySkin::novel()) {}

NovelTitleSprite* NovelTitleSprite::create(const std::string& title, const std::string& font) {
    return build(new (std::nothrow) NovelTitleSprite(), title, font);
}
