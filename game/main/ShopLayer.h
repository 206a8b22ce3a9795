#pragma once
// Stands in for the shop until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"
#include "main/TutorialDialog.h"
#include "main/TutorialRectSprite.h"

class ShopLayer : public PlaceholderLayer, public TutorialOwner, public TutorialRectOwner {
public:
    // A new scene holding one ShopLayer at z 1 without a tag.
    static engine::Scene* createScene();
    CREATE_FUNC(ShopLayer);

    void setTutorialSprite(int) override {}
    void tutorialDone() override {}
    void tutorialRectTouched() override {}

private:
    ShopLayer();
};
