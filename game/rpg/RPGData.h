#pragma once
// Reading the RPG mode's package data files ("charactor_param%03d.plist", "monster_param.plist",
// "rpg_shop_item.plist"). Their keys carry a three-digit index ("atk%03d"), "maxCount" is a
// count of entries, and a number that may pass 32 bits reads the same whether the file stores
// it as an integer or as a decimal text. A missing file or key reads as 0 / "".

#include "engine/Value.h"

#include <cstdint>
#include <string>

class RPGData {
public:
    static engine::ValueMap read(const std::string& fileName);

    // "prefix%03d" of index.
    static std::string key(const char* prefix, int index);
    // Entries a file can index with its three-digit keys.
    static constexpr int kMaxEntries = 1000;
    // "maxCount", kept within 0..kMaxEntries.
    static int count(const engine::ValueMap& data);
    // An integer as stored.
    static int integer(const engine::ValueMap& data, const std::string& key);
    // A stat: an integer, below 0 read as 0.
    static uint32_t stat(const engine::ValueMap& data, const std::string& key);
    // An unsigned 64-bit number from a decimal text (Util::getNumberFromString) or an integer
    // (below 0 read as 0).
    static uint64_t number(const engine::ValueMap& data, const std::string& key);

private:
    RPGData() = delete;
};
