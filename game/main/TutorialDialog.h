#pragma once
// The tutorial's text window, page by page. Stand-in (main/WidgetStandIn.h): it shows no
// page; showing, pausing and resuming only place it, and the fields the home scene sets for
// its exercises are kept.

#include "main/WidgetStandIn.h"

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

class TutorialDialog : public WidgetStandIn {
public:
    // Kinds: 0 home, 1 shop, 2 work, 3 collection, 4 album, 5 story.
    static TutorialDialog* create(int kind);
    int getKind() const { return kind; }

    // Parked off screen at scale 0.
    void setIniPosition();
    void showDialog();
    // One step (a tap).
    void updateLabel() {}
    void pauseDialog();
    void resumeDialog();
    void closeDialog();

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

private:
    TutorialDialog() = default;
    void placeOnScreen();

    int kind = 0;
    bool strokeDone = false;
    bool retryMode = false;
    int retryLine = 0;
    int retryReason = 0;
};
