#pragma once
// The tutorial's text window: the maid Zud explains a screen page by page, a tap inside the
// window turning the page. Pages come from the tutorial file of the dialog's kind (in the
// stored language); the scene holding the dialog hears of each page after the first (so it
// can point at what the page explains) and of the end. The home screen's tutorial (kind 0)
// also hides itself at two pages while the home screen runs an exercise (a bubble to answer, a
// gauge to fill by stroking), and has a retry dialogue for a bubble exercise that failed.
//
// The first page is shown when the dialog is made, before it has a parent: its owner is never
// told of page 0. The owner parks it (setIniPosition), adds it at z 20 and shows it once its
// scene has entered.

#include "core/ModalDialog.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}
class TutorialZudSprite;

// What a tutorial dialog calls on the scene that holds it (the home screen, shop, work scene,
// collection and album).
class TutorialOwner {
public:
    virtual ~TutorialOwner() = default;
    // The page now shown, so the owner can point at what it explains.
    virtual void setTutorialSprite(int page) = 0;
    // The last page was closed.
    virtual void tutorialDone() = 0;
};

// The home screen's tutorial (kind 0) also runs two exercises.
class HomeTutorialOwner : public TutorialOwner {
public:
    virtual void tutorialBubbleStart() = 0;
    virtual void tutorialTouchStart() = 0;
};

class TutorialDialog : public ModalDialog {
public:
    // Kinds; the story's file has no owner.
    enum Kind : int { kHome = 0, kShop = 1, kWork = 2, kCollection = 3, kAlbum = 4, kStory = 5 };
    // The home tutorial's exercises start at these pages (shown when the owner resumes).
    static constexpr int kBubblePage = 17;
    static constexpr int kStrokePage = 20;
    // The dialog's height on screen, as a share of the window's.
    static constexpr float kScreenHeight = 0.3f;
    // The next mark blinks once in this many seconds.
    static constexpr float kNextBlink = 1.5f;
    static constexpr const char* kFont = "shop.fnt";

    // Where owners hold the dialog.
    static constexpr int kOwnerZ = 20;

    // Null when the sheet lacks the window's frame. Kinds outside 0 … 5 are taken as 5.
    static TutorialDialog* create(int kind);
    bool setInit(int kind);
    // A scene's first-visit dialog: the tutorial sheet loaded, the dialog made, parked and added
    // to `owner` at kOwnerZ, to be shown once the scene has entered. Null when it cannot be made.
    static TutorialDialog* addTo(engine::Node* owner, int kind);

    // Parked off screen at scale 0.
    void setIniPosition();
    // Zooms in (unless animating or ended). A file with no page has nothing to show: the owner
    // hears the end at once.
    void showDialog();
    // One step (a tap): the next page, a retry line, or the end. Nothing once ended.
    void updateLabel();
    // Hidden and parked without animation, and back on screen.
    void pauseDialog();
    void resumeDialog();
    void closeDialog();
    void end();

    void startNextLabelAnimation();
    void stopNextLabelAnimation();

    // The home tutorial's exercise state, set by the home scene.
    bool isStrokeDone() const { return strokeDone; }
    void setStrokeDone(bool done) { strokeDone = done; }
    bool isRetryMode() const { return retryMode; }
    void setRetryMode(bool on) { retryMode = on; }
    int getRetryLine() const { return retryLine; }
    void setRetryLine(int line) { retryLine = line; }
    // 1 the question timed out, 0 it was closed.
    int getRetryReason() const { return retryReason; }
    void setRetryReason(int reason) { retryReason = reason; }

    int getKind() const { return kind; }
    const std::string& getFileName() const { return fileName; }
    int getNextPage() const { return nextPage; }
    // "maxCount": −1 for a file without pages.
    int getLastPage() const { return lastPage; }
    bool isEnded() const { return ended; }
    // The text on display ("" when the font is missing).
    std::string getText() const;
    TutorialZudSprite* getFace() const { return face; }
    engine::Sprite* getNextMark() const { return nextMark; }

private:
    TutorialDialog() = default;

    void onModalTouchEnded(engine::Touch* touch) override;
    // The end once the last page is passed: true when the dialog closed.
    bool checkTutorialEnd();
    // The home tutorial's retry dialogue: the line for the reason and the lines shown so far.
    void showRetryLine();
    void readNovel();
    void checkSprite();
    void showText(const std::string& text);
    // The parent, when it is the owner of this kind (null for the story's kind).
    TutorialOwner* owner() const;
    HomeTutorialOwner* homeOwner() const;

    TutorialZudSprite* face = nullptr;
    engine::Label* text = nullptr;
    engine::Sprite* nextMark = nullptr;
    int nextPage = 0;
    int lastPage = -1;
    int kind = kHome;
    std::string fileName;
    bool ended = false;
    int faceToggle = 1;
    bool strokeDone = false;
    bool retryMode = false;
    int retryLine = 0;
    int retryReason = 0;
    std::vector<std::string> pages;
};
