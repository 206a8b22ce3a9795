/*
 * Runs a tutorial chapter whose lines drive pictures, pulsing highlights and a yes/no question.
 * Each step goes through updateLabel(), which runs the line's hook and then shows the line. The
 * question hides the talk window and brings in a menu; the chosen button blinks, and applyAnswer()
 * restores the window and steps on. "No" leads through a short extra run of lines back to the
 * explanation, so whatever the hooks change must stand being run again. answerLocked keeps taps
 * out while the menu fades in or a choice is being played.
 */
#include "story/RPGStoryLayer01.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/SoundController.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Blink.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystem.h"
#include "engine/Sequence.h"
#include "main/TutorialRectSprite.h"
#include "story/StoryBackSprite.h"
#include "story/StorySkin.h"
#include "story/StoryTalkWindow.h"

#include <cmath>
#include <iterator>
#include <vector>

using namespace chapter;

namespace {

enum : int { Picture = kFirstSlot, Black, Zud, Darur };

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

// The answer menu's place: at the middle while the question is up, else off the left edge.
engine::Vec2 answerPlace(bool shown) {
    // Both places share one height. On a screen 640 wide the menu's centre is at x 320 when shown
    // and at x -320 when hidden, a full screen width apart.
    const engine::Size win = winSize();
    return {shown ? win.width / 2 : -win.width / 2, win.height * RPGStoryLayer01::kAnswerHeight};
}

} // namespace

// The depths stack the black over the picture and the picture over the background, with both
// members in front of all three. The picture, the black and Darur start transparent and wait for a
// step to bring them in.
const SceneryTable RPGStoryLayer01::kScenery = {
    background("back520").z(-10),
    backdrop(Picture, kWindowPicture).z(-5).scale(0.5f).opacity(0),
    black(Black).z(-3).opacity(0),
    member(Zud, 0).z(2),
    member(Darur, 1, 7).z(1).opacity(0),
};

// Face fades and slides clear no lock here: the rows end with a pause or a fade.
const HookTable RPGStoryLayer01::kHooks = {
    {{1, 8, 31}, {L, shake(), buzz}},
    {{4}, {L, faceFade(Zud, 2), hold(0.5f)}},
    {{7}, {L, face(Zud, 0), hold(0.5f)}},
    {{10}, {L, off(Zud), off(Darur), in(Darur)}},
    {{12}, {L, faceFade(Darur, 2), hold(0.5f)}},
    {{13}, {L, face(Darur, 0), dark(Darur), slideLeft(Darur), at(Zud, 0.7f), in(Zud)}},
    {{kExplanation},
     {call(&RPGStoryLayer01::explainTheWindow), off(Picture), L, dark(Darur), off(Darur), off(Zud), in(Picture)}},
    {{kMapPictures}, {L, call(&RPGStoryLayer01::showTheMap)}},
    {{21}, {call(&RPGStoryLayer01::highlightTheRight)}},
    {{22}, {call(&RPGStoryLayer01::highlightTheLeft)}},
    {{25}, {call(&RPGStoryLayer01::removeTutorialSprite)}},
    {{kQuestion}, {call(&RPGStoryLayer01::askTheQuestion)}},
    // The locks are not set first: the line can be passed while Darur still fades in.
    {{29}, {at(Darur, 0.5f), lit(Darur), face(Darur, 2), off(Darur), in(Darur)}},
    {{30}, {face(Darur, 4)}},
    {{32}, {L, off(Darur), at(Zud, 0.5f), face(Zud, 5), off(Zud), in(Zud)}},
    {{33}, {L, face(Zud, 0), dark(Zud), slideRight(Zud), face(Darur, 0), off(Darur), at(Darur, 0.2f), in(Darur)}},
    {{34}, {dark(Darur), lit(Zud)}},
    {{kEnd}, {L, call(&RPGStoryLayer01::finishGame)}},
    {{kAgain}, {L, at(Darur, 0.5f), lit(Darur), face(Darur, 7), off(Darur), in(Darur)}},
    {{101}, {L, off(Darur), at(Zud, 0.5f), face(Zud, 0), off(Zud), in(Zud)}},
};

// ---- Build ----

void RPGStoryLayer01::setHUD() {
    musicState = kNoMusic;
    answerLocked = false;
    // A tap outside the talk window never hides it here.
    removeTouch();
    RPGStoryChapter::setHUD();
    if (StoryTalkWindow* window = getTalkWindow()) {
        window->setMenuVisible(false);
        // moveTalk() measures from these saved places, not from the current ones, so lifting the
        // window again on a second pass does not add up.
        talkAt = window->getPosition();
    }
    if (getTextLabel()) {
        textAt = getTextLabel()->getPosition();
    }
    if (getNameLabel()) {
        nameAt = getNameLabel()->getPosition();
    }
    buildAnswerMenu();
}

// "Yes" on top, "no" below, each with its caption in the story's font.
void RPGStoryLayer01::buildAnswerMenu() {
    // Language number 0 gives the Japanese captions; any other number gives the English ones.
    const bool japanese = GameSettings::sharedSettings()->getLanguageNumber() == 0;
    const struct {
        const char* japanese;
        const char* english;
        void (RPGStoryLayer01::*tapped)(engine::Ref*);
    } answers[] = {{"はい", "YES", &RPGStoryLayer01::button1Tapped},
                   {"いいえ", "NO", &RPGStoryLayer01::button2Tapped}};
    std::vector<engine::MenuItem*> items;
    for (size_t i = 0; i < std::size(answers); ++i) {
        auto tapped = answers[i].tapped;
        engine::MenuItemSprite* item =
            MenuButton::item("rpg_btnAnswer", [this, tapped](engine::Ref* sender) { (this->*tapped)(sender); });
        // Stored even when null, so that an answer keeps its index if the other button could not
        // be made; only real items reach the menu.
        answerButtons[i] = item;
        if (item == nullptr) {
            continue;
        }
        const engine::Size size = item->getContentSize();
        if (engine::Label* caption = engine::Label::createWithBMFont(
                getSkin().font, japanese ? answers[i].japanese : answers[i].english, engine::TextHAlignment::CENTER)) {
            caption->setScale(kCaptionScale);
            caption->setPosition(size.width / 2, size.height / 2);
            item->addChild(caption, 1);
        }
        items.push_back(item);
    }
    if (items.empty()) {
        return;
    }
    answerMenu = engine::Menu::createWithArray(items);
    answerMenu->alignItemsVerticallyWithPadding(kAnswerGap);
    // The menu waits off screen and transparent until askTheQuestion() brings it in.
    answerMenu->setPosition(answerPlace(false));
    answerMenu->setOpacity(0);
    addChild(answerMenu, kAnswerZ);
}

// Answers count from 1 and the array from 0, hence the subtraction. Any other number gives null
// instead of reading outside the array.
engine::MenuItem* RPGStoryLayer01::getAnswerButton(int answer) const {
    return answer == kYes || answer == kNo ? answerButtons[answer - 1] : nullptr;
}

// ---- The line step ----

void RPGStoryLayer01::updateLabel() {
    const int line = getLineIndex();
    // This index closes the "no" branch and has no text of its own: the step moves to the
    // explanation and starts over there, so the same tap already shows that line.
    if (line == kBackToExplanation) {
        setLineIndex(kExplanation);
        updateLabel();
        return;
    }
    // Two ranges have text: the main run from 0 to kLastTold, and the "no" branch from kAgain up
    // to, but not including, kBackToExplanation. kEnd runs its hook, which finishes the chapter,
    // and shows nothing; any other index does nothing at all.
    const bool told = (line >= 0 && line <= kLastTold) || (line >= kAgain && line < kBackToExplanation);
    if (!told && line != kEnd) {
        return;
    }
    runLineHook(line);
    if (!told) {
        return;
    }
    // Calls the novel base directly, past the chapter's own updateLabel(), because the hook has
    // already been run above. The test below uses the index read at the start, so it still means
    // the line whose hook ran.
    RPGNovelBaseLayer::updateLabel();
    // Showing a line restarts the marker; line 20 keeps it still until its pictures are done.
    if (line == kMapPictures && getTalkWindow()) {
        getTalkWindow()->stopNextLabelAnimation();
    }
}

// ---- Highlights and pictures ----

TutorialRectSprite* RPGStoryLayer01::getTutorialSprite(int kind) {
    return TutorialRectSprite::createPulsing(kind, kHighlightTag);
}

// Highlights are found by their shared tag, so no pointer is kept that could outlive the sprite.
void RPGStoryLayer01::removeTutorialSprite() {
    TutorialRectSprite::removeFrom(this, kHighlightTag);
}

void RPGStoryLayer01::showHighlight(const Highlight& h) {
    // The old highlight goes first, so two never pulse together under the same tag. If the new one
    // cannot be made, none is left on screen.
    removeTutorialSprite();
    if (TutorialRectSprite* highlight = getTutorialSprite(h.kind)) {
        highlight->setScaleX(h.scaleX);
        highlight->setScaleY(h.scaleY);
        highlight->setPosition(h.x, h.y);
        addChild(highlight, kHighlightZ);
    }
}

void RPGStoryLayer01::showPicture(const char* frame) {
    if (auto* picture = getNodeAs<StoryBackSprite>(Picture)) {
        picture->setBackground(LanguageFrame::name(frame));
    }
}

// The talk window and its labels, `lift` above where they were built.
void RPGStoryLayer01::moveTalk(float lift) {
    const engine::Vec2 up(0.0f, lift);
    if (getTalkWindow()) {
        getTalkWindow()->setPosition(talkAt + up);
    }
    if (getTextLabel()) {
        getTextLabel()->setPosition(textAt + up);
    }
    if (getNameLabel()) {
        getNameLabel()->setPosition(nameAt + up);
    }
}

void RPGStoryLayer01::explainTheWindow() {
    moveTalk(kTalkLift);
    showHighlight({1, 1.5f, 1.7f, 55.0f, 100.0f});
    showPicture(kWindowPicture);
}

// The first map picture, a second later the cross-fade to the next, a second after that the
// marker again and U.
void RPGStoryLayer01::showTheMap() {
    // The highlight from the window's explanation would otherwise keep pulsing over the map.
    removeTutorialSprite();
    showPicture(kMapPicture);
    auto* crossFade = engine::CallFunc::create([this] {
        if (auto* picture = getNodeAs<StoryBackSprite>(Picture)) {
            picture->setCrossFade(LanguageFrame::name(kMapPicture), LanguageFrame::name(kMapPictureNext));
        }
    });
    auto* marker = engine::CallFunc::create([this] {
        if (getTalkWindow()) {
            getTalkWindow()->startNextLabelAnimation();
        }
    });
    // The last argument has to equal the length of the sequence. The two calls take no time, so
    // that is the two delays; change a delay and this must change with it.
    runEffect(kLayer,
              engine::Sequence::create(engine::DelayTime::create(kPictureStep), crossFade,
                                       engine::DelayTime::create(kPictureStep), marker, nullptr),
              2 * kPictureStep);
}

// Also puts the window picture back after the map pictures; highlightTheLeft() relies on that and
// moves only the highlight.
void RPGStoryLayer01::highlightTheRight() {
    showHighlight({0, 0.8f, 1.0f, 250.0f, 190.0f});
    showPicture(kWindowPicture);
}

void RPGStoryLayer01::highlightTheLeft() {
    showHighlight({0, 0.8f, 1.0f, 60.0f, 190.0f});
}

// ---- The question ----

// The window goes (line 27 is still told in it, with its voice) and the answers come.
void RPGStoryLayer01::askTheQuestion() {
    if (getTalkWindow()) {
        getTalkWindow()->removeTouch();
    }
    showTalk(false);
    // A lift of zero takes the window and its labels back to where they were built, undoing the
    // lift made for the explanation.
    moveTalk(0.0f);
    // Taps are refused until the fade-in has ended, when the call at the end of the sequence opens
    // the lock.
    answerLocked = true;
    if (answerMenu == nullptr) {
        return;
    }
    // The question can come up again after a "no", so a leftover action must not go on changing
    // the menu during the new fade.
    answerMenu->stopAllActions();
    answerMenu->setOpacity(0);
    answerMenu->setPosition(answerPlace(true));
    answerMenu->runAction(engine::Sequence::create(engine::FadeIn::create(kAnswerFadeIn),
                                                   engine::CallFunc::create([this] { answerLocked = false; }),
                                                   nullptr));
}

void RPGStoryLayer01::button1Tapped(engine::Ref* sender) {
    buttonCommon(sender, kYes);
}

void RPGStoryLayer01::button2Tapped(engine::Ref* sender) {
    buttonCommon(sender, kNo);
}

void RPGStoryLayer01::buttonCommon(engine::Ref* sender, int answer) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Refuses taps during the fade-in and, since the lock is set again below, a second tap while
    // the chosen button blinks. Without that, applyAnswer() could run twice and skip a line.
    if (answerLocked || button == nullptr) {
        return;
    }
    SoundController::selectTapped();
    setAnswer(answer);
    answerLocked = true;

    // Coins burst from beside the chosen answer.
    if (engine::ParticleSystem* coins = engine::ParticleSystem::create(kCoinFile)) {
        const float middle = std::floor(winSize().height * kAnswerHeight);
        // The distance from the middle of the menu is the gap plus half the button's scaled
        // height. With a middle of 400, a gap of 20 and a button 80 high at scale 1, the burst is
        // at 460 for "yes" and 340 for "no".
        const float offset = kAnswerGap + button->getContentSize().height * button->getScale() / 2;
        coins->setAutoRemoveOnFinish(true);
        coins->setPosition(winSize().width / 2, std::floor(answer == kYes ? middle + offset : middle - offset));
        addChild(coins, kCoinZ);
    }
    // The answer takes effect only after the blinking, so the menu stays in view until then.
    button->runAction(engine::Sequence::create(engine::Blink::create(kAnswerBlink, kAnswerBlinks),
                                               engine::CallFunc::create([this, answer] { applyAnswer(answer); }),
                                               nullptr));
}

// Undoes what the question set up, then takes the next step itself, since the tap went to a button
// and not to the talk window.
void RPGStoryLayer01::applyAnswer(int answer) {
    answerLocked = false;
    if (answerMenu) {
        answerMenu->setPosition(answerPlace(false));
        answerMenu->setOpacity(0);
    }
    showTalk(true);
    // The locks must be cleared before updateLabel(): the next line's hook may set them for its
    // own effects, as the kAgain row does, and clearing them afterwards would let that line be
    // passed too early.
    setLocks(false);
    if (getTalkWindow()) {
        getTalkWindow()->addTouch();
    }
    if (engine::Node* picture = getNode(Picture)) {
        picture->setOpacity(0);
    }
    // "No" jumps to the extra lines; "yes" leaves the index alone, so the main run simply goes on.
    if (answer == kNo) {
        setLineIndex(kAgain);
    }
    updateLabel();
}
