/*
 * Feeds script text to TouchScript::parse and argument lists to RunOptions::parse, then compares
 * the results with values worked out by hand. A script yields a list of events ordered by time
 * plus a list of errors, and a bad line costs only itself. A command line is refused as a whole,
 * with false and an error text. The two meet in the --shot flag, which ends up as an event in the
 * options' script.
 */
#include "TouchScript.h"
#include "RunOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using desktop::RunOptions;
using desktop::ScriptEvent;
using desktop::TouchScript;
using Type = ScriptEvent::Type;

// The background line is written first but comes eighth, since events are sorted by time. Events
// at the same time keep the order of their lines: background before shot at 3.0, +86400 before -60
// at 5.
TEST(TouchScript, ActionsBecomeTimedEventsInOrder) {
    const TouchScript script = TouchScript::parse("# a run\n"
                                                  "\n"
                                                  "3.0 background   # away\n"
                                                  "1.5 tap 160 240\n"
                                                  "2.0 drag 0 0 100 50 0.05\n"
                                                  "3.0 shot a.png\n"
                                                  "4 foreground\n"
                                                  "5 clock +86400\n"
                                                  "5 clock -60\n");
    EXPECT_TRUE(script.errors.empty());
    struct Want {
        double time;
        Type type;
        float x;
        float y;
        int finger;
    };
    // The drag lasts 0.05 s, three steps of 1/60 s, so it gives three moves, at one third, two
    // thirds and the whole of the way. The last move and the lift share 2.05, and the move has to
    // come first. The tap takes finger 0 and the drag finger 1.
    const Want want[] = {
        {1.5, Type::TouchBegan, 160, 240, 0},
        {1.6, Type::TouchEnded, 160, 240, 0},
        {2.0, Type::TouchBegan, 0, 0, 1},
        {2.0 + 0.05 / 3, Type::TouchMoved, 100.0f / 3, 50.0f / 3, 1},
        {2.0 + 0.1 / 3, Type::TouchMoved, 200.0f / 3, 100.0f / 3, 1},
        {2.05, Type::TouchMoved, 100, 50, 1},
        {2.05, Type::TouchEnded, 100, 50, 1},
        {3.0, Type::Background, 0, 0, 0},
        {3.0, Type::Shot, 0, 0, 0},
        {4.0, Type::Foreground, 0, 0, 0},
        {5.0, Type::Clock, 0, 0, 0},
        {5.0, Type::Clock, 0, 0, 0},
    };
    const auto& events = script.events();
    // An ASSERT, because the loop below indexes want by the events' count.
    ASSERT_EQ(events.size(), std::size(want));
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(events[i].time, want[i].time, 1e-9);
        EXPECT_EQ(events[i].type, want[i].type);
        EXPECT_NEAR(events[i].point.x, want[i].x, 1e-4);
        EXPECT_NEAR(events[i].point.y, want[i].y, 1e-4);
        EXPECT_EQ(events[i].finger, want[i].finger);
    }
    // The shot and the two clock events carry a file or seconds instead of a point. The seconds
    // are what tells the two clock events at 5.0 apart.
    EXPECT_EQ(events[8].file, "a.png");
    EXPECT_EQ(events[10].seconds, 86400);
    EXPECT_EQ(events[11].seconds, -60);
}

// The end time is inclusive. From 2.0 by 0.5 the taps fall at 2.0, 2.5 and 3.0, and the next, 3.5,
// is past 3.2. The second line starts on its own end time and still gives one tap.
TEST(TouchScript, ARepeatedTapComesAtEachStepUpToItsEndEachWithItsOwnFinger) {
    const TouchScript script = TouchScript::parse("2.0 tap 160 125 every 0.5 until 3.2\n"
                                                  "5.0 tap 10 20 every 1 until 5\n");
    ASSERT_EQ(script.errors, std::vector<std::string>{});
    std::vector<double> downs;
    std::vector<int> fingers;
    for (const ScriptEvent& e : script.events()) {
        if (e.type == Type::TouchBegan) {
            downs.push_back(e.time);
            fingers.push_back(e.finger);
        }
    }
    // Compared exactly, which works because halves have an exact binary form; a step such as 0.3
    // would need a tolerance.
    EXPECT_EQ(downs, (std::vector<double>{2.0, 2.5, 3.0, 5.0}));
    EXPECT_EQ(fingers, (std::vector<int>{0, 1, 2, 3}));
    // Four taps, each a press and a lift.
    ASSERT_EQ(script.events().size(), 8u);
    EXPECT_NEAR(script.events()[1].time, 2.1, 1e-9) << "each tap lifts 0.1 s after it went down";
    EXPECT_EQ(script.events()[1].type, Type::TouchEnded);
}

TEST(TouchScript, ARubGoesAlongEveryPointAtAnEvenSpeed) {
    // 20 units in all, over three frames: a third of the way is on the first leg, two thirds
    // on the second.
    const TouchScript script = TouchScript::parse("1.0 tap 5 5\n2.0 rub 0 0 10 0 10 10 0.05\n");
    // The streamed front() is evaluated only when the assertion fails, so it is not called on an
    // empty list.
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    struct Want {
        double time;
        Type type;
        float x;
        float y;
    };
    // One third of 20 is 6.67, still on the first leg; two thirds is 13.33, which is 3.33 down the
    // second. The corner at 10,0 falls between two frames and gets no event of its own.
    const Want want[] = {
        {2.0, Type::TouchBegan, 0, 0},
        {2.0 + 0.05 / 3, Type::TouchMoved, 20.0f / 3, 0},
        {2.0 + 0.1 / 3, Type::TouchMoved, 10, 10.0f / 3},
        {2.05, Type::TouchMoved, 10, 10},
        {2.05, Type::TouchEnded, 10, 10},
    };
    const auto& events = script.events();
    ASSERT_EQ(events.size(), 2 + std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        // The tap's press and lift, at 1.0 and 1.1, fill the first two places.
        const ScriptEvent& e = events[i + 2];
        EXPECT_NEAR(e.time, want[i].time, 1e-9);
        EXPECT_EQ(e.type, want[i].type);
        EXPECT_NEAR(e.point.x, want[i].x, 1e-4);
        EXPECT_NEAR(e.point.y, want[i].y, 1e-4);
        EXPECT_EQ(e.finger, 1) << "a finger of its own";
    }
}

TEST(TouchScript, LinesThatDoNotReadAreReportedAndLeftOut) {
    // Some limits in numbers: ten years is about 315 million seconds, so +400000000 is over. A
    // step of 0.1 is no longer than the 0.1 s a tap is held. Every 0.2 s up to 86400 would make
    // about 432,000 taps, although the step and the end are each within bounds.
    const char* const bad[] = {
        "tap 1 2",             // no time
        "-1 tap 1 2",          // negative time
        "1e9 tap 1 2",         // past a day
        "nan tap 1 2",         // not a number
        "1",                   // no action
        "1 tap 1",             // a point short
        "1 tap 1 2 3",         // a word too many
        "1 tap x 2",           // not a coordinate
        "1 drag 0 0 1 1",      // no length
        "1 drag 0 0 1 1 0",    // zero length
        "1 drag 0 0 1 1 1e12", // endless
        "1 rub 0 0 1 1",       // no length
        "1 rub 0 0 0.5",       // one point
        "1 rub 0 0 1 1 2 0.5", // a coordinate short
        "1 rub 0 0 1 1 0",     // zero length
        "1 rub 0 0 1 1 x 1",   // not a coordinate
        "1 shot",              // no file
        "1 shot a.png b.png",  // two files
        "1 background now",    // a word too many
        "1 jump 3",            // unknown
        "1 clock 60",          // no sign
        "1 clock +",           // no seconds
        "1 clock +1.5",        // not whole seconds
        "1 clock +400000000",  // past ten years
        "1 clock +1 +2",       // a word too many
        "1 tap 1 2 every 0.5",             // no end
        "1 tap 1 2 every 0.5 until",       // no end time
        "1 tap 1 2 each 0.5 until 3",      // not "every"
        "1 tap 1 2 every 0.5 until 3 4",   // a word too many
        "1 tap 1 2 every 0.1 until 3",     // too often
        "1 tap 1 2 every 0.5 until 0.5",   // ends before it starts
        "1 tap 1 2 every 0.5 until 1e9",   // past a day
        "1 tap 1 2 every 0.2 until 86400", // too many
    };
    // A good line stands before each bad one. It shows that the error carries the right line
    // number, that one bad line gives one error, and that the rest of the script survives with no
    // leftover event from the bad line.
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        const TouchScript script = TouchScript::parse(std::string("0 shot ok.png\n") + line + "\n");
        ASSERT_EQ(script.errors.size(), 1u);
        EXPECT_EQ(script.errors[0].rfind("line 2: ", 0), 0u) << script.errors[0];
        ASSERT_EQ(script.events().size(), 1u);
        EXPECT_EQ(script.events()[0].file, "ok.png");
    }
}

// Repeated flags differ: --set adds an entry each time and keeps their order, while --scene
// overwrites. The empty value of --final is accepted, unlike that of --contact.
TEST(RunOptions, FlagsAndTheirValues) {
    RunOptions o;
    std::string error;
    ASSERT_TRUE(RunOptions::parse(
        {"--assets", "pack",      "--writable",    "w",   "--out",   "o",       "--log",      "l.txt",
         "--final",  "",          "--seconds",     "2.5", "--frame", "320x480", "--shot",     "1.25:x.png",
         "--movie",  "not-shown", "--movie-delay", "0.5", "--clock", "1000",    "--language", "en",
         "--seed",   "9",         "--set",         "PrologueKey=true",     "--set",   "NumTouchKey=5",
         "--save",   "NumOfCoins=9000", "--scene", "GameLayer", "--scene", "WorkLayer"},
        &o, &error))
        << error;
    EXPECT_EQ(o.assets, "pack");
    EXPECT_EQ(o.writable, "w");
    EXPECT_EQ(o.out, "o");
    EXPECT_EQ(o.log, "l.txt");
    EXPECT_EQ(o.finalShot, "");
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.frame.width, 320.0f);
    EXPECT_EQ(o.frame.height, 480.0f);
    ASSERT_EQ(o.script.events().size(), 1u);
    // 1.25 and 2.5 are exact in binary, so plain equality holds for them.
    EXPECT_EQ(o.script.events()[0].time, 1.25);
    EXPECT_EQ(o.script.events()[0].file, "x.png");
    EXPECT_EQ(o.movie, host::MovieOutcome::NotShown);
    EXPECT_EQ(o.movieDelay, 0.5);
    EXPECT_EQ(o.clock, 1000);
    EXPECT_EQ(o.japanese, false);
    EXPECT_EQ(o.seed, 9u);
    ASSERT_EQ(o.settings.size(), 2u);
    EXPECT_EQ(o.settings[1].key, "NumTouchKey");
    EXPECT_EQ(o.settings[1].value, "5");
    ASSERT_EQ(o.saveKeys.size(), 1u);
    EXPECT_EQ(o.saveKeys[0].key, "NumOfCoins");
    EXPECT_EQ(o.scene, "WorkLayer") << "the last scene given";

    // An empty command line is valid and leaves each option at its default.
    RunOptions defaults;
    ASSERT_TRUE(RunOptions::parse({}, &defaults, &error));
    EXPECT_EQ(defaults.frame.width, 640.0f);
    EXPECT_EQ(defaults.frame.height, 960.0f);
    EXPECT_EQ(defaults.movie, host::MovieOutcome::Watched);
    EXPECT_FALSE(defaults.clock || defaults.japanese || defaults.seed || defaults.monkey);
    EXPECT_FALSE(defaults.window || defaults.stats);
    EXPECT_EQ(defaults.contact, "");
}

// The monkey's number also becomes the seed and settles the language: 8 gives Japanese, 7 does
// not. The clock gets a fixed value. In the third case each of the three is given by its own flag,
// which wins over what the number 7 would have set.
TEST(RunOptions, AMonkeyFixesWhatItsRunDependsOnUnlessGiven) {
    struct Case {
        std::vector<std::string> args;
        int64_t clock;
        uint32_t seed;
        bool japanese;
    };
    const Case cases[] = {
        {{"--monkey", "8"}, RunOptions::kMonkeyClock, 8, true},
        {{"--monkey", "7"}, RunOptions::kMonkeyClock, 7, false},
        {{"--monkey", "7", "--clock", "1000", "--seed", "3", "--language", "ja"}, 1000, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.size());
        RunOptions o;
        std::string error;
        ASSERT_TRUE(RunOptions::parse(c.args, &o, &error)) << error;
        EXPECT_EQ(o.clock, c.clock);
        EXPECT_EQ(o.seed, c.seed);
        EXPECT_EQ(o.japanese, c.japanese);
    }
    RunOptions o;
    std::string error;
    // Were --stats to take a value, it would swallow --contact and leave contact.png to be read as
    // a flag.
    ASSERT_TRUE(RunOptions::parse({"--stats", "--contact", "contact.png", "--seconds", "3"}, &o, &error)) << error;
    EXPECT_TRUE(o.stats) << "a switch, with no value";
    EXPECT_EQ(o.contact, "contact.png");
    EXPECT_EQ(o.seconds, 3.0);
}

TEST(RunOptions, TheWindowScalesTheFrame) {
    RunOptions o;
    std::string error;
    ASSERT_TRUE(RunOptions::parse({"--window", "--scale", "0.5", "--frame", "641x961", "--clock", "7"}, &o, &error))
        << error;
    EXPECT_TRUE(o.window);
    EXPECT_EQ(o.clock, 7) << "the flags after --window still read";
    // 641 and 961 halved are 320.5 and 480.5; the size goes up to the next whole pixel, where
    // truncation would give 320 and 480.
    EXPECT_EQ(o.frameSize().width, 321.0f);
    EXPECT_EQ(o.frameSize().height, 481.0f);
}

TEST(RunOptions, BadCommandLinesAreRefused) {
    // 4294967296 is 2 to the 32nd, one more than a 32-bit seed can hold. 0x10 is a frame of width
    // 0, not a hexadecimal number. 4096x4096 at scale 2 asks for 8192 on a side. The flags that
    // clash with --window are given both before and after it, so the clash has to be found
    // whatever the order.
    const std::vector<std::vector<std::string>> bad = {
        {"--seconds"},           {"--seconds", "-1"},      {"--seconds", "1e9"},
        {"--frame", "640"},      {"--frame", "0x10"},      {"--frame", "99999x10"},
        {"--shot", "x.png"},     {"--shot", "1:"},         {"--movie", "maybe"},
        {"--movie-delay", "-2"}, {"--clock", "soon"},      {"--language", "fr"},
        {"--seed", "-1"},        {"--seed", "4294967296"}, {"--script", "/no/such/script"},
        {"--fly", "1"},          {"--set", "NoValue"},     {"--save", "=1"},
        {"--scene", "NoSuchLayer"},
        // The window is played by hand, and only the window scales.
        {"--window", "--seconds", "5"}, {"--shot", "1:x.png", "--window"}, {"--window", "--final", "x.png"},
        {"--scale", "0.5"},      {"--window", "--scale", "0"}, {"--window", "--scale", "9"},
        {"--window", "--frame", "4096x4096", "--scale", "2"},
        {"--monkey", "-3"},      {"--monkey"},             {"--contact", ""},
        {"--window", "--stats"}, {"--window", "--monkey", "1"}, {"--contact", "c.png", "--window"},
    };
    for (const auto& args : bad) {
        // The second word is added only if there is one, as --seconds and --monkey also stand
        // alone here.
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        RunOptions o;
        std::string error;
        EXPECT_FALSE(RunOptions::parse(args, &o, &error));
        // A refusal has to come with a text that says why; its wording is left open.
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
