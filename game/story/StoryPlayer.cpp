// The story player: its build, its entry and the line flow (lines, voices, back, locks).
// The views (hide tap, menu, backlog, sharing) and the teardown are in StoryPlayerViews.cpp.

#include "story/StoryPlayer.h"

#include "core/AdController.h"
#include "core/GameSettings.h"
#include "core/Util.h"
#include "core/VoiceController.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "story/StoryBacklog.h"
#include "story/StoryMenu.h"
#include "story/StorySkin.h"
#include "story/StoryTalkWindow.h"
#include "story/StoryTitleCard.h"

#include <algorithm>
#include <cstdio>

namespace {

// "novel%03d", "voice%03d", "color%03d" of a line.
std::string lineKey(const char* prefix, int line) {
    char key[32];
    std::snprintf(key, sizeof key, "%s%03d", prefix, line);
    return key;
}

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

} // namespace

// The skin is kept by reference, not copied, so it must outlive the player; the tables behind
// StorySkin::novel() and StorySkin::rpg() do.
StoryPlayer::StoryPlayer(const StorySkin& skin, const std::string& script) : skin(skin) {
    build(script);
}

void StoryPlayer::build(const std::string& script) {
    // Every frame goes first: the story layer loads only its skin's sheet (and the chapter its own).
    Util* util = Util::sharedUtil();
    util->removeAllSpriteFrame();
    (util->*skin.addFrames)();

    GameSettings* settings = GameSettings::sharedSettings();
    breakCharacter = skin.lineBreak(settings->getLanguageNumber());
    scriptFile = settings->getFileNameForLanguage(script, "plist");

    const engine::Size win = winSize();
    // Needs scriptFile from above and the sheet loaded by addFrames, since the window takes its
    // picture from the sprite frame cache. Each panel factory may return null, and the player then
    // runs without that panel.
    talkWindow = skin.makeTalkWindow(scriptFile, skin.font);
    if (talkWindow) {
        talkWindow->setPosition(win.width / 2, kWindowLift + talkWindow->getContentSize().height / 2);
        addChild(talkWindow, skin.z.talkWindow);
    }
    backlog = skin.makeBacklog(skin.font);
    if (backlog) {
        backlog->setPosition(win.width / 2, win.height / 2);
        addChild(backlog, skin.z.backlog);
    }
    buildLabels();

    // Only the chapter-wide values are kept from this copy; the lines themselves are looked up
    // again by updateLabel() and repeatVoice().
    const engine::ValueMap chapter = readScript();
    lastLine = chapter["maxCount"].asInt();
    titleFlag = chapter["isTitleDisplaied"].asInt();

    // Taps stay locked from here until runEntry() or startStory() clears the locks, so no line can
    // be advanced before the story has begun.
    setLocks(true);
    if (talkWindow) {
        talkWindow->setOpacity(0);
    }
    titleCard = skin.makeTitleCard(chapter["title"].asString(), skin.font);
    if (titleCard) {
        titleCard->setPosition(win.width / 2, win.height / 2);
        titleCard->setOpacity(0);
        addChild(titleCard, skin.z.titleCard);
    }
    menu = skin.makeMenu();
    if (menu) {
        addChild(menu, skin.z.menu);
        menu->closeDialog();
    }
    addTouch();
    // Run again by onEnterTransitionDidFinish(), so the start second that counts is taken when the
    // layer has fully entered, not when it was built.
    setInit();
}

void StoryPlayer::buildLabels() {
    textLabel = engine::Label::createWithBMFont(skin.font, "", engine::TextHAlignment::LEFT);
    if (textLabel) {
        textLabel->setScale(kLabelScale);
        textLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        textLabel->setPosition(kTextX, kTextY);
        addChild(textLabel, skin.z.labels);
    }
    nameLabel = engine::Label::createWithBMFont(skin.font, "", engine::TextHAlignment::LEFT);
    if (nameLabel) {
        nameLabel->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        nameLabel->setScale(kLabelScale);
        nameLabel->setPosition(kNameX, kNameY);
        nameLabel->setVisible(false);
        addChild(nameLabel, skin.z.labels);
    }
}

engine::ValueMap StoryPlayer::readScript() const {
    return engine::FileUtils::getInstance()->getValueMapFromFile(scriptFile);
}

// Resets the position in the chapter only. lastLine and titleFlag come from the script and stay,
// and so does recordedLines, so a restart does not put lines into the backlog twice.
void StoryPlayer::setInit() {
    lineIndex = 0;
    answer = 0;
    furthestLine = 0;
    voiceId = -1;
    voiceLine = 0;
    // end() hands this value to updatePlayTime().
    startSecond = GameSettings::sharedSettings()->getSecound();
}

void StoryPlayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    setInit();
    runEntry();
}

// With a title card this only starts the card's animation and returns, leaving the locks from
// build() in place. Without the title flag the first line is shown at once.
void StoryPlayer::runEntry() {
    const engine::Size win = winSize();
    if (titleFlag != 0) {
        if (titleCard) {
            titleCard->setOpacity(0);
            titleCard->startAnimation();
        } else {
            // No card to show: the story still starts when it would have faded out.
            const float card = StoryTitleCard::kFadeIn + StoryTitleCard::kHold + StoryTitleCard::kFadeOut;
            // The wait runs on the layer itself, so stopAllActions() in end() also cancels the
            // callback that holds `this`.
            runAction(engine::Sequence::create(engine::DelayTime::create(card),
                                               engine::CallFunc::create([this] { startStory(); }), nullptr));
        }
        return;
    }
    // The locks clear before the first line step, so a hook on line 0 may lock again.
    setLocks(false);
    updateLabel();
    if (titleCard) {
        titleCard->setPosition(-win.width, win.height / 2);
    }
    AdController::sharedInstance()->showNovelAd();
}

void StoryPlayer::startStory() {
    const engine::Size win = winSize();
    if (titleCard) {
        titleCard->setVisible(false);
        titleCard->setPosition(-win.width, win.height / 2);
    }
    // Last step of the sequences below, so the locks hold for the whole fade of half a second and
    // the first line appears only after it.
    auto* firstLine = engine::CallFunc::create([this] {
        setLocks(false);
        updateLabel();
        AdController::sharedInstance()->showNovelAd();
    });
    // The fade belongs to the window, and the window's own end() stops it. Without a window the
    // layer waits equally long, so the timing of the first line does not change.
    if (talkWindow) {
        talkWindow->runAction(
            engine::Sequence::create(engine::FadeIn::create(kWindowFadeIn), firstLine, nullptr));
    } else {
        runAction(engine::Sequence::create(engine::DelayTime::create(kWindowFadeIn), firstLine, nullptr));
    }
}

void StoryPlayer::updateLabel() {
    const engine::ValueMap script = readScript();
    updateVoice(script);
    std::string text = script[lineKey("novel", lineIndex)].asString();
    // Replaces every occurrence, so "one/two" with '/' becomes two lines, and a script text cannot
    // display its break character.
    std::replace(text.begin(), text.end(), breakCharacter, '\n');
    if (textLabel) {
        textLabel->setString(text);
    }
    showSpeaker(script[lineKey("color", lineIndex)].asInt());
    // insert() reports true only for a line not yet in the set, so stepping back and forward again
    // adds nothing to the backlog.
    if (recordedLines.insert(lineIndex).second) {
        addHistory(text);
    }
    ++lineIndex;
    furthestLine = std::max(furthestLine, lineIndex);
    if (talkWindow) {
        talkWindow->startNextLabelAnimation();
    }
}

void StoryPlayer::showSpeaker(int code) {
    const StorySkin::Speaker* speaker = skin.speaker(code);
    const engine::Color3B colour = speaker ? speaker->colour : engine::Color3B::WHITE;
    if (textLabel) {
        textLabel->setColor(colour);
    }
    // Remembered apart from labelsShown, so that showLabels(true) does not bring up a name that
    // the skin hides. A code outside the table gives true in the main skin and false in the RPG
    // skin.
    speakerShown = speaker != nullptr || !skin.hidesUnknownSpeaker;
    if (nameLabel) {
        nameLabel->setString((GameSettings::sharedSettings()->*skin.speakerName)(code));
        nameLabel->setColor(colour);
        nameLabel->setVisible(labelsShown && speakerShown);
    }
}

void StoryPlayer::updateVoice(const engine::ValueMap& script) {
    // Saved because updateLabel() advances lineIndex afterwards; repeatVoice() needs the line
    // still on screen.
    voiceLine = lineIndex;
    const int voice = script[lineKey("voice", lineIndex)].asInt();
    // The previous voice is stopped even when the new line has none, so it does not run on under
    // another text.
    if (voiceId != -1) {
        VoiceController::stopVoice(voiceId);
    }
    if (voice >= 1) {
        voiceId = skin.startVoice(voice);
    }
    if (talkWindow) {
        talkWindow->setVoiceVisible(voice >= 1);
    }
}

void StoryPlayer::repeatVoice() {
    const int voice = readScript()[lineKey("voice", voiceLine)].asInt();
    if (voiceId != -1) {
        VoiceController::stopVoice(voiceId);
    }
    if (voice >= 1) {
        voiceId = skin.startVoice(voice);
    }
}

void StoryPlayer::backTapped() {
    if (lineIndex < 2) {
        return;
    }
    lineIndex -= 2;
    updateLabel();
}

void StoryPlayer::volumeTapped(int) {}

void StoryPlayer::getMessage(const std::string&) {
    setLocks(false);
}

void StoryPlayer::playNextLine() {
    // lastLine is inclusive: with maxCount 10, index 10 is still shown and index 11 finishes the
    // chapter. The locks keep further taps out while the scene is leaving.
    if (lastLine < lineIndex) {
        setLocks(true);
        finishGame();
        return;
    }
    // The line is picked after the hook returns, so a hook that calls setLineIndex() changes which
    // line is shown.
    runLineHook(lineIndex);
    // The request holds for one step only. The index is not advanced, so the effect's later call
    // to StoryPlayer::updateLabel() shows this same line.
    if (lineDeferred) {
        lineDeferred = false;
        return;
    }
    // Must name the class: a virtual call would land in the chapter's override, which calls
    // playNextLine() again without end.
    StoryPlayer::updateLabel();
}

void StoryPlayer::runLineHook(int) {}

void StoryPlayer::setLocks(bool locked) {
    if (talkWindow) {
        talkWindow->setInputLock(locked);
        talkWindow->setWindowLock(locked);
    }
}

bool StoryPlayer::isInputLocked() const {
    return talkWindow && talkWindow->isInputLocked();
}

bool StoryPlayer::isWindowLocked() const {
    return talkWindow && talkWindow->isWindowLocked();
}

StoryPlayer* StoryPlayer::ownerOf(const engine::Node* piece, const StorySkin* skin) {
    auto* player = piece ? dynamic_cast<StoryPlayer*>(piece->getParent()) : nullptr;
    // Skins are compared by address, which works because each skin is one shared static table; a
    // copy with equal contents would not match.
    return player && (skin == nullptr || &player->skin == skin) ? player : nullptr;
}

bool StoryPlayer::noticeFrom(const engine::Node* piece, const StorySkin* skin) {
    StoryPlayer* player = ownerOf(piece, skin);
    if (player) {
        player->getMessage("");
    }
    return player != nullptr;
}
