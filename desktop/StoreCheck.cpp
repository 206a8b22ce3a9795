/*
 * Loads two property lists from disk and compares a fixed set of counters in them with the values
 * remembered from earlier checks, reporting the first that fell or vanished. The counter table
 * says which keys to look up in which file, and last_ carries the values from one call to the
 * next. The first successful check therefore only records, as it has nothing to compare with.
 */
#include "StoreCheck.h"

#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/Value.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace desktop {

namespace {

enum class Store { Save, Settings };

// The counters that only grow, by the keys FileController, GameSettings and RPGGameSettings
// keep them under; an indexed key stands for each of its "%03d" keys from 0 to its last index.
struct Counter {
    Store store;
    const char* key;
    int lastIndex; // -1: a single key
    const char* meaning;
};
const Counter kCounters[] = {
    {Store::Save, "maxCoins", -1, "coins earned"},
    {Store::Save, "maxTap", -1, "strokes counted"},
    {Store::Save, "shop", 20, "key item exchanged"},
    {Store::Save, "rpg_stage", 100, "RPG stage cleared"},
    {Store::Settings, "NumOfCatsKey", -1, "dogs caught"},
    {Store::Settings, "ScoreKey", -1, "best catch of a fever"},
    {Store::Settings, "PlayTimeKey", -1, "play time"},
    {Store::Settings, "RPGGameLevelKey", -1, "RPG stages opened"},
};

// "" when the file is there and parses, else why not.
std::string read(const std::string& path, const char* what, engine::ValueMap* out) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        return std::string(what) + " " + path + " is missing";
    }
    const std::vector<uint8_t> text = files->getDataFromFile(path);
    if (!engine::PropertyList::parse(reinterpret_cast<const char*>(text.data()), text.size(), *out)) {
        return std::string(what) + " " + path + " does not parse";
    }
    return std::string();
}

// Counters wider than 32 bits are decimal texts.
double number(const engine::Value& value) {
    return value.getType() == engine::Value::Type::STRING ? std::strtod(value.asString().c_str(), nullptr)
                                                          : value.asDouble();
}

std::string numberText(double v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

} // namespace

std::string StoreCheck::check(const std::string& savePath, const std::string& settingsPath) {
    ++checks_;
    engine::ValueMap save;
    engine::ValueMap settings;
    // Both files are read before either error is looked at, and the save file's error comes first.
    // Returning here leaves last_ as it was, so the next good check compares with the values from
    // before the failure.
    for (const std::string& error : {read(savePath, "the save file", &save), read(settingsPath, "the settings store", &settings)}) {
        if (!error.empty()) {
            return error;
        }
    }
    std::string problem;
    for (const Counter& counter : kCounters) {
        const engine::ValueMap& map = counter.store == Store::Save ? save : settings;
        // A single key runs once with i at -1 and is used as written; "shop" with last index 20
        // runs 21 times, from "shop000" to "shop020".
        for (int i = counter.lastIndex < 0 ? -1 : 0; i <= counter.lastIndex; ++i) {
            char key[64];
            std::snprintf(key, sizeof key, i < 0 ? "%s" : "%s%03d", counter.key, i);
            const auto found = map.find(key);
            // Both stores share this map, so a key must not appear in both.
            const auto before = last_.find(key);
            if (found == map.end()) {
                if (before != last_.end() && problem.empty()) {
                    problem = std::string("\"") + key + "\" (" + counter.meaning + ") is gone";
                }
                // The old value stays in last_, so a key that is still absent is reported again
                // next time.
                continue;
            }
            const double now = number(found->second);
            if (before != last_.end() && now < before->second && problem.empty()) {
                problem = std::string("\"") + key + "\" (" + counter.meaning + ") went from " +
                          numberText(before->second) + " to " + numberText(now);
            }
            // Stored after a fall too: a drop from 900 to 500 is reported once, and later checks
            // measure against 500.
            last_[key] = now;
        }
    }
    return problem;
}

} // namespace desktop
