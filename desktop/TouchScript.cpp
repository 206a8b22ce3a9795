/*
 * Turns script text into a list of touch, lifecycle, screenshot and clock events sorted by time.
 * Each line is split by small helpers that take words from its stream and say whether they fit;
 * taps, drags and rubs are then expanded into single touch events under a finger id of their own.
 * All events go in through add(), which keeps the order, so script lines may stand in any order. A
 * refused line leaves a message in errors and adds no event, and reading goes on with the next.
 */
#include "TouchScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace desktop {

namespace {

bool number(std::istringstream& in, double* out) {
    std::string word;
    if (!(in >> word)) {
        return false;
    }
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // The word must be a number to its last character, so "1.5x" is refused; strtod also accepts
    // "inf" and "nan", which the second test turns away.
    if (*end != '\0' || !std::isfinite(v)) {
        return false;
    }
    *out = v;
    return true;
}

bool point(std::istringstream& in, engine::Vec2* out) {
    double x = 0.0;
    double y = 0.0;
    if (!number(in, &x) || !number(in, &y)) {
        return false;
    }
    *out = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    return true;
}

// "+N" or "-N" whole seconds, within the largest jump.
bool clockJump(const std::string& word, int64_t* out) {
    // The sign is required: "+7200" passes and "7200" does not. Eleven characters leave room for
    // ten digits, which fit in 64 bits, so stoll cannot overflow before the range is tested.
    if (word.size() < 2 || (word[0] != '+' && word[0] != '-') ||
        word.find_first_not_of("0123456789", 1) != std::string::npos || word.size() > 11) {
        return false;
    }
    const int64_t v = std::stoll(word);
    if (v < -TouchScript::kMaxClockJump || v > TouchScript::kMaxClockJump) {
        return false;
    }
    *out = v;
    return true;
}

// Consumes a word if there is one, so it has to be the last question asked of a line.
bool atEnd(std::istringstream& in) {
    std::string rest;
    return !(in >> rest);
}

// Numbers to the end of the line: pairs of coordinates, two points at least, then a length.
bool pathAndLength(std::istringstream& in, std::vector<engine::Vec2>* path, double* length) {
    std::vector<double> numbers;
    double v = 0.0;
    while (number(in, &v)) {
        numbers.push_back(v);
    }
    // Two points and a length make five numbers, and each further point adds two, so the count has
    // to be odd: seven numbers are three points and a length.
    if (!atEnd(in) || numbers.size() < 5 || numbers.size() % 2 == 0) {
        return false;
    }
    *length = numbers.back();
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        path->emplace_back(static_cast<float>(numbers[i]), static_cast<float>(numbers[i + 1]));
    }
    return true;
}

bool validLength(double length) {
    return length > 0.0 && length <= TouchScript::kMaxTime;
}

// The point at `distance` along the path.
engine::Vec2 along(const std::vector<engine::Vec2>& path, double distance) {
    for (size_t i = 1; i < path.size(); ++i) {
        const double segment = path[i - 1].distance(path[i]);
        // Skipping segments of no length avoids a division by zero. On the path (100,380),
        // (220,380), (100,380) a distance of 150 uses up the first 120 and goes a quarter into the
        // second segment, to (190,380).
        if (distance <= segment && segment > 0.0) {
            const float f = static_cast<float>(distance / segment);
            return path[i - 1] + (path[i] - path[i - 1]) * f;
        }
        distance -= segment;
    }
    return path.back();
}

} // namespace

TouchScript TouchScript::parse(const std::string& text) {
    TouchScript script;
    std::istringstream lines(text);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        // Without a '#' this is npos, and substr then takes the whole line.
        const size_t hash = line.find('#');
        std::istringstream in(line.substr(0, hash));
        std::string action;
        double time = 0.0;
        // Only records the message; each caller has to leave the line itself. Blank and comment
        // lines count in n too, so the number matches the script.
        auto fail = [&](const std::string& why) {
            script.errors.push_back("line " + std::to_string(n) + ": " + why);
        };
        if (line.substr(0, hash).find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        if (!number(in, &time)) {
            fail("no time");
            continue;
        }
        if (time < 0.0 || time > kMaxTime) {
            fail("time out of range");
            continue;
        }
        if (!(in >> action)) {
            fail("no action");
            continue;
        }
        engine::Vec2 from;
        engine::Vec2 to;
        double length = 0.0;
        std::vector<engine::Vec2> path;
        // A tap whose point does not read falls through to the last branch and is reported there.
        if (action == "tap" && point(in, &from)) {
            double every = 0.0;
            double until = time;
            std::string word;
            if (in >> word) {
                std::string untilWord;
                if (word != "every" || !number(in, &every) || !(in >> untilWord) || untilWord != "until" ||
                    !number(in, &until) || !atEnd(in)) {
                    fail("a repeated tap reads \"tap X Y every S until T\"");
                    continue;
                }
                // The first test also catches zero and negative intervals, and so has to stand
                // before the division.
                if (every < kMinRepeat || until < time || until > kMaxTime || (until - time) / every > kMaxRepeats) {
                    fail("a tap repeats at most five times a second, 10000 times, until a time not before it");
                    continue;
                }
            }
            // The small addition keeps a last tap that rounding would lose: 0.6 / 0.2 comes out
            // just below 3, and floor alone would give 2. A single tap has no interval, gets 0
            // repeats and still passes through the loop once.
            const long repeats = every > 0.0 ? std::lround(std::floor((until - time) / every + 1e-9)) : 0;
            for (long i = 0; i <= repeats; ++i) {
                const double at = time + static_cast<double>(i) * every;
                const int finger = script.nextFinger_++;
                script.addTouch(at, ScriptEvent::Type::TouchBegan, from, finger);
                script.addTouch(at + kTapLength, ScriptEvent::Type::TouchEnded, from, finger);
            }
        } else if (action == "drag" && point(in, &from) && point(in, &to) && number(in, &length) &&
                   atEnd(in) && validLength(length)) {
            script.addPath(time, {from, to}, length);
        } else if (action == "rub" && pathAndLength(in, &path, &length) && validLength(length)) {
            script.addPath(time, path, length);
        } else if (action == "background" && atEnd(in)) {
            script.add({time, ScriptEvent::Type::Background, {}, 0, {}});
        } else if (action == "foreground" && atEnd(in)) {
            script.add({time, ScriptEvent::Type::Foreground, {}, 0, {}});
        } else if (action == "clock") {
            std::string jump;
            int64_t seconds = 0;
            if (!(in >> jump) || !atEnd(in) || !clockJump(jump, &seconds)) {
                fail("a clock jump reads \"clock +SECONDS\" or \"clock -SECONDS\", at most ten years");
                continue;
            }
            script.addClockJump(time, seconds);
        } else if (action == "shot") {
            std::string file;
            if (!(in >> file) || !atEnd(in)) {
                fail("shot wants one file name");
                continue;
            }
            script.addShot(time, file);
        } else {
            fail("cannot read \"" + action + "\"");
        }
    }
    return script;
}

TouchScript TouchScript::read(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        TouchScript script;
        script.errors.push_back("cannot read " + path);
        return script;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

void TouchScript::addShot(double time, const std::string& file) {
    add({time, ScriptEvent::Type::Shot, {}, 0, file});
}

void TouchScript::addClockJump(double time, int64_t seconds) {
    ScriptEvent event;
    event.time = time;
    event.type = ScriptEvent::Type::Clock;
    event.seconds = seconds;
    add(std::move(event));
}

void TouchScript::add(ScriptEvent event) {
    // Stable: after every event of the same or an earlier time.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](double t, const ScriptEvent& e) { return t < e.time; });
    // Insertion can move the stored events, so references taken from events() do not survive a
    // later add.
    events_.insert(at, std::move(event));
}

void TouchScript::addTouch(double time, ScriptEvent::Type type, const engine::Vec2& point, int finger) {
    add({time, type, point, finger, {}});
}

void TouchScript::addPath(double time, const std::vector<engine::Vec2>& path, double length) {
    const int finger = nextFinger_++;
    addTouch(time, ScriptEvent::Type::TouchBegan, path.front(), finger);
    double total = 0.0;
    for (size_t i = 1; i < path.size(); ++i) {
        total += path[i - 1].distance(path[i]);
    }
    // Rounds up to whole frames, with at least one move: 0.5 s gives 30 moves, 0.001 s gives 1.
    // The small subtraction stops rounding noise from adding a frame.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kFrame - 1e-9)));
    for (int i = 1; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        // The last move takes the end point itself, so that rounding cannot leave the finger short
        // of it.
        const engine::Vec2 at = i == steps ? path.back() : along(path, total * f);
        addTouch(time + length * f, ScriptEvent::Type::TouchMoved, at, finger);
    }
    // Has the same time as the last move, and follows it only because it is added later.
    addTouch(time + length, ScriptEvent::Type::TouchEnded, path.back(), finger);
}

} // namespace desktop
