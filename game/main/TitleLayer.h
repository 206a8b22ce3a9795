#pragma once
// The title screen. After the splash (and on the way back from the home screen, a language
// change or the RPG map) it plays a short logo intro, grants the daily login bonus, offers the
// language choice, and leaves: a tap anywhere once the intro is over goes to the home screen
// (or to the prologue until it has been seen), the RPG button into the RPG mode at the first
// RPG chapter not finished, or at the map.

#include "core/SceneExit.h"
#include "engine/Layer.h"
#include "main/LanguageDialog.h"

#include <new>

namespace engine {
class Menu;
class MenuItemSprite;
class Ref;
class Scene;
class Sprite;
class Touch;
} // namespace engine

class TitleLayer : public engine::Layer, public LanguageDialogOwner {
public:
    // The intro: the logo grows, jumps twice, shrinks to the lower left (4 s in all).
    static constexpr float kLogoGrow = 1.0f;
    static constexpr float kLogoPause = 0.5f;
    static constexpr float kLogoJump = 1.0f;
    static constexpr float kLogoShrink = 1.0f;
    static constexpr float kIntroLength = kLogoGrow + kLogoPause + kLogoJump + kLogoPause + kLogoShrink;
    static constexpr float kLogoJumpHeight = 30.0f;
    // After the intro: the buttons pop up, the tap text blinks twice every 3 s, and the logo
    // jumps again every 10 s.
    static constexpr float kButtonsPop = 1.0f;
    static constexpr float kTapBlinkPeriod = 3.0f;
    static constexpr int kTapBlinks = 2;
    static constexpr float kLogoRest = 9.0f;
    static constexpr float kLeaveFade = 2.0f;
    static constexpr int kMaxTickets = 99;

    // A new scene holding one TitleLayer at z 1, without a tag.
    static engine::Scene* createScene();
    CREATE_FUNC(TitleLayer);

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void end();

    // The settings button: opens the language dialog.
    void menuTapped(engine::Ref* sender);
    // LanguageDialogOwner.
    void closeTapped() override;
    void okTapped() override;
    void rpgTapped(engine::Ref* sender);
    void finish();

    bool isTapEnabled() const { return tapEnabled; }
    bool isLeaving() const { return leaving; }
    int getTitleVoice() const { return titleVoice; }
    engine::Sprite* getLogo() const { return logo; }
    engine::Sprite* getTapText() const { return tapText; }
    engine::Menu* getSettingsMenu() const { return settingsMenu; }
    engine::Menu* getRPGMenu() const { return rpgMenu; }
    engine::MenuItemSprite* getSettingsItem() const { return settingsItem; }
    engine::MenuItemSprite* getRPGItem() const { return rpgItem; }
    LanguageDialog* getLanguageDialog() const { return languageDialog; }

    // The first RPG scene not finished: the prologue, the tutorial chapter, the shop chapter,
    // else the map.
    static SceneFactory rpgEntry();

private:
    TitleLayer() = default;
    void addPictures();
    void addButtons();
    void grantLoginBonus();
    void startIntro();
    void endFade();
    bool onTap(engine::Touch* touch);
    void setMenusVisible(bool visible);

    bool tapTaken = false;
    bool tapEnabled = false;
    int titleVoice = -1;
    engine::Sprite* logo = nullptr;
    engine::Sprite* tapText = nullptr;
    engine::Menu* settingsMenu = nullptr;
    engine::Menu* rpgMenu = nullptr;
    engine::MenuItemSprite* settingsItem = nullptr;
    engine::MenuItemSprite* rpgItem = nullptr;
    LanguageDialog* languageDialog = nullptr;
    bool leaving = false;
};
