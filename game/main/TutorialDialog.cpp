/*
 * Moves through a tutorial with one step, updateLabel, called by setInit for the first page and
 * then by each tap inside the window. A step first checks for the end, then for the home kind's
 * retry lines and exercise pages, and otherwise lets readNovel show a page. nextPage is the page
 * the next step will show, so it is one ahead of the text on display. The owner is looked up
 * through the parent at each call, which is why a dialog not yet added reports to nobody.
 */
#include "main/TutorialDialog.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/Util.h"
#include "engine/Blink.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Repeat.h"
#include "engine/Touch.h"
#include "main/TutorialZudSprite.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

constexpr const char* kFrame = "tutorial_dialog";
constexpr const char* kNextFrame = "btnTap";
constexpr const char* kNextCaption = "font_tap";
constexpr float kFaceScale = 0.5f;
constexpr float kTextScale = 0.32f;
constexpr float kNextScale = 0.2f;

// The tutorial file of each kind, by kind.
constexpr const char* kFiles[] = {"tutorial_main", "tutorial_shop",    "tutorial_work",
                                  "tutorial_comp", "tutorial_history", "tutorial_story"};

// One line of the home tutorial's retry dialogue; the line that starts the bubble exercise
// again is the last of its list and stands for every later step.
struct RetryLine {
    const char* japanese;
    const char* english;
    bool restartsBubble;
};
// The commas are marks for replaceString, which showRetryLine applies just as setInit does for the
// pages.
constexpr RetryLine kCareful{"制限時間があるから、,気をつけてね！,,",
                             "Be careful! Because,a bubble will disappeared,for several time,", false};
constexpr RetryLine kAgain{"もう一度、,シャボン玉を出現させるね！,,", "A bubble will show up again,,,", false};
constexpr RetryLine kDidIt{"やったね！,,,", "You did it!,,,", true};
// By reason: the question timed out (1), it was closed (0).
const std::vector<RetryLine> kTimedOutLines = {kCareful, kAgain, kDidIt};
// Leaves out the warning about the time limit, since here the question did not run out of time.
const std::vector<RetryLine> kClosedLines = {kAgain, kDidIt};

engine::Vec2 onScreen() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return engine::Vec2(win.width * 0.5f, win.height * TutorialDialog::kScreenHeight);
}

// Page 7 gives "novel007"; numbers above 999 simply get longer. The 16 characters just hold
// "novel", the ten digits of the largest int and the closing zero.
std::string pageKey(int page) {
    char key[16];
    std::snprintf(key, sizeof(key), "novel%03d", page);
    return key;
}

} // namespace

TutorialDialog* TutorialDialog::create(int kind) {
    auto* dialog = new (std::nothrow) TutorialDialog();
    if (dialog && dialog->setInit(kind)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

// The sheet is loaded first because setInit fails without the window's frame. The dialog stays at
// scale 0 and off screen until showDialog.
TutorialDialog* TutorialDialog::addTo(engine::Node* owner, int kind) {
    Util::sharedUtil()->addTutorialFrame();
    TutorialDialog* dialog = create(kind);
    if (dialog) {
        dialog->setIniPosition();
        owner->addChild(dialog, kOwnerZ);
    }
    return dialog;
}

bool TutorialDialog::setInit(int newKind) {
    if (!initWithFrameName(kFrame)) {
        return false;
    }
    ended = false;
    strokeDone = false;
    retryMode = false;
    retryReason = 0;
    // Kinds such as -1 or 7 become kStory, which also keeps the index into kFiles within bounds.
    kind = newKind >= kHome && newKind <= kStory ? newKind : kStory;
    nextPage = 0;
    faceToggle = 1;
    // Lets a change of the window's opacity reach the face, text and mark.
    setCascadeOpacityEnabled(true);
    const engine::Size size = getContentSize();
    setShownPosition(onScreen());
    // A full width left of the edge: a window 300 wide has its centre at -300 and its right side
    // at -150.
    setParkedPosition(engine::Vec2(-size.width, onScreen().y));

    face = TutorialZudSprite::create();
    if (face) {
        face->setScale(kFaceScale);
        face->setPosition(size.width / 2, static_cast<int>(size.height - 35) + face->getContentSize().height * 0.25f);
        addChild(face, 1);
    }
    text = engine::Label::createWithBMFont(kFont, "", engine::TextHAlignment::LEFT);
    if (text) {
        text->setScale(kTextScale);
        // Anchored at the top left, so text of any length starts at the same corner.
        text->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        text->setPosition(20, size.height - 40);
        addChild(text, 1);
    }
    nextMark = engine::Sprite::createWithSpriteFrameName(kNextFrame);
    if (nextMark) {
        const engine::Size mark = nextMark->getContentSize();
        nextMark->setScale(kNextScale);
        nextMark->setPosition(size.width - mark.width * 0.1f - 10, size.height * 0.12f);
        addChild(nextMark, 1);
        if (engine::Sprite* caption = LanguageFrame::sprite(kNextCaption)) {
            caption->setPosition(mark.width / 2, mark.height * 0.4f);
            nextMark->addChild(caption);
        }
    }

    fileName = GameSettings::sharedSettings()->getFileNameForLanguage(kFiles[kind], "plist");
    engine::ValueMap file = engine::FileUtils::getInstance()->getValueMapFromFile(fileName);
    // A file without "maxCount" (or none at all) has no page. Pages past the keys the file holds
    // cannot be there, so a wild count does not reserve them.
    const auto count = file.find("maxCount");
    // "maxCount" is the number of the last page, not how many there are: 4 means pages 0 to 4.
    lastPage = count == file.end() ? -1 : std::min(count->second.asInt(), static_cast<int>(file.size()) - 1);
    lastPage = std::max(lastPage, -1);
    Util* util = Util::sharedUtil();
    // A missing key yields an empty page instead of being skipped, so page numbers still match
    // what the owner points at.
    for (int page = 0; page <= lastPage; ++page) {
        pages.push_back(util->replaceString(file[pageKey(page)].asString(), ','));
    }
    // The owner cannot be told yet, as there is no parent; showDialog does it later.
    if (pages.empty()) {
        ended = true;
    } else {
        updateLabel();
    }
    return true;
}

void TutorialDialog::setIniPosition() {
    park();
    setScale(0.0f);
}

// A dialog without pages and one read to its end are both ended. lastPage tells them apart, so
// that only the first reports the end from here.
void TutorialDialog::showDialog() {
    if (lastPage < 0) {
        // It ended before it had an owner, who would otherwise never hear the end.
        if (TutorialOwner* o = owner()) {
            o->tutorialDone();
        }
        return;
    }
    // An ended dialog takes no tap: shown again it would hold the screen for ever.
    if (!ended) {
        showModal(1.0f);
    }
}

void TutorialDialog::onModalTouchEnded(engine::Touch* touch) {
    engine::Node* parent = getParent();
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space and not to the dialog's own.
    if (ended || parent == nullptr || !getBoundingBox().containsPoint(parent->convertTouchToNodeSpace(touch))) {
        return;
    }
    updateLabel();
}

void TutorialDialog::updateLabel() {
    if (ended || checkTutorialEnd()) {
        return;
    }
    if (kind == kHome) {
        if (retryMode) {
            showRetryLine();
            return;
        }
        // The window hides and the exercise starts, yet readNovel below still runs. Page 17 is
        // thus already set when the owner resumes the dialog, and nextPage is 18, so the next tap
        // does not start the exercise again.
        if (nextPage == kBubblePage || nextPage == kStrokePage) {
            pauseDialog();
            if (HomeTutorialOwner* home = homeOwner()) {
                if (nextPage == kBubblePage) {
                    home->tutorialBubbleStart();
                } else {
                    home->tutorialTouchStart();
                }
            }
        }
    }
    readNovel();
}

bool TutorialDialog::checkTutorialEnd() {
    // With lastPage 4, showing page 4 leaves nextPage at 5, and the tap after that ends the
    // tutorial.
    if (nextPage <= lastPage) {
        return false;
    }
    // Set before the owner is told and the window closes, so a tap during the closing does
    // nothing.
    ended = true;
    if (TutorialOwner* o = owner()) {
        o->tutorialDone();
    }
    closeDialog();
    return true;
}

void TutorialDialog::showRetryLine() {
    const std::vector<RetryLine>& lines = retryReason == 1 ? kTimedOutLines : kClosedLines;
    // Held within the list: -1 picks the first line, and 5 in a list of two picks index 1. Both
    // lists must keep at least one line, as size() - 1 would wrap round on an empty one.
    const RetryLine& line = lines[std::min<size_t>(std::max(retryLine, 0), lines.size() - 1)];
    // The window hides before this line's text is set, so the line is there to read when the owner
    // brings the window back.
    if (line.restartsBubble) {
        pauseDialog();
        if (HomeTutorialOwner* home = homeOwner()) {
            home->tutorialBubbleStart();
        }
    }
    const bool japanese = GameSettings::sharedSettings()->getLanguageNumber() == 0;
    showText(Util::sharedUtil()->replaceString(japanese ? line.japanese : line.english, ','));
    startNextLabelAnimation();
    ++retryLine;
}

// Needs nextPage to be a valid index; updateLabel makes sure through the ended flag and
// checkTutorialEnd.
void TutorialDialog::readNovel() {
    showText(pages[nextPage]);
    if (face) {
        face->changeSprite(faceToggle);
    }
    // Comes before the increment, because the owner must get the number of the page now shown.
    checkSprite();
    ++nextPage;
    faceToggle = faceToggle == 0 ? 1 : 0;
    startNextLabelAnimation();
}

void TutorialDialog::checkSprite() {
    if (TutorialOwner* o = owner()) {
        o->setTutorialSprite(nextPage);
    }
}

void TutorialDialog::showText(const std::string& line) {
    if (text) {
        text->setString(line);
    }
}

std::string TutorialDialog::getText() const {
    return text ? text->getString() : std::string();
}

void TutorialDialog::startNextLabelAnimation() {
    if (nextMark == nullptr) {
        return;
    }
    // Drops the earlier blink so that they do not pile up; the opacity is restored because
    // stopNextLabelAnimation sets it to 0.
    nextMark->stopAllActions();
    nextMark->setOpacity(255);
    nextMark->runAction(engine::RepeatForever::create(engine::Blink::create(kNextBlink, 1)));
}

void TutorialDialog::stopNextLabelAnimation() {
    if (nextMark == nullptr) {
        return;
    }
    nextMark->stopAllActions();
    nextMark->setOpacity(0);
}

void TutorialDialog::pauseDialog() {
    stopNextLabelAnimation();
    // Gives up the touches, so that the scene below can take them for its exercise.
    removeTouch();
    setVisible(false);
    park();
}

void TutorialDialog::resumeDialog() {
    placeAtCentre();
}

void TutorialDialog::closeDialog() {
    // A last tap during the zoom-in: the close wins over the opening.
    if (isAnimating()) {
        endModal();
    }
    // The clean-up waits in the callback, since end would cut the closing animation short.
    closeModal([this] {
        setVisible(false);
        end();
    });
}

void TutorialDialog::end() {
    // Has to hold once pages is emptied, or a later step would read past the end.
    ended = true;
    pages.clear();
    endModal();
    stopNextLabelAnimation();
}

// A null result is normal: no parent yet, a parent of another type, or the story's kind. For the
// home kind the parent has to be a HomeTutorialOwner; a plain TutorialOwner hears nothing.
TutorialOwner* TutorialDialog::owner() const {
    if (kind == kHome) {
        return homeOwner();
    }
    return kind == kStory ? nullptr : dynamic_cast<TutorialOwner*>(getParent());
}

HomeTutorialOwner* TutorialDialog::homeOwner() const {
    return kind == kHome ? dynamic_cast<HomeTutorialOwner*>(getParent()) : nullptr;
}
