#pragma once
// The prologue, main chapter 00, for now a bare main-skin chapter: the story player on
// "novel00" with no scenery and no hooks. After its last line it stores the prologue as seen
// and returns to the home scene.

#include "story/NovelBaseLayer.h"

#include <new>

namespace engine {
class Scene;
}

class StoryLayer00 : public NovelBaseLayer {
public:
    static constexpr float kHomeFade = 2.0f;

    // A new scene holding one StoryLayer00 at z 1 under tag 11.
    static engine::Scene* createScene();
    CREATE_FUNC(StoryLayer00);

    void updateLabel() override { playNextLine(); }
    void finishGame() override;
    void end() override;
    void volumeTapped(int index) override;

private:
    StoryLayer00();
};
