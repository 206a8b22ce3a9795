/*
 * Finds or starts an X server, connects to it and feeds it made-up mouse and keyboard input.
 * open() settles which server is used and makes the connection that the other methods share, so
 * nothing else can run before it succeeds. Windows are found by polling the window tree for a
 * visible title, and the ids found are then passed to click() and focus(). Xlib queues requests,
 * so the input methods end with XSync to have the server handle them before they return. The
 * destructor gives back whatever open() and decoy() acquired.
 */
#include "XTestDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace desktop_test {

namespace {

constexpr int kServerStartMs = 10000;
constexpr double kPoll = 0.05;
// Also the recursion limit of search(): with 3, children, grandchildren and great-grandchildren of
// the root are looked at.
constexpr int kWindowDepth = 3; // a window manager's frames lie between the root and the window

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t from = 0;
    while (from <= dirs.size()) {
        // The last directory has no colon after it, so npos is cut to the length. For
        // "/bin:/usr/bin" colon is 4, then 13, and from becomes 14, which ends the loop.
        const size_t colon = std::min(dirs.find(':', from), dirs.size());
        const std::string file = dirs.substr(from, colon - from) + "/" + program;
        // An empty PATH entry has colon equal to from and is passed over.
        if (colon > from && access(file.c_str(), X_OK) == 0) {
            return true;
        }
        from = colon + 1;
    }
    return false;
}

// Xvfb on a display number of its own choosing, which it writes down once it takes connections.
pid_t startXvfb(std::string* name) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return -1;
    }
    // F_DUPFD takes the lowest free descriptor from 10 up. The pair from pipe2 closes at exec, so
    // this copy is the one Xvfb can write its number to.
    const int writeEnd = fcntl(fds[1], F_DUPFD, 10); // without close-on-exec, for Xvfb
    const std::string fd = std::to_string(writeEnd);
    const pid_t pid = fork();
    if (pid == 0) {
        // A test that dies takes its server with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // A failed exec must not run the parent's exit handlers in the child. Exiting also closes
        // the child's pipe ends, which the parent sees as end of file with no number read.
        _exit(127);
    }
    // Both write ends must go in the parent too: while one is open, a dead child gives no end of
    // file and the loop below would wait out its full time.
    close(fds[1]);
    close(writeEnd);
    if (pid < 0) {
        close(fds[0]);
        return -1;
    }
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    // Reads byte by byte up to the newline. The time limit applies to each poll anew, and a
    // timeout or end of file also ends the loop.
    while (poll(&wait, 1, kServerStartMs) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        // Killed first so that waitpid cannot block on a server that is alive but silent; the wait
        // then leaves no zombie.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    *name = ":" + number;
    return pid;
}

// Xlib's default handler ends the process on a protocol error. With this one the failed call just
// reports failure to its caller.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// IsViewable also demands that the ancestors are mapped. The title is compared as a prefix, since
// rfind from position 0 can match only there: "Game" accepts "Game - level 1".
bool titled(Display* display, Window window, const std::string& title) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        return false;
    }
    char* name = nullptr;
    const bool match = XFetchName(display, window, &name) && name && std::string(name).rfind(title, 0) == 0;
    XFree(name);
    return match;
}

// Depth first: a window's own title is tested before its children are searched, and the first
// match ends the loop. Returns 0 when the depth is used up or the window cannot be queried.
Window search(Display* display, Window parent, const std::string& title, int depth) {
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (depth == 0 || !XQueryTree(display, parent, &root, &up, &children, &count)) {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        found = titled(display, children[i], title) ? children[i]
                                                    : search(display, children[i], title, depth - 1);
    }
    XFree(children);
    return found;
}

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace

// The object exists before the server does, so each early return runs the destructor, which stops
// an Xvfb already started.
std::unique_ptr<XTestDisplay> XTestDisplay::open(std::string* why) {
    std::unique_ptr<XTestDisplay> x(new XTestDisplay);
    if (onPath("Xvfb")) {
        x->server_ = startXvfb(&x->name_);
        if (x->server_ < 0) {
            *why = "Xvfb is installed but did not start";
            return nullptr;
        }
    } else if (const char* display = std::getenv("DISPLAY"); display && *display) {
        x->name_ = display;
    } else {
        *why = "neither a display nor Xvfb: the window is not tested (scripts/setup installs xvfb)";
        return nullptr;
    }
    x->display_ = XOpenDisplay(x->name_.c_str());
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (x->display_ == nullptr || !XTestQueryExtension(x->display_, &event, &error, &major, &minor)) {
        *why = "display " + x->name_ + " cannot be opened or has no XTest";
        return nullptr;
    }
    // Asking for the focus of a window that has just gone is no reason to stop the test.
    XSetErrorHandler(&ignoreErrors);
    return x;
}

XTestDisplay::~XTestDisplay() {
    // The order matters: the window needs the connection, and the connection must close while the
    // server still lives, because Xlib treats a lost server as fatal.
    if (display_) {
        if (decoy_) {
            XDestroyWindow(display_, decoy_);
        }
        XCloseDisplay(display_);
    }
    // server_ stays -1 on a borrowed $DISPLAY, which is then left running.
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
}

unsigned long XTestDisplay::findWindow(const std::string& title, double seconds) {
    // Counts only the sleeps, not the time spent searching. With seconds at 0 there is still one
    // search.
    for (double waited = 0.0; waited <= seconds; waited += kPoll) {
        if (const Window found = search(display_, DefaultRootWindow(display_), title, kWindowDepth)) {
            return found;
        }
        sleepFor(kPoll);
    }
    return 0;
}

void XTestDisplay::click(unsigned long window, int x, int y, double hold) {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // XTest moves the pointer in root coordinates, so the point within the window is translated
    // first.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    // Without this sync the press could sit in Xlib's queue during the sleep and reach the server
    // together with the release, losing the hold time.
    XSync(display_, False);
    sleepFor(hold);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XSync(display_, False);
}

void XTestDisplay::key(const char* name) {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(name));
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

void XTestDisplay::focus(unsigned long window) {
    XSetInputFocus(display_, window ? window : decoy(), RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
}

unsigned long XTestDisplay::decoy() {
    if (decoy_ == 0) {
        const Window root = DefaultRootWindow(display_);
        decoy_ = XCreateSimpleWindow(display_, root, 0, 0, 16, 16, 0, 0, 0);
        // Selected before mapping; otherwise the MapNotify awaited below might never be sent to
        // this client and the loop would block.
        XSelectInput(display_, decoy_, StructureNotifyMask);
        XMapWindow(display_, decoy_);
        // Only a window on the screen can take the focus.
        XEvent event;
        // The mask also lets through other structure events, such as a move or resize, which are
        // dropped here.
        do {
            XWindowEvent(display_, decoy_, StructureNotifyMask, &event);
        } while (event.type != MapNotify);
    }
    return decoy_;
}

} // namespace desktop_test
