// The desktop host's window: the game played by hand (see DesktopHost.h).

#include "DesktopHost.h"

#include "FramePacer.h"
#include "GameWindow.h"
#include "WindowView.h"

#include "engine/GLView.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>

namespace desktop {

namespace {

constexpr const char* kTitle = "Vantrel";
constexpr double kTitleNoteSeconds = 1.0;
// Screenshots are numbered from 1 past the ones already in the folder; the last number is
// reused once they are all taken.
constexpr int kMaxShots = 999;

std::string freeShotName(const std::string& folder) {
    char name[32];
    for (int n = 1;; ++n) {
        std::snprintf(name, sizeof name, "window-%03d.png", n);
        std::error_code ec;
        if (n == kMaxShots || !std::filesystem::exists(std::filesystem::path(folder) / name, ec)) {
            return name;
        }
    }
}

} // namespace

engine::GLView* DesktopHost::makeWindowView(const engine::GLContextAttrs& attrs) {
    const engine::Size frame = options_.frameSize();
    std::string error;
    window_ = GameWindow::open(kTitle, static_cast<int>(frame.width), static_cast<int>(frame.height), attrs,
                               &error);
    if (window_ == nullptr) {
        std::fprintf(stderr, "vantrel_desktop: %s\n", error.c_str());
        return nullptr;
    }
    return WindowView::create(window_.get());
}

void DesktopHost::playWindow() {
    FramePacer pacer(kFrameSeconds);
    long frames = 0;
    for (bool playing = true; playing;) {
        const double now = pacer.elapsed();
        SDL_Event event;
        while (playing && SDL_PollEvent(&event)) {
            playing = handle(event, now);
        }
        if (!playing) {
            break;
        }
        // In the background the director draws nothing, and the window keeps its last frame.
        if (step()) {
            // Read before the swap: the back buffer holds the frame until it is presented.
            if (shotWanted_) {
                shotWanted_ = false;
                shot(freeShotName(options_.out), now);
            }
            view_->swapBuffers();
        }
        ++frames;
        const double after = pacer.elapsed();
        setClock(after);
        report(after);
        if (titleNoteUntil_ >= 0.0 && after >= titleNoteUntil_) {
            window_->setTitle(kTitle);
            titleNoteUntil_ = -1.0;
        }
        pacer.wait();
    }
    // Leaving is a background as the phone's, so the save is written.
    const double end = pacer.elapsed();
    setAway(true, end);
    write(end, "end", "frames " + std::to_string(frames));
}

bool DesktopHost::handle(const SDL_Event& event, double time) {
    using Code = engine::EventTouch::EventCode;
    // Mouse positions are in window units; the view's frame is in pixels.
    const auto designPoint = [this](int x, int y) {
        const engine::Size window = window_->size();
        const engine::Size frame = view_->getFrameSize();
        const engine::Vec2 at(window.width > 0.0f ? x * frame.width / window.width : 0.0f,
                              window.height > 0.0f ? y * frame.height / window.height : 0.0f);
        return view_->convertViewToDesign(at);
    };
    const auto inWindow = [this](int x, int y) {
        const engine::Size window = window_->size();
        return x >= 0 && y >= 0 && x < window.width && y < window.height;
    };
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_KEYDOWN:
        if (event.key.repeat != 0) {
            break;
        }
        switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
            return false;
        case SDLK_F1:
            setAway(true, time);
            break;
        case SDLK_F2:
            setAway(false, time);
            break;
        case SDLK_F12:
            shotWanted_ = true;
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // No touches reach a game in the background.
        if (event.button.button == SDL_BUTTON_LEFT && !away_) {
            finger_ = designPoint(event.button.x, event.button.y);
            fingerDown_ = true;
            touch(Code::BEGAN, kMouseFinger, finger_, time);
        }
        break;
    case SDL_MOUSEMOTION:
        if (fingerDown_) {
            finger_ = designPoint(event.motion.x, event.motion.y);
            fingerDown_ = inWindow(event.motion.x, event.motion.y);
            touch(fingerDown_ ? Code::MOVED : Code::ENDED, kMouseFinger, finger_, time);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && fingerDown_) {
            finger_ = designPoint(event.button.x, event.button.y);
            fingerDown_ = false;
            touch(Code::ENDED, kMouseFinger, finger_, time);
        }
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setAway(true, time);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setAway(false, time);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            if (fingerDown_) {
                fingerDown_ = false;
                touch(Code::ENDED, kMouseFinger, finger_, time);
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // A window manager may not grant the size asked for: the frame follows the window.
            const engine::Size pixels = window_->drawableSize();
            view_->setFrameSize(pixels.width, pixels.height);
            break;
        }
        default:
            break;
        }
        break;
    default:
        break;
    }
    return true;
}

void DesktopHost::setAway(bool away, double time) {
    if (away && !away_) {
        background(time);
    } else if (!away && away_) {
        foreground(time);
    }
}

void DesktopHost::noteInTitle(const std::string& note, double time) {
    window_->setTitle(std::string(kTitle) + " - " + note);
    titleNoteUntil_ = time + kTitleNoteSeconds;
}

} // namespace desktop
