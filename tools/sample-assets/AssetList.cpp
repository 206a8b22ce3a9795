/*
 * Turns the text of the asset list into AssetSpec records, collecting a message for each line it
 * turns down instead of stopping there. A line is split into tokens that remember whether they
 * were quoted; a numbered sound line is unrolled into one token list for each number, and
 * readAsset reads a token list by its kind. The line readers return an error text that is empty on
 * success. A result joins the list once it repeats no frame or key, either as a new asset or
 * merged into an earlier one of its name.
 */
#include "AssetList.h"

#include "PixelFont.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace sampleassets {

namespace {

// Splits on blanks; a double-quoted part (after '=' or whole) keeps its blanks.
std::vector<std::pair<std::string, bool>> tokens(const std::string& line) {
    // The flag beside a token is true when some part of it was quoted: title="Two words" comes out
    // as the one token title=Two words with the flag set. It tells the quoted text "120" from the
    // number 120 later on.
    std::vector<std::pair<std::string, bool>> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        // A '#' opens a comment where a token would start; inside a token, as in a=b#c, it is an
        // ordinary character.
        if (i >= line.size() || line[i] == '#') {
            break;
        }
        std::string token;
        bool quoted = false;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            if (line[i] == '"') {
                const size_t close = line.find('"', i + 1);
                const size_t end = close == std::string::npos ? line.size() : close;
                token += line.substr(i + 1, end - i - 1);
                quoted = true;
                i = close == std::string::npos ? line.size() : close + 1;
            } else {
                token += line[i++];
            }
        }
        out.emplace_back(token, quoted);
    }
    return out;
}

bool readSize(const std::string& text, int* width, int* height) {
    const size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) {
        return false;
    }
    char* end = nullptr;
    const long w = std::strtol(text.c_str(), &end, 10);
    // The first number must stop exactly at the 'x': in "6a4x10" it stops at the 'a' and the size
    // is refused.
    if (end != text.c_str() + x) {
        return false;
    }
    const long h = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0' || w <= 0 || h <= 0 || w > AssetList::kMaxSide || h > AssetList::kMaxSide) {
        return false;
    }
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

// A length in seconds written "12.5s": positive and at most an hour.
bool readSeconds(const std::string& text, double* seconds) {
    if (text.size() < 2 || text.back() != 's') {
        return false;
    }
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The number must end right before the 's'. The test !(v > 0.0) also turns down NaN, which
    // compares false with everything, and an infinite length fails the upper bound.
    if (end != text.c_str() + text.size() - 1 || !(v > 0.0) || v > AssetList::kMaxSeconds) {
        return false;
    }
    *seconds = v;
    return true;
}

// "WxH" or "WxH:style".
bool readFrame(const std::string& text, FrameSpec* frame) {
    // The text splits at its first colon; without one, substr(0, npos) hands the whole of it to
    // readSize. In "20x28:glyph=5" the style is "glyph=5", seven characters of which the last is
    // the one to draw.
    const size_t colon = text.find(':');
    if (colon != std::string::npos) {
        const std::string style = text.substr(colon + 1);
        if (style == "glow") {
            frame->style = FrameSpec::Style::Glow;
        } else if (style == "ring") {
            frame->style = FrameSpec::Style::Ring;
        } else if (style == "white") {
            frame->style = FrameSpec::Style::White;
        } else if (style == "panel") {
            frame->style = FrameSpec::Style::Panel;
        } else if (style == "slats") {
            frame->style = FrameSpec::Style::Slats;
        } else if (style == "figure") {
            frame->style = FrameSpec::Style::Figure;
        } else if (style.size() == 7 && style.compare(0, 6, "glyph=") == 0 && PixelFont::hasGlyph(style[6])) {
            frame->style = FrameSpec::Style::Glyph;
            frame->glyph = style[6];
        } else {
            return false;
        }
    }
    return readSize(text.substr(0, colon), &frame->width, &frame->height);
}

// The part after '=' of "key=value"; false without '=' or with an empty key.
bool splitPair(const std::string& token, std::string* key, std::string* value) {
    const size_t eq = token.find('=');
    if (eq == std::string::npos || eq == 0) {
        return false;
    }
    *key = token.substr(0, eq);
    *value = token.substr(eq + 1);
    return true;
}

// A whole number of 0 to `max`, all of `text`.
bool readNumber(const std::string& text, int max, int* out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // strtol reads an empty text as 0 with `end` on the terminator, which would pass for a whole
    // number, hence the test for empty. A number too large for long comes back as LONG_MAX and
    // fails against `max`.
    if (text.empty() || *end != '\0' || v < 0 || v > max) {
        return false;
    }
    *out = static_cast<int>(v);
    return true;
}

// "1-5,600-603,7": ranges and single numbers, each range rising.
bool readRanges(const std::string& text, std::vector<ScriptSpec::Range>* ranges) {
    ranges->clear();
    size_t from = 0;
    // The bound is <= so that an empty last part is still read and refused: for "5," the second
    // turn starts at 2, the text's size, and finds no number. After the last part `from` is size +
    // 1.
    while (from <= text.size()) {
        const size_t comma = std::min(text.find(',', from), text.size());
        const std::string part = text.substr(from, comma - from);
        const size_t dash = part.find('-');
        ScriptSpec::Range range{};
        // Without a dash the whole part is read, and "7" becomes 7 to 7. A leading dash leaves
        // nothing before it, so negative numbers are refused.
        if (!readNumber(part.substr(0, dash), AssetList::kMaxScriptNumber, &range.first)) {
            return false;
        }
        range.last = range.first;
        if (dash != std::string::npos &&
            (!readNumber(part.substr(dash + 1), AssetList::kMaxScriptNumber, &range.last) ||
             range.last < range.first)) {
            return false;
        }
        ranges->push_back(range);
        from = comma + 1;
    }
    return !ranges->empty();
}

// Options may stand in any order, and one given again replaces what it set before. Needs t[1], the
// name, which readAsset checks before calling; it is also the title until `title=` overrides it.
std::string readScript(const std::vector<std::pair<std::string, bool>>& t, ScriptSpec* script) {
    script->title = t[1].first;
    for (size_t i = 2; i < t.size(); ++i) {
        std::string key;
        std::string value;
        if (t[i].first == "notitle" && !t[i].second) {
            script->titleCard = false;
            continue;
        }
        if (!splitPair(t[i].first, &key, &value)) {
            return "bad script option: " + t[i].first;
        }
        bool ok = true;
        if (key == "lines") {
            ok = readRanges(value, &script->lines);
        } else if (key == "voices") {
            ok = readRanges(value, &script->voices);
        } else if (key == "speakers") {
            // Speaker codes borrow the range reader, but each must be a single number: 1,2,3,0
            // passes and 1-3 is turned down.
            std::vector<ScriptSpec::Range> codes;
            ok = readRanges(value, &codes);
            script->speakers.clear();
            for (const ScriptSpec::Range& r : codes) {
                ok = ok && r.first == r.last;
                script->speakers.push_back(r.first);
            }
        } else if (key == "title") {
            script->title = value;
        } else if (key == "break") {
            ok = value.size() == 1;
            script->lineBreak = ok ? value[0] : '/';
        } else {
            return "unknown script option: " + key;
        }
        if (!ok) {
            return "bad script option: " + t[i].first;
        }
    }
    if (script->lines.empty()) {
        return "script without lines";
    }
    return std::string();
}

// Returns an error text, empty on success. `t` must hold at least the kind. A failure can leave
// `spec` half filled, so the caller drops it then.
std::string readAsset(const std::vector<std::pair<std::string, bool>>& t, AssetSpec* spec) {
    const std::string& kind = t[0].first;
    if (t.size() < 2) {
        return "no name";
    }
    spec->name = t[1].first;
    // AssetPack::make joins names to its output folder, where a leading '/' would replace the
    // folder and ".." could climb out of it. The test refuses ".." anywhere, even in a name like
    // a..b.png.
    if (spec->name.find("..") != std::string::npos || spec->name[0] == '/') {
        return "name leaves the pack: " + spec->name;
    }
    if (kind == "image") {
        spec->kind = AssetSpec::Kind::Image;
        if (t.size() != 3 || !readSize(t[2].first, &spec->width, &spec->height)) {
            return "image wants one size WxH";
        }
    } else if (kind == "sheet") {
        spec->kind = AssetSpec::Kind::Sheet;
        for (size_t i = 2; i < t.size(); ++i) {
            FrameSpec frame;
            std::string size;
            if (!splitPair(t[i].first, &frame.name, &size) || !readFrame(size, &frame)) {
                return "bad frame: " + t[i].first;
            }
            spec->frames.push_back(frame);
        }
        if (spec->frames.empty()) {
            return "sheet without frames";
        }
    } else if (kind == "font") {
        spec->kind = AssetSpec::Kind::Font;
        if (t.size() > 3) {
            return "font wants at most a scale";
        }
        if (t.size() == 3) {
            // atoi gives 0 for text that is no number, which the range test then refuses.
            spec->scale = std::atoi(t[2].first.c_str());
            if (spec->scale < 1 || spec->scale > 8) {
                return "font scale is 1 to 8";
            }
        }
    } else if (kind == "data") {
        spec->kind = AssetSpec::Kind::Data;
        for (size_t i = 2; i < t.size(); ++i) {
            AssetSpec::Entry entry;
            if (!splitPair(t[i].first, &entry.key, &entry.value)) {
                return "bad value: " + t[i].first;
            }
            // AssetPack leaves a quoted value as text: flag="true" stays a string, while flag=true
            // becomes a boolean.
            entry.quoted = t[i].second;
            spec->values.push_back(entry);
        }
    } else if (kind == "script") {
        spec->kind = AssetSpec::Kind::Script;
        return readScript(t, &spec->script);
    } else if (kind == "sound") {
        spec->kind = AssetSpec::Kind::Sound;
        if (t.size() != 3 || !readSeconds(t[2].first, &spec->seconds)) {
            return "sound wants one length in seconds, as 90s";
        }
    } else {
        return "unknown kind: " + kind;
    }
    return std::string();
}

// A later line for a sheet or data file adds its frames or keys to the first line's asset;
// `into` is left unchanged when the line repeats a frame or a key it holds.
std::string extend(AssetSpec* into, AssetSpec&& more) {
    // The new items go behind the old ones without being compared here. The caller runs repeated()
    // on the result, which is why it passes a copy of the listed asset.
    if (more.kind != into->kind || (more.kind != AssetSpec::Kind::Sheet && more.kind != AssetSpec::Kind::Data)) {
        return "listed twice: " + more.name;
    }
    if (more.kind == AssetSpec::Kind::Sheet) {
        into->frames.insert(into->frames.end(), more.frames.begin(), more.frames.end());
    } else {
        into->values.insert(into->values.end(), more.values.begin(), more.values.end());
    }
    return std::string();
}

// The first frame name or data key that stands twice in `spec`; empty when none does.
std::string repeated(const AssetSpec& spec) {
    std::set<std::string> seen;
    for (const FrameSpec& frame : spec.frames) {
        if (!seen.insert(frame.name).second) {
            return "frame listed twice: " + frame.name;
        }
    }
    for (const AssetSpec::Entry& entry : spec.values) {
        if (!seen.insert(entry.key).second) {
            return "key listed twice: " + entry.key;
        }
    }
    return std::string();
}

// "sound vod_%03d.mp3 6-18,604-619 2.5s": one sound line for each number, in order; false
// (`lines` untouched) for any other line. A range that does not read is `error`.
using Tokens = std::vector<std::pair<std::string, bool>>;
bool numberedSounds(const Tokens& t, std::vector<Tokens>* lines, std::string* error) {
    const size_t at = t.size() == 4 ? t[1].first.find("%03d") : std::string::npos;
    if (t[0].first != "sound" || at == std::string::npos) {
        return false;
    }
    std::vector<ScriptSpec::Range> numbers;
    if (!readRanges(t[2].first, &numbers)) {
        *error = "bad numbers: " + t[2].first;
        // True although nothing was made: the line was a numbered one, so the caller reports
        // `error` and does not try it as an ordinary asset.
        return true;
    }
    for (const ScriptSpec::Range& r : numbers) {
        for (int n = r.first; n <= r.last; ++n) {
            char digits[8];
            // readRanges caps numbers at 999, so three digits are enough and fit the buffer. They
            // replace the four characters of %03d: number 6 turns vod_%03d.mp3 into vod_006.mp3.
            std::snprintf(digits, sizeof digits, "%03d", n);
            std::string name = t[1].first;
            name.replace(at, 4, digits);
            lines->push_back({t[0], {name, false}, t[3]});
        }
    }
    return true;
}

} // namespace

// Blank and comment lines are counted too, so that the numbers in the messages match the text.
AssetList AssetList::parse(const std::string& text) {
    AssetList list;
    std::istringstream in(text);
    std::string line;
    std::map<std::string, size_t> byName;
    auto add = [&](const Tokens& t, int number) {
        AssetSpec spec;
        spec.line = number;
        std::string error = readAsset(t, &spec);
        if (error.empty()) {
            error = repeated(spec);
        }
        // Merging works on a copy that goes back when nothing repeats, so a refused line adds none
        // of its frames or keys. The map holds indices because pointers would dangle when the
        // vector grows. A merged asset keeps the `line` of its first mention.
        const auto earlier = error.empty() ? byName.find(spec.name) : byName.end();
        if (earlier != byName.end()) {
            AssetSpec merged = list.assets[earlier->second];
            error = extend(&merged, std::move(spec));
            if (error.empty()) {
                error = repeated(merged);
            }
            if (error.empty()) {
                list.assets[earlier->second] = std::move(merged);
            }
        } else if (error.empty()) {
            byName.emplace(spec.name, list.assets.size());
            list.assets.push_back(std::move(spec));
        }
        if (!error.empty()) {
            list.errors.push_back("line " + std::to_string(number) + ": " + error);
        }
    };
    for (int number = 1; std::getline(in, line); ++number) {
        const auto t = tokens(line);
        if (t.empty()) {
            continue;
        }
        std::vector<Tokens> sounds;
        std::string error;
        if (!numberedSounds(t, &sounds, &error)) {
            add(t, number);
        } else if (!error.empty()) {
            list.errors.push_back("line " + std::to_string(number) + ": " + error);
        }
        // Each numbered sound passes the same checks as a written one: in 6-8,7 the second 7 is
        // reported as listed twice, while 6, 7 and 8 stay. `sounds` is empty for an ordinary line
        // and for bad numbers.
        for (const Tokens& sound : sounds) {
            add(sound, number);
        }
    }
    return list;
}

AssetList AssetList::read(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        AssetList list;
        list.errors.push_back("cannot read " + path);
        return list;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

} // namespace sampleassets
