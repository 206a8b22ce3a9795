/*
 * Fetches a data file as a value map and reads numbers from it by indexed key, bringing negative
 * counts, stats and integer numbers up to 0.
 */
#include "rpg/RPGData.h"

#include "core/Util.h"
#include "engine/FileUtils.h"

#include <algorithm>
#include <cstdio>

engine::ValueMap RPGData::read(const std::string& fileName) {
    return engine::FileUtils::getInstance()->getValueMapFromFile(fileName);
}

std::string RPGData::key(const char* prefix, int index) {
    char digits[16];
    // Index 7 gives "007"; 16 bytes hold any int with its sign.
    std::snprintf(digits, sizeof digits, "%03d", index);
    return prefix + std::string(digits);
}

int RPGData::count(const engine::ValueMap& data) {
    // The last index allowed is 999, the highest that fits three digits.
    return std::clamp(data["maxCount"].asInt(), 0, kMaxEntries);
}

int RPGData::integer(const engine::ValueMap& data, const std::string& key) {
    return data[key].asInt();
}

uint32_t RPGData::stat(const engine::ValueMap& data, const std::string& key) {
    return static_cast<uint32_t>(std::max(0, data[key].asInt()));
}

uint64_t RPGData::number(const engine::ValueMap& data, const std::string& key) {
    const engine::Value& value = data[key];
    if (value.getType() == engine::Value::Type::STRING) {
        return Util::sharedUtil()->getNumberFromString(value.asString());
    }
    // Raised to 0 before the cast, which would turn -1 into the largest 64-bit number.
    return static_cast<uint64_t>(std::max<int64_t>(0, value.asInt64()));
}
