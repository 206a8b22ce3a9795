/*
 * Runs the work scene from entry to exit. init() settles whether the visit is a tutorial, bonus or
 * plain one and builds the screen to match. Dogs start coming once the entry transition is over,
 * or in tutorialDone() on a tutorial visit. stopAllTimer() and startAllTimer() hold and release
 * what moves on the screen, while the timer that brings dogs has its own start and stop. end()
 * does its work once: it ends the widgets and dogs, stores the catches and brings the settings up
 * to date, and its flag turns later calls away.
 */
#include "main/WorkLayer.h"

#include "core/AdController.h"
#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/NumberLabel.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "main/GameLayer.h"
#include "main/TutorialRectSprite.h"
#include "main/WorkCoinInfo.h"
#include "main/WorkPaperSprite.h"
#include "main/WorkVodSprite.h"

#include <algorithm>
#include <cstdio>

namespace {

// Z orders of the layer's children.
constexpr int kBackgroundZ = -5;
constexpr int kPanelZ = 1;
constexpr int kCoinCaptionZ = 3;
constexpr int kHeadsUpZ = 10;
constexpr int kBlossomZ = 11;
constexpr int kDialogZ = 15;
// Above the settings and result dialogs too, so neither covers a highlight.
constexpr int kTutorialZ = 20;

constexpr float kBackgroundScale = 0.5f;
constexpr float kCoinIconScale = 0.17f;
constexpr float kDoublePayScale = 0.46f;
constexpr float kCoinCaptionScale = 0.3f;
constexpr float kCoinLabelScale = 0.3f;
constexpr float kCoinParticleScale = 0.5f;
constexpr float kPosterScale = 1.2f;
constexpr float kHeroineScale = 0.25f;
// The highlight kinds of the tutorial's pages: the coins (top left), the fever button (top right).
constexpr int kCoinsRect = 5;
constexpr int kFeverRect = 4;

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

// Gives null when the sprite cannot be made, so a caller has to test it before adding it.
engine::Sprite* frameAt(const std::string& frame, const engine::Vec2& anchor, const engine::Vec2& at, float scale) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (sprite) {
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(at);
        sprite->setScale(scale);
    }
    return sprite;
}

} // namespace

// Gives the lowest and highest kind, four kinds for each level. Level 4 gives 3 to 6, level 10
// gives 9 to 12, and level 1 or a level above 12 falls through to 1 to 4.
std::pair<int, int> WorkLayer::kindsForStoryLevel(int storyLevel) {
    // Each level from 4 on brings in the next kind and drops the lowest, up to 10 … 13.
    if (storyLevel == 2 || storyLevel == 3) {
        return {2, 5};
    }
    if (storyLevel >= 4 && storyLevel <= 10) {
        return {storyLevel - 1, storyLevel + 2};
    }
    if (storyLevel == 11 || storyLevel == 12) {
        return {10, 13};
    }
    return {1, 4};
}

engine::Scene* WorkLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be made, the scene is returned empty.
    if (WorkLayer* layer = WorkLayer::create()) {
        scene->addChild(layer, 1, SceneTag::Work);
    }
    return scene;
}

bool WorkLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    GameSettings* settings = GameSettings::sharedSettings();
    Util* util = Util::sharedUtil();
    // The sprites below are looked up by frame name, so the work frames go in first.
    util->addWorkFrame();
    SoundController::startWorkBGM();
    // Kept for end(), which hands it to updatePlayTime().
    startSecond = static_cast<uint64_t>(settings->getSecound());

    readBounties();
    leaving = false;
    bonusVisit = false;
    videoPending = false;
    tutorialVisit = !settings->isTutorialWorkDone();
    addBackground();
    // Needs tutorialVisit from above, and sets the spawnInterval and bonusFactor used later.
    rollBonusVisit();
    // Follows readBounties() and addBackground(), because the posters it adds are children of the
    // background and print bounties.
    setHUD();
    addButtons();

    const engine::Size win = winSize();
    menuDialog = GameMenuDialog::create();
    if (menuDialog) {
        menuDialog->setPosition(-menuDialog->getContentSize().width, win.height / 2);
        addChild(menuDialog, kDialogZ);
    }
    // Out of sight above the screen until her first run.
    heroine = WorkVodSprite::create();
    if (heroine) {
        heroine->setScale(kHeroineScale);
        heroine->setPosition(heroine->getContentSize().width * kHeroineScale, win.height * 2);
        heroine->setVisible(false);
        addChild(heroine, kHeadsUpZ);
    }
    // Possible only now: rollBonusVisit() has set the factor and setHUD() has made the dialog.
    resultDialog->setBonus(bonusFactor);

    if (tutorialVisit) {
        // Only made here; it is shown when the entry transition has finished.
        tutorialDialog = TutorialDialog::addTo(this, TutorialDialog::kWork);
    }
    return true;
}

void WorkLayer::readBounties() {
    const engine::ValueMap file = engine::FileUtils::getInstance()->getValueMapFromFile(kBountyFile);
    // At least one bounty a kind, whatever the file's last index says; a missing one is 0.
    const int last = std::max(file["maxCount"].asInt(), kKinds - 1);
    // The last index is counted in, hence the one more: 12 gives 13 entries, read from "value000"
    // to "value012".
    bounties.assign(static_cast<size_t>(last) + 1, 0);
    for (int i = 0; i <= last; ++i) {
        char key[16];
        std::snprintf(key, sizeof(key), "value%03d", i);
        bounties[static_cast<size_t>(i)] = file[key].asInt();
    }
}

int WorkLayer::bountyOf(int kind) const {
    // Kinds count from 1 and entries from 0, so kind 1 reads entry 0. A kind below 1 is turned
    // away before the cast to an unsigned type, where a negative one would become huge. A kind
    // past the end gives 0, as do all kinds once end() has emptied the list.
    if (kind < 1 || static_cast<size_t>(kind) > bounties.size()) {
        return 0;
    }
    return bounties[static_cast<size_t>(kind) - 1];
}

void WorkLayer::addBackground() {
    const engine::Size win = winSize();
    background = engine::Sprite::createWithSpriteFrameName("workbackground");
    if (background) {
        background->setPosition(win.width / 2, win.height / 2);
        background->setScale(kBackgroundScale);
        addChild(background, kBackgroundZ);
    }
}

void WorkLayer::rollBonusVisit() {
    Util* util = Util::sharedUtil();
    int roll = util->getRandInt(1, 5);
    // The tutorial's visit is never a bonus visit.
    if (tutorialVisit) {
        // Only a roll of 1 makes a bonus visit, so this rules one out.
        roll = 2;
    }
    bonusVisit = roll == 1;
    if (bonusVisit) {
        spawnInterval = kBonusSpawnInterval;
        bonusFactor = kBonusFactor;
        // A bonus visit leaves here, so the blossoms below are drawn for on plain visits only.
        return;
    }
    spawnInterval = kSpawnInterval;
    bonusFactor = 1;
    if (!tutorialVisit && util->getRandInt(0, 3) == 0) {
        blossoms = engine::ParticleSystemQuad::create("particle_sakura.plist");
        if (blossoms) {
            addChild(blossoms, kBlossomZ);
            blossoms->resetSystem();
        }
    }
}

void WorkLayer::setHUD() {
    feverRunning = false;
    feverFinished = false;
    feverDirection = 0;
    feverSum = 0;
    feverCount = 0;
    bonusBannerRunning = false;
    feverRunTime = 4;
    // The visit works on this list; updateCompList() and end() hand it back to FileController.
    caughtFlags = FileController::getCompCatList();

    const engine::Size win = winSize();
    const engine::Vec2 topLeft(0.0f, 1.0f);
    Util* util = Util::sharedUtil();
    GameSettings* settings = GameSettings::sharedSettings();

    coinIcon = WorkCoinInfo::create("iconWCoin");
    // Stays 0 without an icon, so the double pay mark below still gets a place. An icon 200 high
    // counts as 200 * 0.17 = 34, which puts the mark 44 below the top.
    float iconHeight = 0.0f;
    if (coinIcon) {
        coinIcon->setAnchorPoint(topLeft);
        coinIcon->setPosition(60, win.height - 3);
        coinIcon->setScale(kCoinIconScale);
        iconHeight = coinIcon->getContentSize().height;
        addChild(coinIcon, kCoinCaptionZ);
    }
    doublePayMark = LanguageFrame::sprite("font_worktwice");
    if (doublePayMark) {
        doublePayMark->setPosition(70, win.height - iconHeight * kCoinIconScale - 10);
        doublePayMark->setScale(kDoublePayScale);
        doublePayMark->setVisible(false);
        addChild(doublePayMark, kCoinCaptionZ);
    }
    float panelWidth = 0.0f;
    if (engine::Sprite* panel = frameAt("gold_info", topLeft, engine::Vec2(0, win.height), 1.0f)) {
        panelWidth = panel->getContentSize().width;
        addChild(panel, kPanelZ);
    }
    if (engine::Sprite* caption = LanguageFrame::sprite("font_workcoin")) {
        caption->setAnchorPoint(topLeft);
        caption->setPosition(5, win.height - 5);
        caption->setScale(kCoinCaptionScale);
        addChild(caption, kCoinCaptionZ);
    }
    coinLabel = NumberLabel::create();
    coinLabel->setString(util->formatNumber(settings->getTmpNumOfCoins()));
    coinLabel->setPosition(panelWidth - 10, win.height - 15);
    coinLabel->setScale(kCoinLabelScale);
    addChild(coinLabel, kHeadsUpZ);
    coinParticles = engine::ParticleSystemQuad::create("particle_coin.plist");
    if (coinParticles) {
        // Stopped before it is added, so no coins fly on entry.
        coinParticles->stopSystem();
        coinParticles->setPosition(win.width * 0.54f, win.height - 15);
        coinParticles->setScale(kCoinParticleScale);
        addChild(coinParticles, kHeadsUpZ);
    }
    gainedLabel = NumberLabel::create();
    gainedLabel->setPosition(win.width * 0.64f, win.height - 33);
    gainedLabel->setScale(kCoinLabelScale);
    gainedLabel->setVisible(false);
    addChild(gainedLabel, kHeadsUpZ);

    feverButton = WorkFeverSprite::create();
    if (feverButton) {
        const engine::Size size = feverButton->getContentSize();
        const float scale = feverButton->getScale();
        // The position is that of the button's centre, so half its scaled size keeps it inside the
        // corner: 100 wide at 0.86 puts the centre 43 + 15 = 58 from the right edge.
        feverButton->setPosition(win.width - size.width * scale / 2 - 15, win.height - size.height * scale / 2);
        addChild(feverButton, kHeadsUpZ);
    }
    resultDialog = WorkResultDialog::create();
    resultDialog->setScale(0.0f);
    resultDialog->setVisible(false);
    resultDialog->setPosition(-resultDialog->getContentSize().width, win.height / 2);
    addChild(resultDialog, kDialogZ);

    const std::pair<int, int> kinds = kindsForStoryLevel(settings->getStoryLevel());
    lowestKind = kinds.first;
    highestKind = kinds.second;
    addPosters();
}

void WorkLayer::addPosters() {
    if (background == nullptr) {
        return;
    }
    const engine::Size size = background->getContentSize();
    // Measured in the background's own unscaled size, since the posters are its children. They
    // shrink with it: 1.2 on a background at 0.5 shows at 0.6.
    float x = static_cast<int>(size.width * 0.6f);
    const float y = static_cast<int>(size.height * 0.67f);
    for (int index = 0; index < 2; ++index) {
        WorkPaperSprite* poster = WorkPaperSprite::create(index);
        if (poster == nullptr) {
            // x has not moved yet, so the next poster takes the place of the missing one; its
            // bounty still follows its own index.
            continue;
        }
        poster->setPosition(x, y);
        poster->setScale(kPosterScale);
        poster->getBountyLabel()->setString(
            Util::sharedUtil()->formatString(std::to_string(bountyOf(WorkPaperSprite::kFirstKind + index))));
        background->addChild(poster, 1);
        // Steps over the scaled poster and a gap of 20: a width of 100 moves x on by 140. The cast
        // keeps x a whole number.
        x = static_cast<int>(x + 20 + poster->getContentSize().width * kPosterScale);
    }
}

// The point `at` is in fractions of the screen: 0.15 across a width of 320 is 48. The menu
// argument is written only when the item could be made; otherwise it keeps its value and null is
// returned.
engine::MenuItemSprite* WorkLayer::addButton(const char* frame, float scale, const engine::Vec2& at,
                                             void (WorkLayer::*tapped)(engine::Ref*), engine::Menu*& menu) {
    engine::MenuItemSprite* item =
        MenuButton::item(frame, [this, tapped](engine::Ref* sender) { (this->*tapped)(sender); });
    if (item == nullptr) {
        return nullptr;
    }
    item->setScale(scale);
    const engine::Size win = winSize();
    menu = MenuButton::menuOf(item);
    menu->setPosition(win.width * at.x, win.height * at.y);
    addChild(menu, kHeadsUpZ);
    return item;
}

void WorkLayer::addButtons() {
    // Turns fractions of the button's unscaled size into a point for its caption: 0.5 by 0.5 is
    // the middle.
    const auto on = [](engine::MenuItem* item, float x, float y) {
        const engine::Size size = item->getContentSize();
        return engine::Vec2(size.width * x, size.height * y);
    };
    if (engine::MenuItemSprite* back = addButton("btnBack", 0.3f, {0.15f, 0.86f}, &WorkLayer::button1Tapped, backMenu)) {
        MenuButton::addCaption(back, LanguageFrame::name("font_btnBack"), 1.0f, on(back, 0.64f, 0.5f));
    }
    if (engine::MenuItemSprite* set = addButton("btnSet", 0.24f, {0.32f, 0.61f}, &WorkLayer::setTapped, settingsMenu)) {
        MenuButton::addCaption(set, LanguageFrame::name("font_set"), 1.0f, on(set, 0.46f, 0.54f));
    }
    engine::MenuItemSprite* video = addButton("btnExchange", 0.3f, {0.32f, 0.73f}, &WorkLayer::movieTapped, videoMenu);
    if (video == nullptr) {
        return;
    }
    // Both captions hang from their points: the title from the top, the time from the middle.
    const bool japanese = GameSettings::sharedSettings()->getLanguageNumber() == 0;
    const engine::Size size = video->getContentSize();
    for (engine::Sprite* caption :
         {MenuButton::addCaption(video, LanguageFrame::name("font_workmovie"), japanese ? 0.62f : 0.76f,
                                 engine::Vec2(size.width / 2, size.height - 10)),
          MenuButton::addCaption(video, LanguageFrame::name("font_workmovie_time"), 0.74f,
                                 engine::Vec2(size.width / 2, size.height / 2))}) {
        if (caption) {
            caption->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        }
    }
}

void WorkLayer::setMenusVisible(bool visible) {
    for (engine::Menu* menu : {backMenu, settingsMenu, videoMenu}) {
        // A menu is null when its button could not be made.
        if (menu) {
            menu->setVisible(visible);
        }
    }
}

void WorkLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // The layer can have been ended before the transition is over, and then no timer, dialog or
    // banner may start.
    if (ended) {
        return;
    }
    AdController::sharedInstance()->showBanner();
    if (tutorialVisit) {
        // No dog comes until the tutorial's last page.
        if (tutorialDialog) {
            tutorialDialog->showDialog();
        }
        // Holds what init() has already set going, such as the fever button's count. The return
        // below also skips startCatTimer(), and tutorialDone() makes up for both.
        stopAllTimer();
        return;
    }
    if (bonusVisit) {
        startBonusLabel();
        if (heroine) {
            heroine->setVisible(true);
            heroine->startAnimation();
        }
    }
    startCatTimer();
}

void WorkLayer::startCatTimer() {
    // Uses the interval rollBonusVisit() chose, so that has to run first.
    schedule(schedule_selector(WorkLayer::catTick), spawnInterval);
}

void WorkLayer::stopCatTimer() {
    unschedule(schedule_selector(WorkLayer::catTick));
}

bool WorkLayer::isCatTimerRunning() const {
    return isScheduled(schedule_selector(WorkLayer::catTick));
}

// Collected afresh from the children on each call, so there is no stored list to keep in step when
// a dog comes or goes. The result is a copy, and a loop over it does not walk the child list
// itself.
std::vector<CatSprite*> WorkLayer::dogs() const {
    std::vector<CatSprite*> out;
    for (engine::Node* child : getChildren()) {
        if (auto* dog = dynamic_cast<CatSprite*>(child)) {
            out.push_back(dog);
        }
    }
    return out;
}

// Leaves the timer of catTick() alone; a caller that wants no new dogs has to call stopCatTimer()
// too.
void WorkLayer::stopAllTimer() {
    if (feverButton) {
        feverButton->stopTimerForSNS();
    }
    if (heroine) {
        heroine->stopTimer();
    }
    if (blossoms) {
        blossoms->pause();
    }
    runDogs(false);
}

void WorkLayer::startAllTimer() {
    if (feverButton) {
        feverButton->startTimerForSNS();
    }
    if (heroine) {
        heroine->startTimer();
    }
    if (blossoms) {
        blossoms->resume();
    }
    runDogs(true);
}

void WorkLayer::runDogs(bool run) {
    for (CatSprite* dog : dogs()) {
        if (run) {
            dog->startTimer();
        } else {
            dog->stopTimer();
        }
    }
}

engine::ParticleSystemQuad* WorkLayer::addEffect(const std::string& file, const engine::Vec2& at, int z) {
    engine::ParticleSystemQuad* effect = engine::ParticleSystemQuad::create(file);
    if (effect) {
        // The effect leaves the layer by itself when it has played out, so the returned pointer is
        // good only while it plays.
        effect->setAutoRemoveOnFinish(true);
        effect->setPosition(at);
        addChild(effect, z);
    }
    return effect;
}

// The highlight is made but not added. Its tag is what removeTutorialSprite() finds it by once it
// is a child.
TutorialRectSprite* WorkLayer::getTutorialSprite(int n) {
    return TutorialRectSprite::createPulsing(n, kTutorialRectTag);
}

void WorkLayer::removeTutorialSprite() {
    TutorialRectSprite::removeFrom(this, kTutorialRectTag);
}

void WorkLayer::setTutorialSprite(int page) {
    if (ended) {
        return;
    }
    // Done before the page is looked at, so going from page 11 to 12 clears the fever highlight,
    // and two highlights never share the tag.
    removeTutorialSprite();
    // Pages 5 and 6 explain the coins, 7 to 11 the fever button.
    const bool coins = page == 5 || page == 6;
    const bool fever = page >= 7 && page <= 11;
    if (!coins && !fever) {
        return;
    }
    TutorialRectSprite* rect = getTutorialSprite(coins ? kCoinsRect : kFeverRect);
    if (rect == nullptr) {
        return;
    }
    const engine::Size win = winSize();
    const engine::Size size = rect->getContentSize();
    // Half its own size from the edges sets the highlight flush in its corner: at 200 by 100, the
    // one for the coins is centred 100 from the left and 50 below the top.
    rect->setPosition(coins ? size.width / 2 : win.width - size.width / 2, win.height - size.height / 2);
    addChild(rect, kTutorialZ);
}

void WorkLayer::tutorialDone() {
    if (ended) {
        return;
    }
    removeTutorialSprite();
    // The first fever is ready at once.
    GameSettings::sharedSettings()->setTmpFeverTime(0);
    // Comes after the wait is set to 0: a button still counting then gets 0 - 1 = -1 on its next
    // tick and turns ready.
    startAllTimer();
    startCatTimer();
    Util::sharedUtil()->removeTutorialFrame();
    GameSettings::sharedSettings()->setTutorialWork(true);
}

void WorkLayer::button1Tapped(engine::Ref*) {
    // There is no way home in the middle of a fever, and a second tap while leaving is ignored.
    if (ended || feverRunning || leaving) {
        return;
    }
    SoundController::selectTapped();
    // end() goes along as a callback and is not called here.
    GameLayer::comeHome(this, leaving, [this] { end(); });
}

void WorkLayer::updateCompList() {
    // end() empties caughtFlags, so storing it after that would replace the saved catches with an
    // empty list.
    if (!ended) {
        FileController::setCompCatList(caughtFlags);
    }
}

void WorkLayer::end() {
    if (ended) {
        return;
    }
    // Set before the rest, so whatever the steps below call back into already finds the layer
    // ended.
    ended = true;
    unscheduleAllCallbacks();
    stopAllActions();
    stopCatTimer();
    // Generic because the widgets differ in type and share only the name end(); those that could
    // not be made are null and skipped.
    const auto endWidget = [](auto* widget) {
        if (widget) {
            widget->end();
        }
    };
    endWidget(feverButton);
    endWidget(coinLabel);
    endWidget(resultDialog);
    endWidget(gainedLabel);
    endWidget(menuDialog);
    endWidget(heroine);
    endWidget(tutorialDialog);
    for (engine::ParticleSystemQuad* particles : {blossoms, coinParticles}) {
        if (particles) {
            particles->stopSystem();
        }
    }
    // Dogs are children and not fields, so they are found through dogs() and finished one by one.
    for (CatSprite* dog : dogs()) {
        dog->finishGame();
    }
    Util::sharedUtil()->removeAllSpriteFrame();
    SoundController::stopBackgroundMusic();
    // Called directly because updateCompList() does nothing once ended is set, and before the list
    // is cleared below.
    FileController::setCompCatList(caughtFlags);
    // The fever wait was counted live by the fever button: only the touch and bubble waits
    // catch up.
    GameSettings* settings = GameSettings::sharedSettings();
    settings->updatePlayTime(startSecond, false, true);
    settings->updateAllTickData();
    caughtFlags.clear();
    bounties.clear();
}
