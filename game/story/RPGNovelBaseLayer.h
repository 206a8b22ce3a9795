#pragma once
// The story player in the RPG mode's skin: chapters RPGStoryLayer00 to RPGStoryLayer08 derive
// from it. It holds no difference of its own (StorySkin::rpg()).

#include "story/StoryPlayer.h"

class RPGNovelBaseLayer : public StoryPlayer {
public:
    // The effect-finished notice of a staging piece of this skin: getMessage("") on the
    // piece's parent when that is a RPGNovelBaseLayer; false (nothing sent) otherwise.
    static bool sendNotice(const engine::Node* piece);

protected:
    explicit RPGNovelBaseLayer(const std::string& script);
};
