/*
 * Turns touches on the talk window into calls on the story player that owns it. initWindow() takes
 * the skin's picture, lays out the buttons and the tap marker on it and starts listening. A tap
 * that ends in the middle band asks the player for its next line, while the buttons ask it for the
 * menu, a step back, the backlog or the voice again. The owner is looked up through the parent at
 * each tap, so a window outside a player of its own skin does nothing. inputLock holds back both
 * taps and buttons, and hiding the window saves that lock for showing it again.
 */
#include "story/StoryTalkWindow.h"

#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/SoundController.h"
#include "engine/Blink.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Repeat.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "story/StoryPlayer.h"
#include "story/StorySkin.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kButtonMenuZ = 2;
constexpr int kMarkerZ = 1;
constexpr int kVoiceMenuZ = 1;
constexpr float kMarkerMargin = 10.0f;
// The marker sits this far above the button row.
constexpr float kMarkerLift = 20.0f + 5.0f;
constexpr float kButtonRowLift = 5.0f;
constexpr float kMarkerCaptionHeight = 0.4f;
// Fractions of the button's unscaled picture, not points: on a picture 100 wide the caption sits
// at x 32.
constexpr float kVoiceCaptionX = 0.32f;
constexpr float kVoiceCaptionY = 0.57f;
constexpr float kVoiceMargin = 10.0f;

// A touch in the space of the node's parent, where the node's bounding box is.
engine::Vec2 inParent(const engine::Node* node, const engine::Touch* touch) {
    const engine::Node* parent = node->getParent();
    // A node without a parent has no space to convert to, so the raw location is used.
    return parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
}

} // namespace

StoryTalkWindow::StoryTalkWindow(const StorySkin& skin) : skin(skin) {}

bool StoryTalkWindow::initWindow() {
    // The frame must be in the cache already, which is why StoryPlayer::build() loads the skin's
    // sheet before it makes the window. The layout below also needs the content size that this
    // call sets.
    if (!initWithSpriteFrame(
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(skin.windowFrame))) {
        return false;
    }
    // Lets the fade in startStory() carry the buttons and marker along with the window.
    setCascadeOpacityEnabled(true);
    layOutButtons();
    layOutVoiceButton();
    addTouch();
    return true;
}

void StoryTalkWindow::layOutButtons() {
    struct Row {
        Button button;
        const char* frame;
        void (StoryTalkWindow::*tapped)();
    };
    const Row rows[] = {
        {Button::Menu, "btnNovelMenu", &StoryTalkWindow::menuTapped},
        {Button::Back, "btnNovelBack", &StoryTalkWindow::backTapped},
        {Button::Log, "btnNovelHistory", &StoryTalkWindow::logTapped},
    };
    for (const Row& row : rows) {
        // Copied because the lambda outlives both the loop variable and the local table.
        auto tapped = row.tapped;
        engine::MenuItem* item = MenuButton::item(LanguageFrame::name(row.frame),
                                                  [this, tapped](engine::Ref*) { (this->*tapped)(); });
        buttons[static_cast<int>(row.button)] = item;
        if (item) {
            item->setScale(kButtonScale);
        }
    }
    // b: the unscaled height of the menu button's picture, which the row and the marker hang on.
    engine::MenuItem* menuButton = getButton(Button::Menu);
    // Without a menu button b is 0, and the row and marker fall back to their fixed lifts.
    const float b = menuButton ? menuButton->getContentSize().height : 0.0f;
    buttonMenu = MenuButton::rowOf({buttons[0], buttons[1], buttons[2]}, kButtonGap);
    if (buttonMenu) {
        buttonMenu->setAnchorPoint(engine::Vec2::ZERO);
        // Half the scaled button height on top of the lift leaves the row's lower edge about 5
        // above the window's: a scaled height of 41 gives floor(5 + 20.5) = 25. Rounding down
        // keeps the row on whole points.
        buttonMenu->setPosition(std::floor(getContentSize().width * 0.5f),
                                std::floor(kButtonRowLift + b * kButtonScale * 0.5f));
        addChild(buttonMenu, kButtonMenuZ);
    }
    layOutMarker(b);
}

void StoryTalkWindow::layOutMarker(float b) {
    marker = engine::Sprite::createWithSpriteFrameName("btnTap");
    if (!marker) {
        return;
    }
    const engine::Size size = marker->getContentSize();
    marker->setScale(kMarkerScale);
    // Measured to the marker's centre, with its scaled width: a window 300 wide and a marker 40
    // wide after scaling give 300 - 20 - 10 = 270.
    marker->setPosition(getContentSize().width - size.width * kMarkerScale * 0.5f - kMarkerMargin,
                        std::floor(kMarkerLift + b * kButtonScale));
    // Invisible until the first line calls startNextLabelAnimation().
    marker->setOpacity(0);
    marker->setCascadeOpacityEnabled(true);
    if (engine::Sprite* caption = LanguageFrame::sprite("font_tap")) {
        // Uses the unscaled size, because the caption lives in the marker's own space and shrinks
        // with it.
        caption->setPosition(size.width * 0.5f, size.height * kMarkerCaptionHeight);
        marker->addChild(caption, 1);
    }
    addChild(marker, kMarkerZ);
}

void StoryTalkWindow::layOutVoiceButton() {
    engine::MenuItem* item = MenuButton::item("btnNovelVoice", [this](engine::Ref*) { voiceTapped(); });
    // Stored before the test, so getButton() gives null for a button that could not be made.
    buttons[static_cast<int>(Button::Voice)] = item;
    if (!item) {
        return;
    }
    const engine::Size size = item->getContentSize();
    if (engine::Sprite* caption =
            MenuButton::addCaption(item, LanguageFrame::name("font_btnvoice"), kVoiceCaptionScale,
                                   engine::Vec2(size.width * kVoiceCaptionX, size.height * kVoiceCaptionY))) {
        // Anchored at its left edge, so captions of different lengths start at the same x.
        caption->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    }
    item->setScale(kButtonScale);
    voiceMenu = MenuButton::menuOf(item);
    const engine::Size window = getContentSize();
    voiceMenu->setPosition(window.width - size.width * kButtonScale * 0.5f - kVoiceMargin,
                           window.height - size.height * kButtonScale * 0.5f - kVoiceMargin);
    // Stays hidden until updateVoice() comes to a line that has a voice.
    voiceMenu->setVisible(false);
    addChild(voiceMenu, kVoiceMenuZ);
}

engine::MenuItem* StoryTalkWindow::getButton(Button button) const {
    return buttons[static_cast<int>(button)];
}

StoryPlayer* StoryTalkWindow::owner() const {
    return StoryPlayer::ownerOf(this, &skin);
}

void StoryTalkWindow::addTouch() {
    // Makes repeated calls harmless: showTapped() and the player's showHistoryView() can both ask
    // for the listener, and a second one would advance two lines per tap.
    if (listener) {
        return;
    }
    listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return touchBegan(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { touchEnded(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void StoryTalkWindow::removeTouch() {
    if (listener) {
        getEventDispatcher()->removeEventListener(listener);
        listener = nullptr;
    }
}

// Taken when it begins on the window, so a touch on the window never reaches the story layer's
// own tap (which hides the window).
bool StoryTalkWindow::touchBegan(engine::Touch* touch) {
    return getBoundingBox().containsPoint(inParent(this, touch));
}

void StoryTalkWindow::touchEnded(engine::Touch* touch) {
    // Judged by where the finger lifts, not where it went down: a touch that began on the window
    // but ends outside the band does nothing. The lock is read at the same moment, so one set
    // during the touch still counts.
    if (!advanceArea().containsPoint(inParent(this, touch)) || inputLock) {
        return;
    }
    if (StoryPlayer* player = owner()) {
        // A virtual call, so a chapter's override runs its hook before the line.
        player->updateLabel();
    }
}

// The window less a strip at the bottom and one at the top, in the parent's space like the
// converted touch. The size is unscaled, so the band fits a window at scale 1.
engine::Rect StoryTalkWindow::advanceArea() const {
    const engine::Rect box = getBoundingBox();
    const engine::Size size = getContentSize();
    return engine::Rect(box.getMinX(), box.getMinY() + kBottomStrip, size.width,
                        size.height - kBottomStrip - kTopStrip);
}

void StoryTalkWindow::closeTapped() {
    // With the listener gone, touches on the hidden window reach the layer's own tap, which is
    // what shows it again.
    removeTouch();
    setVisible(false);
    // Must be paired with showTapped(): a second close in a row would save the forced lock in
    // place of the real one. hideOrShowTalk() keeps the pairing by testing visibility first.
    savedInputLock = inputLock;
    inputLock = true;
}

void StoryTalkWindow::showTapped() {
    setVisible(true);
    // Gives back the lock held before hiding, so a window that was locked then does not come back
    // open to taps.
    inputLock = savedInputLock;
    savedInputLock = false;
    addTouch();
}

void StoryTalkWindow::startNextLabelAnimation() {
    if (!marker) {
        return;
    }
    // Called for every line, so the old blink is stopped first; otherwise the endless blinks would
    // pile up on the marker.
    marker->stopAllActions();
    marker->setOpacity(255);
    marker->runAction(engine::RepeatForever::create(engine::Blink::create(kBlinkTime, 1)));
}

void StoryTalkWindow::stopNextLabelAnimation() {
    if (!marker) {
        return;
    }
    marker->stopAllActions();
    marker->setOpacity(0);
}

void StoryTalkWindow::setMenuVisible(bool visible) {
    if (buttonMenu) {
        buttonMenu->setVisible(visible);
    }
}

void StoryTalkWindow::setVoiceVisible(bool visible) {
    if (voiceMenu) {
        voiceMenu->setVisible(visible);
    }
}

// Leaves no action, scheduled callback or listener behind. The player calls it from its own end().
void StoryTalkWindow::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    stopNextLabelAnimation();
    removeTouch();
}

void StoryTalkWindow::menuTapped() {
    StoryPlayer* player = owner();
    if (!player || inputLock) {
        return;
    }
    SoundController::selectTapped();
    player->showMenuView();
}

void StoryTalkWindow::backTapped() {
    StoryPlayer* player = owner();
    // backLock holds back this button alone; menu, backlog and voice ignore it.
    if (!player || inputLock || backLock) {
        return;
    }
    player->backTapped();
}

void StoryTalkWindow::logTapped() {
    StoryPlayer* player = owner();
    // Also asks for visibility, because showTalk(false) hides the window without setting
    // inputLock.
    if (!player || inputLock || !isVisible()) {
        return;
    }
    SoundController::selectTapped();
    player->showHistoryView();
}

void StoryTalkWindow::voiceTapped() {
    StoryPlayer* player = owner();
    if (!player || inputLock) {
        return;
    }
    player->repeatVoice();
}
