/*
 * Shows the unlocked chapters as pages to swipe through and lets the player watch one again or go
 * home. Pages, buttons, the parked dialog and, on a first visit, the tutorial are built in init;
 * the banner and tutorial wait for the transition to end. The page view reports turns to
 * pageTurned, which keeps currentPage, and that index picks the pager buttons, the dialog's text
 * and the chapter to replay. Page 0 is the prologue and page n belongs to key item n - 1. Both
 * ways out run end() for the clean-up and set leaving against further taps.
 */
#include "main/HistoryLayer.h"

#include "core/AdController.h"
#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/SceneExit.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layout.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/PageView.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "main/GameLayer.h"
#include "main/HistoryTitleSprite.h"
#include "main/TutorialRectSprite.h"
#include "story/StoryChapter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A page: the chapter's picture on a tilted white card between two strips, its title picture
// and the episode glyphs above it.
constexpr float kCardScale = 0.72f;
constexpr float kCardTilt = 10.0f;
constexpr float kCardBorderScaleX = 3.4f;
constexpr float kCardBorderScaleY = 5.0f;
// The strip pictures repeat after six pages: page 7 uses "album_back001", the same as page 1.
constexpr int kStrips = 6;
constexpr float kStripScaleY = 1.3f;
constexpr float kUpperStripY = 360.0f;
constexpr float kLowerStripY = 120.0f;
constexpr float kTitlePictureScale = 0.7f;
constexpr float kEnglishGlyphScale = 0.6f;
constexpr float kJapaneseGlyphScale = 0.7f;
// The glyphs end at these shares of the page; English titles of two digits end further right.
constexpr float kEnglishGlyphEnd = 0.72f;
constexpr float kEnglishGlyphEndTwoDigits = 0.8f;
constexpr float kJapaneseGlyphEnd = 0.54f;
constexpr float kGlyphHeight = 0.76f;

constexpr float kPagerScale = 0.5f;
constexpr float kPagerInset = 5.0f;
constexpr float kPagerHeight = 0.36f;
constexpr float kButtonScale = 0.3333f;
constexpr float kHomeX = 0.18f;
constexpr float kHomeY = 0.94f;
constexpr float kWatchBottom = 50.0f;

constexpr int kPageViewZ = 1;
constexpr int kStripZ = 1;
constexpr int kCardZ = 3;
constexpr int kTitleZ = 5;
constexpr int kButtonZ = 5;
constexpr int kDialogZ = 10;

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

bool english() {
    return GameSettings::sharedSettings()->getLanguageNumber() != 0;
}

// Holds up to 39 characters and cuts off the rest, so patterns must stay short. The pattern must
// take exactly one int: "stage%02d" with 3 gives "stage03".
std::string numbered(const char* pattern, int n) {
    char text[40];
    std::snprintf(text, sizeof(text), pattern, n);
    return text;
}

// The title picture of page p and the text of its glyphs.
std::string titlePicture(int page) {
    // Page 3 asks for "album_titlemain03", while the prologue has a picture of its own.
    // LanguageFrame then turns the name into the one to use.
    return LanguageFrame::name(page == 0 ? "album_title_pro" : numbered("album_titlemain%02d", page));
}

std::string glyphText(int page) {
    // Page 3 reads "E3" in English and "D3W" otherwise.
    return numbered(english() ? "E%d" : "D%dW", page);
}

// Null when the frame is missing, so callers test the result and leave that part out.
engine::Sprite* spriteAt(const std::string& frame, const engine::Vec2& at, float scale) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (sprite) {
        sprite->setPosition(at);
        sprite->setScale(scale);
    }
    return sprite;
}

} // namespace

engine::Scene* HistoryLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be made, the scene is still returned, just without it.
    if (HistoryLayer* layer = HistoryLayer::create()) {
        scene->addChild(layer, 1);
    }
    return scene;
}

bool HistoryLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    leaving = false;
    // The start of this visit, from which end() adds up the play time.
    startSecond = static_cast<uint64_t>(GameSettings::sharedSettings()->getSecound());
    // Has to come before setHUD, which makes its sprites from frame names.
    Util::sharedUtil()->addAlbumFrame();
    setHUD();
    readKeyItems();
    return true;
}

// Fills descriptions so that the index is the page number. With no maxCount in the file, just the
// prologue's text is read.
void HistoryLayer::readKeyItems() {
    const engine::ValueMap items = engine::FileUtils::getInstance()->getValueMapFromFile(
        GameSettings::sharedSettings()->getFileNameForLanguage(kKeyItemFile, "plist"));
    const auto count = items.find("maxCount");
    // Page 0 is the prologue: one description more than there are key items, and no more
    // than there are chapters.
    const int last = count == items.end() ? 0 : std::clamp(count->second.asInt(), -1, kLastChapter - 1) + 1;
    // A maxCount of 3 gives last = 4 and reads "album000" to "album004", provided kLastChapter is
    // at least 4. A maxCount of -1 or less leaves page 0 alone.
    for (int i = 0; i <= last; ++i) {
        const auto text = items.find(numbered("album%03d", i));
        // A missing text is stored as an empty string; skipping it would shift the later
        // descriptions to the wrong pages.
        descriptions.push_back(text == items.end() ? std::string() : text->second.asString());
    }
}

// The order matters: checkPager needs the page count from addPages and the pager menus from
// addButtons.
void HistoryLayer::setHUD() {
    addPages();
    addButtons();
    checkPager();
    const engine::Size win = winSize();
    dialog = HistoryDialog::create();
    if (dialog) {
        dialog->setScale(0.0f);
        // Parked one dialog width left of the window and scaled to nothing until buttonTapped
        // opens it.
        dialog->setPosition(-dialog->getContentSize().width, win.height * 0.5f);
        addChild(dialog, kDialogZ);
    }
    if (!GameSettings::sharedSettings()->isTutorialHistoryDone()) {
        // Just created here; onEnterTransitionDidFinish shows it.
        tutorialDialog = TutorialDialog::addTo(this, TutorialDialog::kAlbum);
    }
}

void HistoryLayer::addPages() {
    const engine::Size win = winSize();
    pageView = engine::PageView::create();
    pageView->setContentSize(win);
    pageView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pageView->setPosition(win.width * 0.5f, win.height * 0.5f);
    addChild(pageView, kPageViewZ);
    currentPage = 0;
    addPrologue();
    pageCount = 1;
    // The album stops at the first key item not exchanged.
    GameSettings* settings = GameSettings::sharedSettings();
    const int chapters = std::min(settings->getStoryLevel(), kLastChapter);
    // With a story level of 5 and key items 0 and 1 exchanged but not 2, two chapters are added
    // and pageCount ends at 3. An exchanged item 3 would not show, as the loop has stopped.
    for (int i = 0; i < chapters && FileController::getShop(i) != 0; ++i) {
        pageView->addPage(getLayout(i, i));
        ++pageCount;
    }
    // Registered after the pages are in, so pageTurned cannot run while pageCount is still
    // growing.
    pageView->addEventListener([this](engine::Ref*, engine::PageView::EventType) { pageTurned(); });
}

void HistoryLayer::addPrologue() {
    pageView->addPage(getLayout(kPrologue, 5));
}

engine::Node* HistoryLayer::getLayout(int chapter, int) {
    // Shifts by one to make room for the prologue: chapter 0 is on page 1. Picture, strips, title
    // and glyphs below all go by this page number.
    const int page = chapter == kPrologue ? 0 : chapter + 1;
    const engine::Size win = winSize();
    const engine::Vec2 centre(win.width * 0.5f, win.height * 0.5f);
    engine::Layout* layout = engine::Layout::create();
    layout->setContentSize(win);

    // Border and picture are children at the card's origin, so they tilt and shrink together about
    // the page's centre.
    engine::Node* card = engine::Node::create();
    card->setPosition(centre);
    card->setScale(kCardScale);
    card->setRotation(kCardTilt);
    if (engine::Sprite* border = spriteAt("back_white", engine::Vec2::ZERO, 1.0f)) {
        // The uneven scale replaces the 1.0 set by spriteAt and stretches the white picture into a
        // frame behind the chapter's.
        border->setScale(kCardBorderScaleX, kCardBorderScaleY);
        card->addChild(border, 1);
    }
    if (engine::Sprite* picture = spriteAt(numbered("stage%02d", page), engine::Vec2::ZERO, 1.0f)) {
        card->addChild(picture, 3);
    }
    layout->addChild(card, kCardZ);

    const std::string strip = numbered("album_back%03d", page % kStrips);
    for (float y : {kUpperStripY, kLowerStripY}) {
        if (engine::Sprite* band = spriteAt(strip, engine::Vec2(win.width * 0.5f, y), 1.0f)) {
            band->setScaleY(kStripScaleY);
            layout->addChild(band, kStripZ);
        }
    }
    if (engine::Sprite* title = spriteAt(titlePicture(page), centre, kTitlePictureScale)) {
        layout->addChild(title, kTitleZ);
    }

    HistoryTitleSprite* glyphs = HistoryTitleSprite::create();
    glyphs->setString(glyphText(page));
    const engine::Size size = layout->getContentSize();
    if (english()) {
        glyphs->setScale(kEnglishGlyphScale);
        // In a window 320 wide, page 9 ends its glyphs at 230.4 and page 10 at 256, which leaves
        // room for the second digit.
        glyphs->setPosition(size.width * (page < 10 ? kEnglishGlyphEnd : kEnglishGlyphEndTwoDigits),
                            size.height * kGlyphHeight);
    } else {
        glyphs->setScale(kJapaneseGlyphScale);
        glyphs->setPosition(size.width * kJapaneseGlyphEnd, size.height * kGlyphHeight);
    }
    layout->addChild(glyphs, kTitleZ);
    return layout;
}

void HistoryLayer::addButtons() {
    const engine::Size win = winSize();
    auto* next = MenuButton::item("btnPager", [this](engine::Ref* sender) { nextTapped(sender); });
    auto* back = MenuButton::mirroredItem("btnPager", [this](engine::Ref* sender) { backTapped(sender); });
    const float pagerY = std::trunc(win.height * kPagerHeight);
    if (next) {
        next->setScale(kPagerScale);
        nextPager = MenuButton::menuOf(next);
        // The content size is unscaled, hence the factor. A button 100 wide in a window 320 wide
        // is centred at 320 - 25 - 5 = 290, so its right edge stays 5 from the window's; the back
        // button mirrors this.
        nextPager->setPosition(win.width - next->getContentSize().width * kPagerScale * 0.5f - kPagerInset,
                               pagerY);
        addChild(nextPager, kButtonZ);
    }
    if (back) {
        back->setScale(kPagerScale);
        backPager = MenuButton::menuOf(back);
        backPager->setPosition(kPagerInset + back->getContentSize().width * kPagerScale * 0.5f, pagerY);
        addChild(backPager, kButtonZ);
    }
    if (auto* home = MenuButton::item(LanguageFrame::name("btnBack"),
                                      [this](engine::Ref* sender) { finishTapped(sender); })) {
        home->setScale(kButtonScale);
        homeMenu = MenuButton::menuOf(home);
        homeMenu->setPosition(win.width * kHomeX, win.height * kHomeY);
        addChild(homeMenu, kButtonZ);
    }
    if (auto* watch = MenuButton::item(LanguageFrame::name("btnHistDecide"),
                                       [this](engine::Ref* sender) { buttonTapped(sender); })) {
        watch->setScale(kButtonScale);
        watchMenu = MenuButton::menuOf(watch);
        // The 50 is the gap under the button: at 300 high it is drawn about 100 high and centred
        // near 100.
        watchMenu->setPosition(win.width * 0.5f,
                               kWatchBottom + watch->getContentSize().height * kButtonScale * 0.5f);
        addChild(watchMenu, kButtonZ);
    }
}

void HistoryLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    AdController::sharedInstance()->showBanner();
    // The setting is read again here, so a tutorial finished in the meantime is not started.
    if (tutorialDialog && !GameSettings::sharedSettings()->isTutorialHistoryDone()) {
        tutorialDialog->showDialog();
    }
}

// After the set-up, currentPage changes only here. It follows the page view's events, so swipes
// and pager buttons take the same path.
void HistoryLayer::pageTurned() {
    currentPage = static_cast<int>(pageView->getCurrentPageIndex());
    checkPager();
}

void HistoryLayer::checkPager() {
    const bool first = currentPage == 0;
    // With the prologue alone, page 0 is both first and last, and both pager buttons are hidden.
    const bool last = currentPage >= pageCount - 1;
    if (backPager) {
        backPager->setVisible(!first);
    }
    if (nextPager) {
        nextPager->setVisible(!last);
    }
}

void HistoryLayer::backTapped(engine::Ref*) {
    if (!leaving) {
        // Has no range test of its own: checkPager hides this button on page 0 and the next button
        // on the last page. Two quick taps before the page event aim at the same page.
        pageView->scrollToPage(currentPage - 1);
    }
}

void HistoryLayer::nextTapped(engine::Ref*) {
    if (!leaving) {
        pageView->scrollToPage(currentPage + 1);
    }
}

// Fills the dialog for the current page and opens it; nothing is replayed until its watch button
// calls buyTapped.
void HistoryLayer::buttonTapped(engine::Ref*) {
    if (leaving || dialog == nullptr) {
        return;
    }
    SoundController::selectTapped();
    const int page = currentPage;
    // There can be more pages than descriptions; such a page opens with an empty text.
    const std::string description = page < static_cast<int>(descriptions.size())
                                        ? descriptions[static_cast<size_t>(page)]
                                        : std::string();
    dialog->updateLabel(glyphText(page), titlePicture(page), description);
    dialog->showDialog();
}

// Called by the dialog's watch button. HistoryDialog goes on to close itself after this returns,
// so the layer must not be destroyed within the call.
void HistoryLayer::buyTapped() {
    if (leaving) {
        return;
    }
    SoundController::selectTapped();
    SceneExit exit;
    exit.whiteFade = kChapterFade;
    // Kept as a callback for the exit to run, so it relies on the layer still being there at that
    // time.
    exit.end = [this] {
        end();
        SoundController::stopBackgroundMusic();
    };
    // Page p replays chapter p.
    exit.next = StoryChapter::sceneFactory(std::clamp(currentPage, 0, kLastChapter));
    exit.leave(this, leaving);
}

void HistoryLayer::finishTapped(engine::Ref*) {
    if (leaving) {
        return;
    }
    SoundController::selectTapped();
    // Uses the same end() as buyTapped, but does not stop the music here.
    GameLayer::comeHome(this, leaving, [this] { end(); });
}

// The album's tutorial pages have no rectangle to place, so a page change just clears one that may
// be there.
void HistoryLayer::setTutorialSprite(int) {
    removeTutorialSprite();
}

void HistoryLayer::tutorialDone() {
    removeTutorialSprite();
    Util::sharedUtil()->removeTutorialFrame();
    // Once stored, setHUD no longer makes the tutorial dialog on later visits.
    GameSettings::sharedSettings()->setTutorialHistory(true);
}

void HistoryLayer::removeTutorialSprite() {
    TutorialRectSprite::removeFrom(this, kTutorialSpriteTag);
}

// The clean-up shared by both exits. Actions and scheduled callbacks stop first, so none of them
// runs on dialogs that have been ended.
void HistoryLayer::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (dialog) {
        dialog->end();
    }
    if (tutorialDialog) {
        tutorialDialog->end();
    }
    // Drops the loaded sprite frames, so nothing after this point should make a sprite from a
    // frame name.
    Util::sharedUtil()->removeAllSpriteFrame();
    GameSettings* settings = GameSettings::sharedSettings();
    // Needs the startSecond taken in init; a second call would hand over the same start again.
    settings->updatePlayTime(startSecond, true, true);
    settings->updateAllTickData();
}
