#pragma once
// Stands in for the work mini-game until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"
#include "main/GameMenuDialog.h"
#include "main/TutorialDialog.h"
#include "core/SceneServices.h"

class WorkLayer : public PlaceholderLayer,
                  public WorkLayerServices,
                  public TutorialOwner,
                  public GameMenuDialogOwner {
public:
    // A new scene holding one WorkLayer at z 1 under tag 28.
    static engine::Scene* createScene();
    CREATE_FUNC(WorkLayer);

    bool isFeverFinished() const override { return false; }
    void updateCompList() override {}
    void callbackReward() override {}
    void callbackNothing() override {}

    void setTutorialSprite(int) override {}
    void tutorialDone() override {}

    void menuDialogShown() override {}
    void menuDialogClosed() override {}
    void menuCloseTapped() override {}
    void twitterTapped() override {}
    void facebookTapped() override {}
    void lineTapped() override {}
    void menuSoundTurnedOn() override {}

private:
    WorkLayer();
};
