/*
 * Runs the game's application from launch to exit and keeps a timed log of what it does. run()
 * fixes the clock, makes the host activity and the view, applies the presets and launches; the
 * frames then come from playScript(), or from playWindow() when a window is asked for. Script and
 * monkey events both go through deliver(), and report() copies into the log what the game has
 * recorded since the last call. A text in failure_ stops the scripted run early, while a false ok_
 * lets it finish; run() returns 1 for either.
 */
#include "DesktopHost.h"

#include "CrashNote.h"
#include "GameWindow.h"
#include "SceneName.h"
#include "SceneTable.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/RPGGameSettings.h"
#include "core/SplashLayer.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLRenderer.h"
#include "engine/GLViewImpl.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/UserDefault.h"
#include "gl/HeadlessContext.h"
#include "gl/Png.h"
#include "system/System.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace desktop {

namespace {

const char* priorityName(int priority) {
    switch (priority) {
    case sys::LogVerbose:
        return "V";
    case sys::LogDebug:
        return "D";
    case sys::LogInfo:
        return "I";
    case sys::LogWarn:
        return "W";
    default:
        return "E";
    }
}

// "true"/"false" a boolean, a whole number an integer (a long one when it does not fit 32 bits),
// a number with a point a real, anything else text.
engine::Value presetValue(const std::string& text) {
    if (text == "true" || text == "false") {
        return engine::Value(text == "true");
    }
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old error would be taken for one
    // of its own.
    errno = 0;
    const long long whole = std::strtoll(text.c_str(), &end, 10);
    // For an empty text `end` also points at a terminator, hence the separate test for emptiness.
    if (!text.empty() && *end == '\0' && errno == 0) {
        // "12" becomes an integer, while "3000000000" is beyond 32 bits and is kept as text.
        return whole >= INT32_MIN && whole <= INT32_MAX ? engine::Value(static_cast<int>(whole))
                                                         : engine::Value(text);
    }
    // Reached by "1.5" and "1e3", and also by whole numbers too large for 64 bits, which become
    // reals. strtod accepts "nan", "inf" and "0x10" as well, so these don't stay text.
    const double real = std::strtod(text.c_str(), &end);
    if (!text.empty() && *end == '\0') {
        return engine::Value(real);
    }
    return engine::Value(text);
}

// The value's type picks the setter, so the spelling of a preset decides how it is stored: "1" as
// an integer, "true" as a boolean.
void storeSetting(const std::string& key, const engine::Value& value) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    switch (value.getType()) {
    case engine::Value::Type::BOOLEAN:
        store->setBoolForKey(key, value.asBool());
        break;
    case engine::Value::Type::INTEGER:
        store->setIntegerForKey(key, value.asInt());
        break;
    case engine::Value::Type::DOUBLE:
        store->setDoubleForKey(key, value.asDouble());
        break;
    default:
        store->setStringForKey(key, value.asString());
        break;
    }
}

std::string pointText(const engine::Vec2& p) {
    std::ostringstream out;
    out << p.x << "," << p.y;
    return out.str();
}

} // namespace

DesktopHost::DesktopHost(RunOptions options) : options_(std::move(options)) {}

DesktopHost::~DesktopHost() {
    // run() leaves the log open on each way out; it is closed here.
    if (log_) {
        std::fclose(log_);
    }
}

// Lines look like "1.500 touch began 0 160,240"; with no text the space after the kind is dropped
// too. Before the log is open, a call does nothing.
void DesktopHost::write(double time, const char* kind, const std::string& text) {
    if (log_) {
        std::fprintf(log_, "%.3f %s%s%s\n", time, kind, text.empty() ? "" : " ", text.c_str());
    }
}

void DesktopHost::setClock(double time) {
    // The game sees whole seconds: start 1000, shift 60 and time 2.5 give 1062. The small addition
    // keeps a time that rounding left just under a whole second from counting as the second
    // before.
    sys::test::fixClock(startClock_ + clockShift_ + static_cast<int64_t>(std::floor(time + 1e-9)));
}

// Work done outside a frame, such as the launch, is entered in the statistics as a step that drew
// nothing.
template <typename Call> void DesktopHost::betweenFrames(Call&& call) {
    const double before = RunStats::threadSeconds();
    call();
    if (options_.stats) {
        stats_.afterStep(RunStats::threadSeconds() - before, false);
    }
}

int DesktopHost::run() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // An error here is not looked at, because opening the log just below fails if the folder is
    // not there.
    fs::create_directories(options_.out, ec);
    const fs::path logPath = fs::path(options_.out) / options_.log;
    log_ = std::fopen(logPath.c_str(), "w");
    if (log_ == nullptr) {
        std::fprintf(stderr, "vantrel_desktop: cannot write %s\n", logPath.c_str());
        return 1;
    }
    if (options_.window) {
        // A play has no end in sight: its log is read as it goes.
        std::setvbuf(log_, nullptr, _IOLBF, 0);
    }

    // The run keeps its own wall clock, so time spent away is the script's (or the window's), not
    // the machine's; the clock, language and seed go back to the machine's on every way out.
    sys::test::Scope systemFixes;
    // Taken before setClock() fixes the time; from then on the clock moves only by frame time and
    // the script's shifts.
    startClock_ = options_.clock ? *options_.clock : sys::nowSeconds();
    setClock(0.0);
    if (options_.japanese) {
        sys::test::fixLanguage(*options_.japanese);
    }
    if (options_.seed) {
        sys::test::fixSeed(*options_.seed);
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({options_.assets});
    files->setWritablePath(options_.writable);

    host::HostActivity activity;
    activity.install();
    activity.setMovieOutcome(options_.movie, options_.movieDelay);
    // Points at a local of run(), so step() and report() may be called only while run() is under
    // way.
    activity_ = &activity;

    engine_app_init();
    engine::Application* app = engine::Application::getInstance();
    if (app == nullptr) {
        std::fprintf(stderr, "vantrel_desktop: the app-init hook made no application\n");
        return 1;
    }
    // The application states its needs before a view exists, since both ways of making one take
    // these attributes.
    app->initGLContextAttrs();
    const engine::GLContextAttrs attrs = engine::Application::getGLContextAttrs();
    std::ostringstream gl;
    gl << "r" << attrs.redBits << " g" << attrs.greenBits << " b" << attrs.blueBits << " a" << attrs.alphaBits
       << " depth" << attrs.depthBits << " stencil" << attrs.stencilBits;
    write(0.0, "gl", gl.str());

    engine::Director* director = engine::Director::getInstance();
    engine::GLView::setDefaultFrameSize(options_.frameSize());
    view_ = options_.window ? makeWindowView(attrs) : makeHeadlessView(attrs);
    if (view_ == nullptr) {
        return 1;
    }
    director->setOpenGLView(view_);
    director->setRenderer(new engine::GLRenderer());

    // Has to come before the launch, which is when the game reads its stores.
    preset();
    if (options_.monkey) {
        monkey_ = std::make_unique<Monkey>(*options_.monkey);
        installCrashNote();
        // Set before the launch, so that a crash in it already names the seed.
        setCrashNote("monkey seed " + std::to_string(monkey_->seed()) + ", at launch");
        write(0.0, "monkey", "seed " + std::to_string(monkey_->seed()));
    }
    bool launched = false;
    betweenFrames([&] { launched = app->applicationDidFinishLaunching(); });
    // A launch that returns false is logged, but the run goes on.
    write(0.0, "launch", launched ? "true" : "false");
    report(0.0);
    if (options_.window) {
        playWindow();
    } else {
        playScript();
    }

    // The GL objects go while their context is still there.
    director->reset();
    view_ = nullptr;
    window_.reset();
    activity_ = nullptr;
    // From here on, a crash during exit is no longer put down to the last gesture.
    setCrashNote("");
    // Looked at only after the teardown, so a failed run releases its view in the same order as a
    // good one.
    if (!failure_.empty()) {
        std::fprintf(stderr, "vantrel_desktop: %s\n", failure_.c_str());
        return 1;
    }
    return ok_ ? 0 : 1;
}

engine::GLView* DesktopHost::makeHeadlessView(const engine::GLContextAttrs& attrs) {
    // The headless view always has RGBA 8888, depth 24 and stencil 8.
    if (attrs.redBits > 8 || attrs.greenBits > 8 || attrs.blueBits > 8 || attrs.alphaBits > 8 ||
        attrs.depthBits > 24 || attrs.stencilBits > 8) {
        std::fprintf(stderr, "vantrel_desktop: the game asks for more than the view gives\n");
        return nullptr;
    }
    engine::GLView* view = engine::GLViewImpl::createWithFrameSize(options_.frame);
    if (view == nullptr) {
        std::fprintf(stderr, "vantrel_desktop: no headless GL view (EGL)\n");
    }
    return view;
}

// Each turn delivers what is due, runs one frame, swaps, moves the clock to the frame's end and
// reports with that time. Time is counted in frames, not measured, so the pace of the machine does
// not change when an event arrives.
void DesktopHost::playScript() {
    const auto& events = options_.script.events();
    size_t next = 0;
    // Rounded to the nearest frame: 2.5 seconds are 150 frames, 0.01 seconds are 1.
    const long frames = std::lround(options_.seconds * 60.0);
    long n = 0;
    for (; n < frames && failure_.empty(); ++n) {
        const double now = static_cast<double>(n) / 60.0;
        // Events are taken in list order and the loop stops at the first later one, so the list
        // must be sorted by time. An event at 0.5 comes before frame 30 is run; the tolerance
        // absorbs rounding in n / 60.
        while (next < events.size() && events[next].time <= now + 1e-9) {
            deliver(events[next++], now);
        }
        if (monkey_) {
            playMonkey(now);
        }
        step();
        view_->swapBuffers();
        const double after = static_cast<double>(n + 1) / 60.0;
        setClock(after);
        report(after);
    }
    const double end = static_cast<double>(n) / 60.0;
    // Events past the last frame's start are still delivered, with no frame after them. In a 3
    // second run the last frame starts at 2.983, so a shot at 3.0 is taken here and shows the
    // finished run. After a failure they are dropped.
    while (failure_.empty() && next < events.size()) {
        deliver(events[next++], end);
    }
    if (!options_.finalShot.empty()) {
        // Taken after a failure too, and before close(), so that it gets onto the contact sheet.
        shot(options_.finalShot, end);
    }
    close(end);
    write(end, "end", "frames " + std::to_string(n));
}

// The names of gestures starting now go into the crash note and the log before any of their
// touches reach the game, so a crash in the first touch names the right gesture.
void DesktopHost::playMonkey(double time) {
    std::vector<std::string> started;
    const std::vector<ScriptEvent> events = monkey_->due(time, &started);
    for (const std::string& gesture : started) {
        gesture_ = gesture;
        setCrashNote("monkey seed " + std::to_string(monkey_->seed()) + ", gesture " + gesture);
        write(time, "monkey", gesture);
    }
    for (const ScriptEvent& event : events) {
        // Returning to the foreground can set failure_ through checkStores(); the rest of the
        // batch is then skipped.
        if (failure_.empty()) {
            deliver(event, time);
        }
    }
}

// Needs monkey_, as the failure text quotes its seed; foreground() calls it only when there is
// one. Setting failure_ ends the loop in playScript().
void DesktopHost::checkStores(double time) {
    const std::string problem = stores_.check(FileController::getFilePath(), engine::UserDefault::getStorePath());
    if (problem.empty()) {
        return;
    }
    failure_ = "monkey seed " + std::to_string(monkey_->seed()) + ", after gesture " + gesture_ + ": " + problem;
    write(time, "monkey", "failed: " + problem);
}

void DesktopHost::close(double time) {
    if (monkey_) {
        std::string scenes;
        for (const std::string& scene : reached_) {
            scenes += " " + scene;
        }
        write(time, "monkey",
              "end seed " + std::to_string(monkey_->seed()) + ": " + std::to_string(monkey_->gestures()) +
                  " gestures (" + monkey_->summary() + "), " + std::to_string(stores_.checks()) +
                  " store checks; scenes" + scenes);
    }
    if (!options_.contact.empty()) {
        const std::string path = (std::filesystem::path(options_.out) / options_.contact).string();
        // With no shots no file is written and that is no error; the log line then says 0 shots.
        if (contact_.size() > 0 && !contact_.write(path)) {
            std::fprintf(stderr, "vantrel_desktop: cannot write %s\n", path.c_str());
            ok_ = false;
        }
        write(time, "contact", options_.contact + " " + std::to_string(contact_.size()) + " shots");
    }
    if (options_.stats) {
        for (const std::string& line : stats_.table()) {
            write(time, "stats", line);
        }
    }
}

// Advances the host and the game by one fixed frame and tells whether the director drew, judged by
// its frame count. Swapping the buffers is left to the caller and is not part of the time
// measured.
bool DesktopHost::step() {
    engine::Director* director = engine::Director::getInstance();
    const uint64_t drawn = director->getTotalFrames();
    const double before = RunStats::threadSeconds();
    activity_->update(kFrameSeconds);
    director->mainLoop(kFrameSeconds);
    const bool drew = director->getTotalFrames() != drawn;
    if (options_.stats) {
        stats_.afterStep(RunStats::threadSeconds() - before, drew);
    }
    return drew;
}

void DesktopHost::background(double time) {
    // A phone lets go of its fingers as it goes.
    if (fingerDown_) {
        // touch() does not change this flag, so it is dropped here; otherwise the finger would
        // still count as down after the return.
        fingerDown_ = false;
        touch(engine::EventTouch::EventCode::CANCELLED, kMouseFinger, finger_, time);
    }
    write(time, "background", "");
    away_ = true;
    betweenFrames([] { engine::Application::getInstance()->applicationDidEnterBackground(); });
    // Reported at once, so that what the game logged while leaving carries this time and not that
    // of the next frame.
    report(time);
}

void DesktopHost::foreground(double time) {
    write(time, "foreground", "");
    away_ = false;
    betweenFrames([] { engine::Application::getInstance()->applicationWillEnterForeground(); });
    report(time);
    if (monkey_) {
        // After report(), so that the log shows what the game did on its return ahead of the
        // failure.
        checkStores(time);
    }
}

void DesktopHost::preset() {
    // Null when no scene was asked for, which also replaces a scene set earlier.
    SplashLayer::setNextScene(options_.scene.empty() ? nullptr : findScene(options_.scene));
    if (!options_.scene.empty()) {
        write(0.0, "preset", "scene " + options_.scene);
    }
    if (options_.settings.empty() && options_.saveKeys.empty()) {
        return;
    }
    // Building the stores writes a first start's defaults (and the save file); the presets go
    // over them, and the stores are read again at launch.
    GameSettings::sharedSettings();
    RPGGameSettings::sharedSettings();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Read after the stores are built, so the save's other keys are kept and only the preset ones
    // change.
    engine::ValueMap save = files->getValueMapFromFile(FileController::getFilePath());
    for (const RunOptions::Preset& p : options_.saveKeys) {
        save[p.key] = presetValue(p.value);
        write(0.0, "preset", "save " + p.key + "=" + p.value);
    }
    if (!options_.saveKeys.empty() && !files->writeToFile(save, FileController::getFilePath())) {
        std::fprintf(stderr, "vantrel_desktop: cannot write the save file\n");
        // The launch still goes ahead; only the exit status shows the failure.
        ok_ = false;
    }
    for (const RunOptions::Preset& p : options_.settings) {
        storeSetting(p.key, presetValue(p.value));
        write(0.0, "preset", "set " + p.key + "=" + p.value);
    }
    engine::UserDefault::getInstance()->flush();
    // The two instances made above hold values from before the presets, so neither may live on
    // into the launch.
    GameSettings::end();
    RPGGameSettings::end();
}

void DesktopHost::deliver(const ScriptEvent& event, double time) {
    using Code = engine::EventTouch::EventCode;
    switch (event.type) {
    case ScriptEvent::Type::TouchBegan:
        touch(Code::BEGAN, event.finger, event.point, time);
        break;
    case ScriptEvent::Type::TouchMoved:
        touch(Code::MOVED, event.finger, event.point, time);
        break;
    case ScriptEvent::Type::TouchEnded:
        touch(Code::ENDED, event.finger, event.point, time);
        break;
    case ScriptEvent::Type::Background:
        background(time);
        break;
    case ScriptEvent::Type::Foreground:
        foreground(time);
        break;
    case ScriptEvent::Type::Shot:
        shot(event.file, time);
        break;
    case ScriptEvent::Type::Clock:
        // Shifts add up: two of 60 put the clock 120 seconds ahead for the rest of the run.
        // Setting the clock at once lets the very next frame see the jump.
        clockShift_ += event.seconds;
        setClock(time);
        write(time, "clock", (event.seconds >= 0 ? "+" : "") + std::to_string(event.seconds));
        break;
    }
}

// Takes the point in design coordinates and logs it so, while the view's handlers get it converted
// to view coordinates. Moves are passed on without a log line.
void DesktopHost::touch(engine::EventTouch::EventCode code, intptr_t finger, const engine::Vec2& point,
                        double time) {
    using Code = engine::EventTouch::EventCode;
    const engine::Vec2 at = view_->convertDesignToView(point);
    const float x = at.x;
    const float y = at.y;
    const std::string what = std::to_string(finger) + " " + pointText(point);
    switch (code) {
    case Code::BEGAN:
        write(time, "touch", "began " + what);
        // The handlers take arrays of touches; the addresses of single values serve as arrays of
        // one.
        view_->handleTouchesBegin(1, &finger, &x, &y);
        break;
    case Code::MOVED:
        view_->handleTouchesMove(1, &finger, &x, &y);
        break;
    case Code::ENDED:
        write(time, "touch", "ended " + what);
        view_->handleTouchesEnd(1, &finger, &x, &y);
        break;
    case Code::CANCELLED:
        write(time, "touch", "cancelled " + what);
        view_->handleTouchesCancel(1, &finger, &x, &y);
        break;
    }
}

void DesktopHost::report(double time) {
    for (const sys::LogLine& line : sys::logLines()) {
        write(time, "log", std::string(priorityName(line.priority)) + " " + line.tag + " " + line.text);
    }
    // This list is emptied once copied, while the lists below stay as they are and are followed by
    // a count of entries already logged.
    sys::clearLog();

    const std::string scene = sceneName(engine::Director::getInstance()->getRunningScene());
    if (scene != scene_) {
        scene_ = scene;
        write(time, "scene", scene);
        // A name beginning with "Transition" is logged but not counted as reached. Other names are
        // kept once, in the order first seen, for the monkey's closing line.
        if (scene.rfind("Transition", 0) != 0 && std::find(reached_.begin(), reached_.end(), scene) == reached_.end()) {
            reached_.push_back(scene);
        }
    }

    const auto& calls = activity_->calls();
    // If the list was emptied, the count comes down with it. Left at 12 on a list now at 0, it
    // would hide the next 12 calls. The counts below are lowered in the same way.
    hostCalls_ = std::min(hostCalls_, calls.size());
    for (; hostCalls_ < calls.size(); ++hostCalls_) {
        std::ostringstream text;
        text << calls[hostCalls_];
        write(time, "host", text.str());
    }

    const auto& answers = activity_->answered();
    hostAnswers_ = std::min(hostAnswers_, answers.size());
    for (; hostAnswers_ < answers.size(); ++hostAnswers_) {
        const host::HostAnswer& answer = answers[hostAnswers_];
        write(time, "answer", answer.method + " " + answer.native);
        if (window_) {
            noteInTitle("the host answered " + answer.method + ": " + answer.native, time);
        }
    }

    const auto& boxes = engine::recordedMessageBoxes();
    messageBoxes_ = std::min(messageBoxes_, boxes.size());
    for (; messageBoxes_ < boxes.size(); ++messageBoxes_) {
        write(time, "message", boxes[messageBoxes_].title + " | " + boxes[messageBoxes_].message);
    }

    const auto& sounds = engine::SimpleAudioEngine::getInstance()->getCalls();
    soundCalls_ = std::min(soundCalls_, sounds.size());
    for (; soundCalls_ < sounds.size(); ++soundCalls_) {
        const engine::AudioCall& call = sounds[soundCalls_];
        std::string text = call.operation;
        if (!call.name.empty()) {
            text += " " + call.name;
        }
        if (call.loop) {
            text += " loop";
        }
        write(time, "sound", text);
    }
}

// The file is relative to the output folder and may name folders of its own, which are made as
// needed. A failed shot is marked in the log and makes the exit status 1, but the run continues.
bool DesktopHost::shot(const std::string& file, double time) {
    const std::string path = (std::filesystem::path(options_.out) / file).string();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const engine::Size frame = view_->getFrameSize();
    const gl::Image image = gl::captureScreen(static_cast<int>(frame.width), static_cast<int>(frame.height));
    const bool written = gl::writePng(path, image);
    write(time, "shot", written ? file : file + " failed");
    if (written && !options_.contact.empty()) {
        // scene_ is the name found by the last report(), so the caption goes with the frame
        // already on screen.
        contact_.add(image, file, scene_);
    }
    if (!written) {
        std::fprintf(stderr, "vantrel_desktop: cannot write %s\n", path.c_str());
        ok_ = false;
    }
    return written;
}

} // namespace desktop
