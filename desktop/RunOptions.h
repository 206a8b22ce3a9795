#pragma once
// The desktop program's settings, from its command line:
//
//   --window            play by hand in a window instead of the scripted run (see DesktopHost.h)
//   --scale S           the window's frame is the frame size times S (default 1; window only)
//   --assets DIR        the package folder (default: the sample asset pack of the build)
//   --writable DIR      where the game keeps its save file and settings (default out/data)
//   --out DIR           screenshots and the log (default out)
//   --log FILE          the run's log, under --out (default run.log)
//   --final FILE        the screenshot after the last frame, under --out (default last.png; "" none)
//   --seconds S         simulated seconds to run (default 10)
//   --frame WxH         the frame size in pixels (default 640x960)
//   --script FILE       the player's actions (see TouchScript.h)
//   --shot T:FILE       one more screenshot at T seconds (repeatable)
//   --movie KIND        how reward movies end: watched, not-shown or silent (default watched)
//   --movie-delay S     seconds before the host reports on a movie (default 3)
//   --clock EPOCH       the wall clock at the start, in seconds (default: the real clock)
//   --language ja|en    the device language (default: the machine's)
//   --seed N            the seed the game draws from the clock (default: from the clock)
//   --set KEY=VALUE     a stored setting over the first-start defaults (repeatable)
//   --save KEY=VALUE    a save-file key (repeatable)
//   --scene NAME        the scene the splash hands over to, by its class (see SceneTable.h);
//                       the last one given counts
//   --contact FILE      every screenshot of the run on one page, under --out (see ContactSheet.h)
//   --stats             per scene, frames and the CPU time of the game's thread, into the log
//                       (see RunStats.h)
//   --monkey SEED       random gestures for the whole run (see Monkey.h), checking the stores
//                       after each return from the background (see StoreCheck.h); unless given,
//                       the clock starts at kMonkeyClock, the game's seed is SEED and the
//                       language Japanese for an even SEED, English for an odd one
//
// Preset values: whole numbers are integers, numbers with a point are reals, true and false
// are booleans, anything else is text ("--set PrologueKey=true --save NumOfCoins=9000").
// --seconds, --script, --shot, --final, --contact, --stats and --monkey belong to the scripted
// run and are refused with --window.

#include "TouchScript.h"

#include "engine/Size.h"
#include "host/HostActivity.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct RunOptions {
    std::string assets;
    std::string writable = "out/data";
    std::string out = "out";
    std::string log = "run.log";
    std::string finalShot = "last.png";
    double seconds = 10.0;
    engine::Size frame{640.0f, 960.0f};
    TouchScript script;
    host::MovieOutcome movie = host::MovieOutcome::Watched;
    double movieDelay = 3.0;
    std::optional<int64_t> clock;
    std::optional<bool> japanese;
    std::optional<uint32_t> seed;
    struct Preset {
        std::string key;
        std::string value;
    };
    std::vector<Preset> settings;
    std::vector<Preset> saveKeys;
    std::string scene;
    std::string contact;
    bool stats = false;
    std::optional<uint32_t> monkey;
    bool window = false;
    double scale = 1.0;
    bool help = false;

    static constexpr double kMaxSeconds = 86400.0;
    static constexpr int kMaxFrameSide = 4096;
    // 2024-03-09 12:00:00 UTC.
    static constexpr int64_t kMonkeyClock = 1709985600;
    static constexpr double kMinScale = 0.1;
    static constexpr double kMaxScale = 4.0;

    // The frame size in pixels of the run: the window's is scaled, the scripted run's is not.
    engine::Size frameSize() const;

    // False with `error` set for an unknown flag, a missing or bad value, or a script that
    // does not read.
    static bool parse(const std::vector<std::string>& args, RunOptions* options, std::string* error);
    static const char* usage();
};

} // namespace desktop
