#pragma once
// Stands in for the collection until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"
#include "main/TutorialDialog.h"

class CompLayer : public PlaceholderLayer, public TutorialOwner {
public:
    // A new scene holding one CompLayer at z 1 without a tag.
    static engine::Scene* createScene();
    CREATE_FUNC(CompLayer);

    void setTutorialSprite(int) override {}
    void tutorialDone() override {}

private:
    CompLayer();
};
