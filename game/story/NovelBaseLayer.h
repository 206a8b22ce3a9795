#pragma once
// The story player in the main story's skin: chapters StoryLayer00 to StoryLayer12 and the
// reward-movie scene MovieLayer derive from it. It holds no difference of its own (StorySkin::novel()).

#include "story/StoryPlayer.h"

class NovelBaseLayer : public StoryPlayer {
public:
    // The effect-finished notice of a staging piece of this skin: getMessage("") on the
    // piece's parent when that is a NovelBaseLayer; false (nothing sent) otherwise.
    static bool sendNotice(const engine::Node* piece);

protected:
    explicit NovelBaseLayer(const std::string& script);
};
