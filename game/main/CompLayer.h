#pragma once
// The collection: three tabs over the scrolling backdrop, the phrases learned (CompTableSprite
// kind 4), the dogs caught (kind 5, whose rows open the dog dialog) and the play record
// (PlayInfoSprite); the shop's three bottom buttons (home, review, comic page). On the first
// visit the collection's tutorial points at each part.

#include "engine/Layer.h"
#include "main/CompDialog.h"
#include "main/CompTableSprite.h"
#include "main/TutorialDialog.h"

#include <cstdint>
#include <new>
#include <string>

namespace engine {
class Menu;
class Ref;
class Scene;
} // namespace engine
class PlayInfoSprite;
class ShopBackSprite;
class TutorialRectSprite;

class CompLayer : public engine::Layer, public TutorialOwner, public CompTableOwner {
public:
    enum Tab : int { kPhraseTab = 4, kDogTab = 5, kPlayTab = 6 };
    static constexpr int kTutorialSpriteTag = 1000;
    // The play record's height on screen.
    static constexpr float kPlayRecordY = 220.0f;

    // A new scene holding one CompLayer at z 1, without a tag.
    static engine::Scene* createScene();
    CREATE_FUNC(CompLayer);

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void end();

    void button1Tapped(engine::Ref* sender);
    void button2Tapped(engine::Ref* sender);
    void button3Tapped(engine::Ref* sender);
    // The current tab's list on screen, the others hidden left of it.
    void showListView();

    // CompTableOwner: a dog row fills and opens the dialog; a phrase row does nothing.
    void itemTapped(int kind, int index, const std::string& name, const std::string& valueText,
                    const std::string& description, bool silhouette) override;
    void quesTapped(const std::string& text, const std::string& description) override;

    void finishTapped(engine::Ref* sender);
    void fightTapped(engine::Ref* sender);
    void mangaTapped(engine::Ref* sender);

    // TutorialOwner.
    void setTutorialSprite(int page) override;
    void tutorialDone() override;
    // A pulsing highlight of kind `kind`, tagged kTutorialSpriteTag; null without its frame.
    TutorialRectSprite* getTutorialSprite(int kind);
    void removeTutorialSprite();

    int getTab() const { return tab; }
    bool isLeaving() const { return leaving; }
    CompTableSprite* getPhraseList() const { return phraseList; }
    CompTableSprite* getDogList() const { return dogList; }
    PlayInfoSprite* getPlayRecord() const { return playRecord; }
    CompDialog* getDialog() const { return dialog; }
    TutorialDialog* getTutorialDialog() const { return tutorialDialog; }
    ShopBackSprite* getBackdrop() const { return backdrop; }
    engine::Menu* getTabMenu() const { return tabMenu; }
    engine::Menu* getBottomMenu() const { return bottomMenu; }

private:
    CompLayer() = default;
    void setHUD();
    void addTabs();
    void addBottomButtons();
    void tabTapped(int next);

    PlayInfoSprite* playRecord = nullptr;
    ShopBackSprite* backdrop = nullptr;
    CompTableSprite* phraseList = nullptr;
    CompTableSprite* dogList = nullptr;
    CompDialog* dialog = nullptr;
    TutorialDialog* tutorialDialog = nullptr;
    engine::Menu* tabMenu = nullptr;
    engine::Menu* bottomMenu = nullptr;
    int tab = kPhraseTab;
    bool leaving = false;
    uint64_t startSecond = 0;
};
