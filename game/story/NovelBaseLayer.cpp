/*
 * Ties StoryPlayer to the novel skin, for both construction and the notices from pieces.
 */
#include "story/NovelBaseLayer.h"

#include "story/StorySkin.h"

NovelBaseLayer::NovelBaseLayer(const std::string& script) : StoryPlayer(StorySkin::novel(), script) {}

bool NovelBaseLayer::sendNotice(const engine::Node* piece) {
    return noticeFrom(piece, &StorySkin::novel());
}
