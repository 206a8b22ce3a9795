/*
 * Ties the story player and its pieces' notices to the same RPG skin.
 */
#include "story/RPGNovelBaseLayer.h"

#include "story/StorySkin.h"

RPGNovelBaseLayer::RPGNovelBaseLayer(const std::string& script) : StoryPlayer(StorySkin::rpg(), script) {}

bool RPGNovelBaseLayer::sendNotice(const engine::Node* piece) {
    return noticeFrom(piece, &StorySkin::rpg());
}
