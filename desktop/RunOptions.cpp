/*
 * Turns the command line into the options of a scripted or windowed run. parse() goes through the
 * arguments once, with small converters that accept a value whole or not at all, and stops at the
 * first error. Checks that depend on several flags wait until the end, so flags may come in any
 * order. Only then are the shots added to the script and the gaps of a monkey run filled in. On
 * failure the options may be partly filled, so they are of use only when parse() returns true.
 */
#include "RunOptions.h"

#include "SceneTable.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#ifndef VANTREL_SAMPLE_ASSETS
// Used when the build does not define the path; being relative, it depends on the working
// directory. --assets overrides either.
#define VANTREL_SAMPLE_ASSETS "sample-assets"
#endif

namespace desktop {

namespace {

// Takes the whole text or nothing. A number too large for double becomes infinite and is refused
// with inf and nan, so the range checks in parse() see finite values only.
bool toDouble(const std::string& text, double* out) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(v)) {
        return false;
    }
    *out = v;
    return true;
}

bool toInt64(const std::string& text, int64_t* out) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would make a good number fail.
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0) {
        return false;
    }
    *out = v;
    return true;
}

bool toFrame(const std::string& text, engine::Size* out) {
    // "320x480" gives 320 and 480; "320x480x2" fails because the second half has text left over.
    // The bounds are checked on the integers, before they become floats.
    const size_t x = text.find('x');
    int64_t w = 0;
    int64_t h = 0;
    if (x == std::string::npos || !toInt64(text.substr(0, x), &w) || !toInt64(text.substr(x + 1), &h) ||
        w <= 0 || h <= 0 || w > RunOptions::kMaxFrameSide || h > RunOptions::kMaxFrameSide) {
        return false;
    }
    *out = engine::Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

// The flags that only one of the two ways to run reads.
bool scriptedOnly(const std::string& flag) {
    return flag == "--seconds" || flag == "--script" || flag == "--shot" || flag == "--final" ||
           flag == "--contact" || flag == "--stats" || flag == "--monkey";
}
bool windowOnly(const std::string& flag) {
    return flag == "--scale";
}

// Parsed in 64 bits first, so that -1 or 4294967296 is refused and not wrapped into the 32-bit
// range.
bool toSeed(const std::string& text, uint32_t* out) {
    int64_t whole = 0;
    if (!toInt64(text, &whole) || whole < 0 || whole > 0xffffffffll) {
        return false;
    }
    *out = static_cast<uint32_t>(whole);
    return true;
}

bool toPreset(const std::string& text, RunOptions::Preset* out) {
    // Only the first = splits, so "a=b=c" is key a with value b=c. "a=" gives an empty value, and
    // "=b" fails for want of a key.
    const size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) {
        return false;
    }
    out->key = text.substr(0, eq);
    out->value = text.substr(eq + 1);
    return true;
}

} // namespace

engine::Size RunOptions::frameSize() const {
    if (!window) {
        return frame;
    }
    return engine::Size(std::round(frame.width * static_cast<float>(scale)),
                        std::round(frame.height * static_cast<float>(scale)));
}

const char* RunOptions::usage() {
    return "usage: vantrel_desktop [--assets DIR] [--writable DIR] [--out DIR] [--log FILE] [--final FILE]\n"
           "                      [--seconds S] [--frame WxH] [--script FILE] [--shot T:FILE]...\n"
           "                      [--movie watched|not-shown|silent] [--movie-delay S]\n"
           "                      [--clock EPOCH] [--language ja|en] [--seed N]\n"
           "                      [--set KEY=VALUE]... [--save KEY=VALUE]... [--scene NAME]\n"
           "                      [--contact FILE] [--stats] [--monkey SEED]\n"
           "       vantrel_desktop --window [--scale S]\n"
           "                      [the flags above but --seconds, --script, --shot, --final,\n"
           "                       --contact, --stats and --monkey]\n";
}

bool RunOptions::parse(const std::vector<std::string>& args, RunOptions* options, std::string* error) {
    RunOptions& o = *options;
    o.assets = VANTREL_SAMPLE_ASSETS;
    std::vector<std::pair<double, std::string>> shots;
    std::string scriptedFlag; // the first flag given that only the scripted run reads
    std::string windowFlag;   // and the first that only the window reads
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Help does not end the parsing, so a bad flag elsewhere on the line still makes it fail.
        if (flag == "--help" || flag == "-h") {
            o.help = true;
            continue;
        }
        // Only noted here, since --window may still follow; the first such flag is kept to be
        // named in the error.
        if (scriptedFlag.empty() && scriptedOnly(flag)) {
            scriptedFlag = flag;
        }
        if (flag == "--window") {
            o.window = true;
            continue;
        }
        if (flag == "--stats") {
            o.stats = true;
            continue;
        }
        if (windowFlag.empty() && windowOnly(flag)) {
            windowFlag = flag;
        }
        // The flags without a value have been dealt with above, so anything left needs one. An
        // unknown flag in last place is therefore reported as wanting a value.
        if (i + 1 >= args.size()) {
            *error = flag + " wants a value";
            return false;
        }
        // The next argument is taken as it is, even if it looks like a flag: "--out --window" sets
        // the folder and opens no window.
        const std::string& value = args[++i];
        bool ok = true;
        double number = 0.0;
        int64_t whole = 0;
        if (flag == "--assets") {
            o.assets = value;
        } else if (flag == "--writable") {
            o.writable = value;
        } else if (flag == "--out") {
            o.out = value;
        } else if (flag == "--log") {
            o.log = value;
        } else if (flag == "--final") {
            o.finalShot = value;
        } else if (flag == "--seconds") {
            ok = toDouble(value, &o.seconds) && o.seconds >= 0.0 && o.seconds <= kMaxSeconds;
        } else if (flag == "--frame") {
            ok = toFrame(value, &o.frame);
        } else if (flag == "--scale") {
            ok = toDouble(value, &o.scale) && o.scale >= kMinScale && o.scale <= kMaxScale;
        } else if (flag == "--script") {
            o.script = TouchScript::read(value);
            // Only the first of the script's errors is passed on, after the file name.
            if (!o.script.errors.empty()) {
                *error = value + ": " + o.script.errors.front();
                return false;
            }
        } else if (flag == "--shot") {
            // "1.5:out/a.png" is a shot at 1.5 s. The split is at the first colon, so the file
            // name may hold others, but it may not be empty.
            const size_t colon = value.find(':');
            ok = colon != std::string::npos && colon + 1 < value.size() &&
                 toDouble(value.substr(0, colon), &number) && number >= 0.0;
            if (ok) {
                shots.emplace_back(number, value.substr(colon + 1));
            }
        } else if (flag == "--movie") {
            if (value == "watched") {
                o.movie = host::MovieOutcome::Watched;
            } else if (value == "not-shown") {
                o.movie = host::MovieOutcome::NotShown;
            } else if (value == "silent") {
                o.movie = host::MovieOutcome::Silent;
            } else {
                ok = false;
            }
        } else if (flag == "--movie-delay") {
            ok = toDouble(value, &o.movieDelay) && o.movieDelay >= 0.0;
        } else if (flag == "--clock") {
            ok = toInt64(value, &whole) && whole >= 0;
            o.clock = whole;
        } else if (flag == "--language") {
            ok = value == "ja" || value == "en";
            o.japanese = value == "ja";
        } else if (flag == "--seed") {
            uint32_t seed = 0;
            ok = toSeed(value, &seed);
            o.seed = seed;
        } else if (flag == "--monkey") {
            uint32_t seed = 0;
            ok = toSeed(value, &seed);
            o.monkey = seed;
        } else if (flag == "--contact") {
            ok = !value.empty();
            o.contact = value;
        } else if (flag == "--set" || flag == "--save") {
            RunOptions::Preset preset;
            ok = toPreset(value, &preset);
            (flag == "--set" ? o.settings : o.saveKeys).push_back(preset);
        } else if (flag == "--scene") {
            // A scene name must be in the table, so a misspelt one fails here and not during the
            // run.
            ok = findScene(value) != nullptr;
            o.scene = value;
        } else {
            *error = "unknown flag " + flag;
            return false;
        }
        if (!ok) {
            *error = "bad value for " + flag + ": " + value;
            return false;
        }
    }
    if (o.window && !scriptedFlag.empty()) {
        *error = scriptedFlag + " belongs to the scripted run, not to --window";
        return false;
    }
    if (!o.window && !windowFlag.empty()) {
        *error = windowFlag + " wants --window";
        return false;
    }
    // toFrame() has bounded the sides as given, but scaling can push them past the limit or below
    // one pixel, so the final size is tested again.
    const engine::Size frame = o.frameSize();
    if (frame.width < 1.0f || frame.height < 1.0f || frame.width > kMaxFrameSide ||
        frame.height > kMaxFrameSide) {
        *error = "the scaled frame is out of bounds";
        return false;
    }
    // After the script, which replaces the whole set of actions.
    for (const auto& [time, file] : shots) {
        o.script.addShot(time, file);
    }
    // A monkey's run replays from its seed alone.
    if (o.monkey) {
        // value_or() fills only what no flag has set, so an explicit --clock, --seed or --language
        // still wins. Without --language, seed 8 runs in Japanese and seed 7 in English.
        o.clock = o.clock.value_or(kMonkeyClock);
        o.seed = o.seed.value_or(*o.monkey);
        o.japanese = o.japanese.value_or(*o.monkey % 2 == 0);
    }
    return true;
}

} // namespace desktop
