#pragma once
// Stands in for the album until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"
#include "main/TutorialDialog.h"

class HistoryLayer : public PlaceholderLayer, public TutorialOwner {
public:
    // A new scene holding one HistoryLayer at z 1 without a tag.
    static engine::Scene* createScene();
    CREATE_FUNC(HistoryLayer);

    void setTutorialSprite(int) override {}
    void tutorialDone() override {}

private:
    HistoryLayer();
};
