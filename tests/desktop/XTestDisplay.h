#pragma once
// An X display for window tests, and a hand on it: Xvfb started for the test (so the machine's
// own screen and pointer are left alone), or the $DISPLAY there is when Xvfb is not installed.
// The hand acts through the server's test extension (XTest), as a person's mouse and keys would.

#include <sys/types.h>

#include <memory>
#include <string>

typedef struct _XDisplay Display;

namespace desktop_test {

class XTestDisplay {
public:
    // Null with the reason in `why` when there is neither Xvfb nor a display, or no XTest.
    static std::unique_ptr<XTestDisplay> open(std::string* why);
    ~XTestDisplay();
    XTestDisplay(const XTestDisplay&) = delete;
    XTestDisplay& operator=(const XTestDisplay&) = delete;

    // What DISPLAY is set to for programs on it (":7").
    const std::string& name() const { return name_; }

    // A top-level window whose title starts with `title`, waiting up to `seconds` for it to be
    // shown; 0 when none came.
    unsigned long findWindow(const std::string& title, double seconds);
    // A press and release of the first button at a point of the window, `hold` seconds apart.
    void click(unsigned long window, int x, int y, double hold);
    // A press and release of the key with this X name ("Escape", "F12").
    void key(const char* name);
    // Keyboard focus to the window; to a window of the test's own when `window` is 0.
    void focus(unsigned long window);

private:
    XTestDisplay() = default;
    unsigned long decoy();

    std::string name_;
    pid_t server_ = -1; // our Xvfb, when we started one
    Display* display_ = nullptr;
    unsigned long decoy_ = 0;
};

} // namespace desktop_test
