#pragma once
// A wanted poster of a rare dog on the work scene's background: the dog's black silhouette
// under a yellow "wanted" heading, and its bounty in coins, which the scene writes.

#include "engine/Sprite.h"

class NumberLabel;

class WorkPaperSprite : public engine::Sprite {
public:
    // Poster 0 shows dog kind 14, poster 1 kind 15.
    static constexpr int kFirstKind = 14;

    // Null when the sheet lacks the poster.
    static WorkPaperSprite* create(int index);
    bool setInit(int index);

    virtual int getUnique() const { return index; }
    virtual void setUnique(int i) { index = i; }

    NumberLabel* getBountyLabel() const { return bountyLabel; }
    // Null when the sheet lacks it.
    engine::Sprite* getSilhouette() const { return silhouette; }

private:
    WorkPaperSprite() = default;

    NumberLabel* bountyLabel = nullptr;
    engine::Sprite* silhouette = nullptr;
    int index = 0;
};
