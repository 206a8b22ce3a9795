/*
 * Builds the collection screen and switches its three tabs. init lays out the HUD and the bottom
 * row; each tab button goes through tabTapped, which stores the tab and lets showListView move the
 * parts on or off screen. A tapped dog row comes back from its table through itemTapped, which
 * fills the dialog before opening it. The tap handlers check leaving first, so that a screen on
 * its way out ignores them, and end() shuts the parts down and books the play time counted from
 * init.
 */
#include "main/CompLayer.h"

#include "core/AdController.h"
#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/SocialController.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "main/GameLayer.h"
#include "main/PlayInfoSprite.h"
#include "main/ShopButtons.h"
#include "main/ShopBackSprite.h"
#include "main/TutorialRectSprite.h"

#include <cmath>

namespace {

constexpr float kTitleScale = 0.5f;
constexpr float kTitleRise = 5.0f;

const engine::Color3B kDogBlue(115, 190, 208);

// Which highlight each tutorial page shows, and where (shares of the window); the pages on the
// bottom buttons move the tutorial dialog to the middle, off them (where it stays).
struct Highlight {
    int firstPage;
    int lastPage;
    int kind;
    float x;
    float y;
    bool dialogToMiddle;
};
// The page ranges do not overlap, so a page matches one row at most: page 5 takes the second, kind
// 4 at half the width and 85% of the height. Pages below 2 or above 11 match none and show no
// highlight.
const Highlight kHighlights[] = {
    {2, 3, 4, 0.18f, 0.85f, false}, {4, 5, 4, 0.5f, 0.85f, false},  {6, 7, 4, 0.82f, 0.85f, false},
    {8, 9, 6, 0.5f, 0.15f, true},   {10, 11, 6, 0.79f, 0.15f, false},
};

// Layers from back to front: the opened dog dialog covers lists and buttons, and a tutorial
// highlight is drawn over both.
constexpr int kBackdropZ = -5;
constexpr int kTabZ = 1;
constexpr int kTitleZ = 3;
constexpr int kListZ = 5;
constexpr int kBottomZ = 5;
constexpr int kDialogZ = 10;
constexpr int kHighlightZ = 20;

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

} // namespace

engine::Scene* CompLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // When the layer cannot be built the scene is still returned, just empty, so callers get a
    // scene to show either way.
    if (CompLayer* layer = CompLayer::create()) {
        scene->addChild(layer, 1);
    }
    return scene;
}

bool CompLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Comes before setHUD, whose parts look their sprites up by frame name; end() drops the frames
    // again.
    Util::sharedUtil()->addCompFrame();
    leaving = false;
    // Start of this visit, kept for end(), which hands it to updatePlayTime.
    startSecond = static_cast<uint64_t>(GameSettings::sharedSettings()->getSecound());
    setHUD();
    addBottomButtons();
    return true;
}

void CompLayer::setHUD() {
    const engine::Size win = winSize();
    backdrop = ShopBackSprite::create();
    if (backdrop) {
        backdrop->setPosition(win.width * 0.5f, win.height * 0.5f);
        backdrop->startAnimation();
        addChild(backdrop, kBackdropZ);
    }
    if (engine::Sprite* title = LanguageFrame::sprite("font_infotitle")) {
        title->setScale(kTitleScale);
        // The content size ignores the scale, so this is not flush with the top: a title 40 high
        // gets its centre 15 below the window's top and, drawn 20 high, its upper edge 5 below it.
        title->setPosition(win.width * 0.5f, win.height - title->getContentSize().height * 0.5f + kTitleRise);
        addChild(title, kTitleZ);
    }

    tab = kPhraseTab;
    phraseList = CompTableSprite::create(CompTableSprite::kPhrases);
    if (phraseList) {
        addChild(phraseList, kListZ);
    }
    dogList = CompTableSprite::create(CompTableSprite::kDogs);
    if (dogList) {
        addChild(dogList, kListZ);
    }
    playRecord = PlayInfoSprite::create();
    if (playRecord) {
        playRecord->setPosition(win.width * 0.5f, kPlayRecordY);
        addChild(playRecord, kListZ);
    }
    // Gives the lists their first position, so it has to follow their creation; a part that could
    // not be created is skipped there.
    showListView();

    dialog = CompDialog::create();
    if (dialog) {
        // Starts with no size and left of the window, so nothing of it is seen before itemTapped
        // calls showDialog.
        dialog->setScale(0.0f);
        dialog->setPosition(-dialog->getContentSize().width, win.height * 0.5f);
        addChild(dialog, kDialogZ);
    }
    addTabs();

    // Once the tutorial is done no dialog is made and the pointer stays null, hence the null
    // checks wherever it is used.
    if (!GameSettings::sharedSettings()->isTutorialCompDone()) {
        tutorialDialog = TutorialDialog::addTo(this, TutorialDialog::kCollection);
    }
}

void CompLayer::addTabs() {
    tabMenu = ShopButtons::addTabs(
        this,
        {{"font_infoques", 0.8f, &engine::Color3B::YELLOW, [this](engine::Ref* s) { button1Tapped(s); }},
         {"font_infodog", 1.0f, &kDogBlue, [this](engine::Ref* s) { button2Tapped(s); }},
         {"font_infoinfo", 0.8f, nullptr, [this](engine::Ref* s) { button3Tapped(s); }}},
        kTabZ);
}

void CompLayer::addBottomButtons() {
    bottomMenu = ShopButtons::addBottomRow(
                     this, [this](engine::Ref* s) { finishTapped(s); }, [this](engine::Ref* s) { fightTapped(s); },
                     [this](engine::Ref* s) { mangaTapped(s); }, kBottomZ)
                     .menu;
}

void CompLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    AdController::sharedInstance()->showBanner();
    // The dialog waits for the transition to end. The setting is read again because this can run
    // more than once, when the scene comes back to the top of the director's stack, and a finished
    // tutorial must not reopen.
    if (tutorialDialog && !GameSettings::sharedSettings()->isTutorialCompDone()) {
        tutorialDialog->showDialog();
    }
}

void CompLayer::button1Tapped(engine::Ref*) {
    tabTapped(kPhraseTab);
}

void CompLayer::button2Tapped(engine::Ref*) {
    tabTapped(kDogTab);
}

void CompLayer::button3Tapped(engine::Ref*) {
    tabTapped(kPlayTab);
}

void CompLayer::tabTapped(int next) {
    // Tapping the tab that is already open does nothing, not even a sound.
    if (leaving || tab == next) {
        return;
    }
    SoundController::selectTapped();
    tab = next;
    showListView();
}

void CompLayer::showListView() {
    const engine::Size win = winSize();
    const float x = std::trunc(win.width * 0.5f);
    const float listY = std::trunc(win.height * 0.5f);
    // Hidden parts are made invisible and also moved out: a list 320 wide goes to x -320 and,
    // being built around its origin, spans -480 to -160. Truncation keeps shown parts on whole
    // coordinates, so a window 375 wide gives 187, not 187.5.
    const auto place = [x](engine::Node* part, bool shown, float y) {
        if (part) {
            part->setVisible(shown);
            part->setPosition(shown ? x : -part->getContentSize().width, y);
        }
    };
    place(phraseList, tab == kPhraseTab, listY);
    place(dogList, tab == kDogTab, listY);
    place(playRecord, tab == kPlayTab, kPlayRecordY);
}

void CompLayer::itemTapped(int kind, int index, const std::string& name, const std::string& valueText,
                           const std::string& description, bool silhouette) {
    // A tap during the dialog's animation is dropped, so its text does not change while it moves.
    if (leaving || dialog == nullptr || dialog->isAnimating()) {
        return;
    }
    SoundController::selectTapped();
    dialog->updateLabel(kind, index, name, valueText, description, silhouette);
    dialog->showDialog();
}

void CompLayer::quesTapped(const std::string&, const std::string&) {}

void CompLayer::finishTapped(engine::Ref*) {
    if (leaving) {
        return;
    }
    SoundController::selectTapped();
    // This class itself only ever clears leaving, in init; comeHome receives it along with the
    // cleanup to run.
    GameLayer::comeHome(this, leaving, [this] { end(); });
}

void CompLayer::fightTapped(engine::Ref*) {
    if (!leaving) {
        SoundController::selectTapped();
        SocialController::showReview();
    }
}

void CompLayer::mangaTapped(engine::Ref*) {
    if (!leaving) {
        SoundController::selectTapped();
        SocialController::showManga();
    }
}

void CompLayer::setTutorialSprite(int page) {
    // The old highlight goes first, so pages never pile them up and a page without one simply
    // clears the screen. In a 320 by 480 window page 9 moves the dialog to (160, 240) and puts
    // kind 6 at (160, 72).
    removeTutorialSprite();
    const engine::Size win = winSize();
    for (const Highlight& h : kHighlights) {
        if (page < h.firstPage || page > h.lastPage) {
            continue;
        }
        if (h.dialogToMiddle && tutorialDialog) {
            tutorialDialog->setPosition(win.width * 0.5f, win.height * 0.5f);
        }
        if (TutorialRectSprite* rect = getTutorialSprite(h.kind)) {
            rect->setPosition(win.width * h.x, win.height * h.y);
            addChild(rect, kHighlightZ);
        }
    }
}

TutorialRectSprite* CompLayer::getTutorialSprite(int kind) {
    return TutorialRectSprite::createPulsing(kind, kTutorialSpriteTag);
}

void CompLayer::removeTutorialSprite() {
    TutorialRectSprite::removeFrom(this, kTutorialSpriteTag);
}

void CompLayer::tutorialDone() {
    removeTutorialSprite();
    Util::sharedUtil()->removeTutorialFrame();
    // From the next visit on, setHUD reads this and creates no tutorial dialog.
    GameSettings::sharedSettings()->setTutorialComp(true);
}

void CompLayer::end() {
    // Actions and scheduled callbacks stop first, so none fires on a part already shut down; the
    // sprite frames go only after the parts have stopped.
    stopAllActions();
    unscheduleAllCallbacks();
    if (playRecord) {
        playRecord->end();
    }
    if (backdrop) {
        backdrop->stopAnimation();
    }
    if (dialog) {
        dialog->end();
    }
    if (tutorialDialog) {
        tutorialDialog->end();
    }
    Util::sharedUtil()->removeAllSpriteFrame();
    GameSettings* settings = GameSettings::sharedSettings();
    settings->updatePlayTime(startSecond, true, true);
    settings->updateAllTickData();
}
