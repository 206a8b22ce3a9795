// Plays the desktop program in a real window, by hand as a person would: a display of its own
// (Xvfb), the mouse and keys through the X server, and what the program logs and writes.

#include "RunLog.h"
#include "XTestDisplay.h"

#include "engine/FileUtils.h"
#include "gl/Png.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using desktop_test::find;
using desktop_test::LogLine;
using desktop_test::readLog;
using desktop_test::XTestDisplay;

constexpr int64_t kClock = 1709985600;
// Deadlines, not timings: generous for a loaded machine and a sanitizer build.
constexpr double kTitleWait = 90.0;
constexpr double kStepWait = 20.0;
constexpr double kTapEvery = 1.0;
constexpr double kTapHold = 0.1;
constexpr double kPoll = 0.05;

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

class WindowPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        display = XTestDisplay::open(&why);
        if (!display) {
            GTEST_SKIP() << why;
        }
        char pattern[] = "/tmp/vantrel-window-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        if (program > 0) {
            kill(program, SIGKILL);
            waitpid(program, nullptr, 0);
        }
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // The program in a window on the test's display, its output in stderr.txt.
    void play(std::vector<std::string> args) {
        args.insert(args.begin(), {VANTREL_DESKTOP_PROGRAM, "--window", "--assets", VANTREL_SAMPLE_ASSETS,
                                   "--writable", (folder / "data").string(), "--out", folder.string()});
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        const std::string output = (folder / "stderr.txt").string();
        const std::string displayName = display->name();
        // In the sanitizer build, Mesa's X11 driver and D-Bus leave blocks behind at their
        // shutdown, from modules unloaded before the leak check, where no suppression can name
        // them. The leak check of the same game code is the scripted run's.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string asanOptions = std::string(asan ? asan : "") + ":detect_leaks=0";
        program = fork();
        if (program == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            setenv("DISPLAY", displayName.c_str(), 1);
            setenv("ASAN_OPTIONS", asanOptions.c_str(), 1);
            execv(argv[0], argv.data());
            _exit(127);
        }
        ASSERT_GT(program, 0);
    }

    // The first line of `kind` starting with `text` after line `from`, waiting up to `seconds`
    // for it; -1 when it did not come.
    int waitFor(const std::string& kind, const std::string& text, int from, double seconds) {
        for (double waited = 0.0; waited <= seconds; waited += kPoll) {
            log = readLog(folder / "run.log");
            const int found = find(log, kind, text, from + 1);
            if (found >= 0) {
                return found;
            }
            sleepFor(kPoll);
        }
        return -1;
    }

    // The program's exit status once it ends, -1 when it is still running after `seconds`.
    int exitStatus(double seconds) {
        for (double waited = 0.0; waited <= seconds; waited += kPoll) {
            int status = 0;
            if (waitpid(program, &status, WNOHANG) == program) {
                program = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            sleepFor(kPoll);
        }
        return -1;
    }

    std::string output() const {
        std::ifstream in(folder / "stderr.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::unique_ptr<XTestDisplay> display;
    fs::path folder;
    pid_t program = -1;
    std::vector<LogLine> log;
};

TEST_F(WindowPlayTest, TheMouseTapsThroughTheTitleFocusIsTheBackgroundAndEscapeSavesAndQuits) {
    // Half the frame: a window of 320 x 480 over the design's 320 x 480.
    play({"--scale", "0.5", "--clock", std::to_string(kClock), "--language", "en", "--seed", "1", "--set",
          "PrologueKey=true"});
    const int title = waitFor("scene", "TitleLayer", -1, kTitleWait);
    ASSERT_GE(title, 0) << output();
    const unsigned long window = display->findWindow("Vantrel", kStepWait);
    ASSERT_NE(window, 0u);

    // The title counts taps once its intro is over: tap its middle until it leaves.
    int leaving = -1;
    for (double waited = 0.0; leaving < 0 && waited < kTitleWait; waited += kTapEvery) {
        display->click(window, 160, 240, kTapHold);
        leaving = waitFor("scene", "TransitionFade", title, kTapEvery);
    }
    ASSERT_GT(leaving, title) << "the title never took a tap";
    EXPECT_GE(find(log, "touch", "began 0 160,240", title), 0) << "the window's middle is the design's";
    EXPECT_GE(find(log, "touch", "ended 0 160,240", title), 0);
    const int home = waitFor("scene", "GameLayer", leaving, kStepWait);
    ASSERT_GT(home, leaving) << "the home scene after the title";

    // F12: the window's frame as drawn, read back before it was presented.
    display->focus(window);
    display->key("F12");
    const int shot = waitFor("shot", "window-001.png", home, kStepWait);
    ASSERT_GT(shot, home);
    const gl::Image image = gl::readPng((folder / "window-001.png").string());
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 480);
    std::set<std::vector<int>> colours;
    for (int y = 0; y < image.height; y += 4) {
        for (int x = 0; x < image.width; x += 4) {
            const uint8_t* p = image.pixel(x, y);
            colours.insert({p[0], p[1], p[2]});
        }
    }
    EXPECT_GE(colours.size(), 8u) << "the home scene drawn, not a blank window";

    // Another window takes the focus: the phone's background; and back.
    display->focus(0);
    const int away = waitFor("background", "", shot, kStepWait);
    ASSERT_GT(away, shot);
    display->focus(window);
    const int back = waitFor("foreground", "", away, kStepWait);
    ASSERT_GT(back, away);

    // Escape a few seconds on, so the save's time tells this background from the first.
    sleepFor(2.0);
    display->key("Escape");
    ASSERT_EQ(exitStatus(kStepWait), 0) << output();
    log = readLog(folder / "run.log");
    const int last = find(log, "background", "", back + 1);
    ASSERT_GT(last, back);
    EXPECT_EQ(log.back().kind, "end");
    engine::ValueMap save = engine::FileUtils::getInstance()->getValueMapFromFile(
        (folder / "data" / "VantrelList.plist").string());
    const double saved = static_cast<double>(std::stoll(save["previousTime"].asString()) - kClock);
    EXPECT_NEAR(saved, log[last].time, 1.0) << "the save written at the way out";
    EXPECT_GT(saved, log[away].time + 1.0);
}

} // namespace
