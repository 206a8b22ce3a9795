// Runs the desktop program as the main job runs it, for 8 simulated seconds, and reads what
// it leaves: the log and the screenshots.

#include "RunLog.h"

#include "engine/FileUtils.h"
#include "gl/Png.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using desktop_test::find;
using desktop_test::LogLine;
using desktop_test::readLog;

// Alpha is left out, so two pixels compare by colour alone.
std::vector<int> rgb(const gl::Image& image, int x, int y) {
    const uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2]};
}

// Each test gets a fresh temporary folder for the script, the log, the shots and the program's
// data. Several run() calls in one test share that folder, so a later call starts on the save the
// earlier one left.
class DesktopRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array.
        char pattern[] = "/tmp/vantrel-desktop-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Returns the status from std::system, 0 when the program succeeded. The command goes through
    // a shell, so quotes inside extra are the shell's: --final "" passes an empty argument.
    // stderr.txt holds the output of the latest run only.
    int run(const std::string& script, const std::string& extra = "") {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the program starts.
        std::ofstream(folder / "script.txt") << script;
        const std::string command =
            std::string(VANTREL_DESKTOP_PROGRAM) + " --assets " VANTREL_SAMPLE_ASSETS + " --writable " +
            (folder / "data").string() + " --out " + folder.string() + " --script " +
            (folder / "script.txt").string() + " " + extra + " 2>" + (folder / "stderr.txt").string();
        return std::system(command.c_str());
    }
    fs::path folder;
};

TEST_F(DesktopRunTest, EightSecondsFromTheSplashToTheTitleWithATripToTheBackground) {
    // Each script line is a time in seconds and a command. The shot falls inside the splash, and
    // the tap comes 0.1 s after the title is due at 7.5.
    ASSERT_EQ(run("2.6 shot splash.png\n"
                  "7.6 tap 160 240\n"
                  "7.7 background\n"
                  "7.8 foreground\n",
                  "--seconds 8 --clock 1709985600 --language ja --seed 1"),
              0);
    const std::vector<LogLine> log = readLog(folder / "run.log");
    ASSERT_FALSE(log.empty());

    // find() gives the index of a log line, or -1 when there is none, so 0 is already a hit.
    EXPECT_GE(find(log, "gl", "r8 g8 b8 a8 depth24 stencil8"), 0);
    EXPECT_GE(find(log, "log", "D main engine_app_init"), 0);
    EXPECT_GE(find(log, "launch", "true"), 0);
    EXPECT_GE(find(log, "host", "cancelLocalPushJni"), 0);
    EXPECT_GE(find(log, "sound", "preloadBackgroundMusic bgm_title.mp3"), 0);
    EXPECT_GE(find(log, "sound", "preloadEffect se_select.mp3"), 0);

    const int splash = find(log, "scene", "SplashLayer");
    // Each search starts from the previous hit, which ties the scenes to their order. The asserts
    // below stop the test before a -1 could index the log.
    const int fade = find(log, "scene", "TransitionFade", splash);
    const int title = find(log, "scene", "TitleLayer", fade);
    ASSERT_GE(splash, 0);
    ASSERT_GT(fade, splash);
    ASSERT_GT(title, fade);
    EXPECT_EQ(log[splash].time, 0.0);
    // At 60 frames a second the tolerance of 0.05 s is three frames.
    EXPECT_NEAR(log[fade].time, 5.5, 0.05);
    EXPECT_NEAR(log[title].time, 7.5, 0.05);

    const int began = find(log, "touch", "began 0 160,240");
    const int away = find(log, "background", "");
    const int back = find(log, "foreground", "", away);
    ASSERT_GT(began, title);
    ASSERT_GT(away, began);
    ASSERT_GT(back, away);
    EXPECT_NEAR(log[away].time, 7.7, 0.02);
    // Japanese: an interstitial at every foreground outside a work round.
    const int inter = find(log, "host", "showInterJni", back) >= 0
                          ? find(log, "host", "showInterJni", back)
                          : find(log, "host", "showAdMobInterJni", back);
    EXPECT_GT(inter, back);
    EXPECT_EQ(log.back().kind, "end");
    // 8 s at 60 frames a second make 480.
    EXPECT_EQ(log.back().text, "frames 480");
    // The script never asks for this shot; the program takes it on its own.
    EXPECT_GE(find(log, "shot", "last.png"), 0);

    // The save file and the settings of a first start.
    EXPECT_TRUE(fs::exists(folder / "data" / "VantrelList.plist"));
    EXPECT_TRUE(fs::exists(folder / "data" / "UserDefault.xml"));

    // The title as drawn once the fade is over: neither the splash nor the white of the fade,
    // and not a blank screen.
    const gl::Image last = gl::readPng((folder / "last.png").string());
    const gl::Image shot = gl::readPng((folder / "splash.png").string());
    ASSERT_EQ(last.width, 640);
    ASSERT_EQ(last.height, 960);
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 960);
    EXPECT_NE(rgb(shot, 320, 480 - 40), rgb(shot, 320, 200)) << "the logo over the start image";
    int differ = 0;
    int white = 0;
    std::set<std::vector<int>> colours;
    // Every eighth pixel each way gives 80 x 120 = 9600 samples. More than 4800 must differ from
    // the splash, and fewer than 4800 may be white.
    for (int y = 0; y < last.height; y += 8) {
        for (int x = 0; x < last.width; x += 8) {
            differ += rgb(last, x, y) != rgb(shot, x, y);
            white += rgb(last, x, y) == std::vector<int>{255, 255, 255};
            colours.insert(rgb(last, x, y));
        }
    }
    const int samples = (last.width / 8) * (last.height / 8);
    EXPECT_GT(differ, samples / 2) << "not the splash";
    EXPECT_LT(white, samples / 2) << "not the fade";
    EXPECT_GE(colours.size(), 2u) << "something drawn";
}

TEST_F(DesktopRunTest, OnAFreshInstallTheTitlesTapOpensThePrologueInTheStoryPlayer) {
    ASSERT_EQ(run("12.0 tap 160 240\n"
                  "21.5 tap 160 125\n"
                  "22.0 shot line.png\n",
                  "--seconds 22 --clock 1709985600 --language en --seed 1"),
              0);
    const std::vector<LogLine> log = readLog(folder / "run.log");
    const int title = find(log, "scene", "TitleLayer");
    const int prologue = find(log, "scene", "StoryLayer00", title);
    ASSERT_GT(prologue, title);
    // The title card (4 s) and the window's fade-in (0.5 s), then line 0 with its voice.
    const int first = find(log, "sound", "playEffect vod_001.mp3", prologue);
    ASSERT_GT(first, prologue);
    // The difference of two log times is checked, so the result does not depend on when the first
    // tap was taken.
    EXPECT_NEAR(log[first].time - log[prologue].time, 4.5, 0.05);
    EXPECT_GT(find(log, "sound", "playEffect vod_002.mp3", first), first) << "the tap shows line 1";

    // The talk window over the bottom of the screen, the prologue's first background above it.
    const gl::Image shot = gl::readPng((folder / "line.png").string());
    ASSERT_EQ(shot.height, 960);
    // A height of 125 script units from the bottom, at two pixels a unit, is row 960 - 250 = 710.
    EXPECT_NE(rgb(shot, 320, 960 - 2 * 125), (std::vector<int>{0, 0, 0}));
    EXPECT_NE(rgb(shot, 320, 200), (std::vector<int>{0, 0, 0}));
}

// Values given with --set are looked for in UserDefault.xml and those given with --save in
// VantrelList.plist. The tap is 0.15 x 320 = 48 across and 0.86 x 480 = 412.8, rounded to 413.
TEST_F(DesktopRunTest, PresetsAndANamedSceneAfterTheSplash) {
    // The work scene's back button (its tutorial done), at (0.15, 0.86) of the window.
    ASSERT_EQ(run("8.0 tap 48 413\n",
                  "--seconds 12 --clock 1709985600 --language ja --seed 1 --scene WorkLayer"
                  " --set PrologueKey=true --set TutorialWorkKey=true --set ScoreKey=7 --save NumOfCoins=9000"
                  " --save \"want003=1\""),
              0);
    const std::vector<LogLine> log = readLog(folder / "run.log");
    EXPECT_GE(find(log, "preset", "scene WorkLayer"), 0);
    EXPECT_GE(find(log, "preset", "set ScoreKey=7"), 0);
    const int work = find(log, "scene", "WorkLayer");
    ASSERT_GE(work, 0) << "the splash hands over to the named scene";
    EXPECT_NEAR(log[work].time, 7.5, 0.05);
    // No title line anywhere in the log: the named scene takes the title's place and does not
    // follow it.
    EXPECT_EQ(find(log, "scene", "TitleLayer"), -1);
    // Its exit, the home screen: the tap ends at 8.1, then 2 s of curtain and 1 s of white.
    const int home = find(log, "scene", "GameLayer", work);
    ASSERT_GT(home, work);
    // 8.1 + 2 + 1 = 11.1, which leaves 0.9 s before the run ends at 12.
    EXPECT_NEAR(log[home].time, 11.1, 0.05);

    engine::FileUtils* files = engine::FileUtils::getInstance();
    engine::ValueMap settings = files->getValueMapFromFile((folder / "data" / "UserDefault.xml").string());
    EXPECT_EQ(settings["ScoreKey"].asInt(), 7);
    EXPECT_TRUE(settings["PrologueKey"].asBool());
    // This key was not preset, so it shows that presets are added to the defaults and do not
    // replace them.
    EXPECT_TRUE(settings["SoundKey"].asBool()) << "over the first-start defaults";
    engine::ValueMap save = files->getValueMapFromFile((folder / "data" / "VantrelList.plist").string());
    EXPECT_EQ(save["NumOfCoins"].asInt(), 9000);
    EXPECT_EQ(save["want003"].asInt(), 1);
    EXPECT_EQ(save["maxCoins"].asInt(), 500) << "the rest of a first start's save file";
}

// The two clocks are 1710072000 - 1709985600 = 86400 s apart, exactly one day. The second run
// needs the save of the first, so the folder must not be emptied between them.
TEST_F(DesktopRunTest, ADayLaterTheTitleLogsItsLoginBonusMessage) {
    ASSERT_EQ(run("", "--seconds 8 --clock 1709985600 --language en --seed 1"), 0);
    EXPECT_EQ(find(readLog(folder / "run.log"), "message", ""), -1) << "the first day's bonus came with the install";
    ASSERT_EQ(run("", "--seconds 8 --clock 1710072000 --language en --seed 1"), 0);
    const std::vector<LogLine> log = readLog(folder / "run.log");
    const int title = find(log, "scene", "TitleLayer");
    const int message = find(log, "message", "Login Bonus | Get 1 TV ticket");
    ASSERT_GE(title, 0);
    ASSERT_GE(message, title);
    // The same moment at which the title scene is entered.
    EXPECT_NEAR(log[message].time, 7.5, 0.05) << "as the title has entered";
}

// Binary mode keeps the bytes as they are, so pictures can be compared as strings as well as logs.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plays one script twice, the second time with the contact sheet and the statistics on. Log lines
// and pictures must match byte for byte, so neither option may disturb timing, random numbers or
// drawing.
TEST_F(DesktopRunTest, TheContactSheetAndTheStatsChangeNothingTheGameComputes) {
    const std::string script = "2.6 shot splash.png\n"
                               "6.5 shot fade.png\n"
                               "9.0 tap 160 240\n"
                               "9.5 background\n"
                               "10.0 clock +3600\n"
                               "10.5 foreground\n"
                               "11.0 shot title.png\n";
    const std::string options = "--seconds 12 --clock 1709985600 --language en --seed 3 --frame 320x480";
    ASSERT_EQ(run(script, options), 0);
    // Log and shots are read into memory now, because the second run writes to the same names.
    const std::string plainLog = fileText(folder / "run.log");
    std::vector<std::string> plainShots;
    for (const char* shot : {"splash.png", "fade.png", "title.png", "last.png"}) {
        plainShots.push_back(fileText(folder / shot));
    }
    ASSERT_EQ(run(script, options + " --contact contact.png --stats"), 0);

    std::string measuredLog;
    const std::vector<LogLine> log = readLog(folder / "run.log");
    std::ifstream in(folder / "run.log");
    for (std::string line; std::getline(in, line);) {
        // Drops only the lines the two options add. All others stay, times included, so a shift of
        // one frame would show.
        if (line.find(" stats ") == std::string::npos && line.find(" contact ") == std::string::npos) {
            measuredLog += line + "\n";
        }
    }
    EXPECT_EQ(measuredLog, plainLog);
    int i = 0;
    for (const char* shot : {"splash.png", "fade.png", "title.png", "last.png"}) {
        EXPECT_EQ(fileText(folder / shot), plainShots[i++]) << shot;
    }
    EXPECT_GE(find(log, "clock", "+3600"), 0);

    // Three shots from the script and the final last.png.
    EXPECT_GE(find(log, "contact", "contact.png 4 shots"), 0);
    const gl::Image contact = gl::readPng((folder / "contact.png").string());
    // Comes to 1000 pixels: a page with fewer than six shots is only as wide as its row.
    EXPECT_EQ(contact.width, 8 + 4 * (240 + 8)) << "four shots in a row";
    // The table: a header and the scenes that ran, each with frames and a build.
    const int header = find(log, "stats", "scene");
    ASSERT_GE(header, 0);
    std::set<std::string> scenes;
    // The table is the unbroken run of stats lines after its header; the first line of another
    // kind ends it.
    for (int k = header + 1; k < static_cast<int>(log.size()) && log[k].kind == "stats"; ++k) {
        std::istringstream row(log[k].text);
        std::string name;
        long frames = 0;
        double median = 0.0;
        row >> name >> frames >> median;
        scenes.insert(name);
        EXPECT_GT(frames, 0) << name;
    }
    // Comparing whole sets also rejects a row for a scene that did not run.
    EXPECT_EQ(scenes, (std::set<std::string>{"SplashLayer", "TransitionFade", "TitleLayer"}));
}

// No script and no preset here: the seed alone drives the input. The two logs are compared whole,
// so anything in them that varied between runs would fail the test.
TEST_F(DesktopRunTest, AMonkeyPlaysFromTheFirstStartAndItsSeedReplaysIt) {
    const std::string options = "--seconds 40 --frame 320x480 --final \"\" --monkey 4";
    ASSERT_EQ(run("", options), 0) << fileText(folder / "stderr.txt");
    const std::string first = fileText(folder / "run.log");
    const std::vector<LogLine> log = readLog(folder / "run.log");
    EXPECT_GE(find(log, "monkey", "seed 4"), 0);
    EXPECT_GE(find(log, "monkey", "1 "), 0);
    // The monkey's touches carry the id 1000, while a scripted tap is logged with 0.
    EXPECT_GE(find(log, "touch", "began 1000 "), 0);
    const int end = find(log, "monkey", "end seed 4: ");
    ASSERT_GE(end, 0);
    EXPECT_NE(log[end].text.find("scenes SplashLayer TitleLayer"), std::string::npos) << log[end].text;
    // No missing asset may be reported in the scenes the monkey reached.
    EXPECT_EQ(find(log, "log", "W asset missing asset"), -1);

    // Without the old data the second run is a first start again; a save left behind would change
    // what the same gestures lead to.
    fs::remove_all(folder / "data");
    ASSERT_EQ(run("", options), 0);
    EXPECT_EQ(fileText(folder / "run.log"), first) << "the same seed plays the same run";
}

TEST_F(DesktopRunTest, AMonkeysFailureNamesItsSeedAndGestureAndEndsTheRun) {
    // The settings store cannot be written where a folder stands in its place.
    fs::create_directories(folder / "data" / "UserDefault.xml");
    EXPECT_NE(run("", "--seconds 60 --frame 320x480 --final \"\" --monkey 1"), 0);
    const std::string stderrText = fileText(folder / "stderr.txt");
    // The gesture number and name belong to seed 1, so a change in how gestures are drawn can move
    // them.
    EXPECT_NE(stderrText.find("vantrel_desktop: monkey seed 1, after gesture 5 away"), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find("the settings store"), std::string::npos) << stderrText;
    const std::vector<LogLine> log = readLog(folder / "run.log");
    const int failed = find(log, "monkey", "failed: the settings store");
    ASSERT_GE(failed, 0);
    // The last line is earlier than the 60 s asked for, so the failure cut the run short.
    EXPECT_LT(log.back().time, 60.0) << "the run ends there";
}

TEST_F(DesktopRunTest, RefusesABadScriptAndABadFlag) {
    EXPECT_NE(run("1 fly away\n"), 0);
    EXPECT_NE(run("", "--frame 0x0"), 0);
    // Checked after both calls in a fresh folder, so neither the unknown command nor the empty
    // frame size got as far as a log.
    EXPECT_FALSE(fs::exists(folder / "run.log")) << "nothing ran";
}

} // namespace
