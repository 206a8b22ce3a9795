/*
 * Reads and writes the save as a flat map whose keys are plain names or a prefix with a
 * three-digit index. Value getters load and parse the file through a temporary SaveFile; setters
 * load it, change some entries and write the whole map back. Setters must therefore not overlap,
 * or the later write restores old values of the earlier one. To change many values, prefer the
 * list and member calls, which need one load and one write.
 */
#include "core/FileController.h"

#include "core/Util.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/Value.h"
#include "system/System.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kListLast = 20;     // shop, want, cat, exp, love: indices 0-20
constexpr int kWordLast = 70;     // word: 0-70
constexpr int kRPGListLast = 100; // rpg_stage, rpg_monster, rpg_item: 0-100
constexpr int kMembers = 3;

// Indexed by RPGStat, so the order must match the enum. A new stat needs its prefix at the same
// position, or its entry stays null and later stats use the wrong keys.
const char* const kStatPrefix[FileController::RPGStatCount] = {
    "rpg_level", "rpg_atk", "rpg_def", "rpg_spd", "rpg_luck", "rpg_hp", "rpg_maxhp", "rpg_skill", "rpg_exp"};

// Pads to three digits: ("shop", 7) gives shop007 and ("rpg_item", 100) gives rpg_item100. The
// padding is part of the stored key, so changing it would lose touch with existing saves.
std::string key(const char* prefix, int n) {
    char text[48];
    std::snprintf(text, sizeof text, "%s%03d", prefix, n);
    return text;
}

// On POSIX systems the rename replaces a file kept earlier under the same name, so just the latest
// one remains.
void keepAside(const std::string& path) {
    const std::string bad = path + FileController::kBadSuffix;
    std::rename(path.c_str(), bad.c_str());
    sys::logWrite(sys::LogWarn, "save", (path + " did not parse; kept as " + bad).c_str());
}

// The file as one read gives it, and whether it existed without parsing.
struct SaveFile {
    engine::ValueMap map;
    bool unreadable = false;

    // A missing file is not unreadable: the map stays empty, getters see null values, and the
    // first setter creates a file holding only its own keys.
    SaveFile() {
        const std::string path = FileController::getFilePath();
        auto* files = engine::FileUtils::getInstance();
        if (!files->isFileExist(path))
            return;
        const std::string text = files->getStringFromFile(path);
        unreadable = !engine::PropertyList::parse(text.data(), text.size(), map);
    }

    // Missing keys read as the null value without being inserted.
    const engine::Value& operator[](const std::string& k) const { return map[k]; }
    int getInt(const std::string& k) const { return (*this)[k].asInt(); }
    // Goes through text because asInt has too few bits for the large counters. Values that
    // createStageFile stored as integers take the same path.
    uint64_t getU64(const std::string& k) const {
        return Util::sharedUtil()->getNumberFromString((*this)[k].asString());
    }
    // The last index is included, so 20 gives 21 entries, and an entry's position is its key's
    // index. Missing keys still take their place, which keeps the later ones aligned.
    std::vector<int> getList(const char* prefix, int last) const {
        std::vector<int> list;
        list.reserve(static_cast<size_t>(last) + 1);
        for (int i = 0; i <= last; ++i)
            list.push_back(getInt(key(prefix, i)));
        return list;
    }

    // Replaces the file with the whole map; a file that did not parse is kept aside first.
    void write() {
        const std::string path = FileController::getFilePath();
        // The rename has to come before the write, which would otherwise replace the bytes to be
        // kept. Clearing the flag stops a second write on this object from moving the new file
        // aside.
        if (unreadable) {
            keepAside(path);
            unreadable = false;
        }
        engine::FileUtils::getInstance()->writeToFile(map, path);
    }
};

// HP, maximum HP and experience keep 64 bits; the other stats their low 32 bits, signed.
engine::Value statText(int stat, uint64_t v) {
    const bool wide =
        stat == FileController::RPGHp || stat == FileController::RPGMaxHp || stat == FileController::RPGExp;
    return engine::Value(wide ? std::to_string(v)
                              : std::to_string(static_cast<int32_t>(static_cast<uint32_t>(v))));
}

int readInt(const char* prefix, int n) {
    return SaveFile().getInt(key(prefix, n));
}

// Loads the whole file first because write() replaces all of it: a map with just this key would
// drop the rest of the save.
void writeValue(const std::string& k, engine::Value v) {
    SaveFile file;
    file.map[k] = std::move(v);
    file.write();
}

uint64_t readU64(const char* k) {
    return SaveFile().getU64(k);
}
// Stored as decimal text, so that counters beyond the range of an int survive.
void writeU64(const char* k, uint64_t v) {
    writeValue(k, engine::Value(std::to_string(v)));
}

// The list's entries from index 0 in one rewrite; keys past its end stay as they are.
void writeList(const char* prefix, const std::vector<int>& list) {
    // An empty list changes no key but still rewrites the file.
    SaveFile file;
    for (size_t i = 0; i < list.size(); ++i)
        file.map[key(prefix, static_cast<int>(i))] = engine::Value(list[i]);
    file.write();
}

// A stat of the packaged parameter file; an integer or a decimal text both read.
int paramStat(const engine::ValueMap& params, const char* k) {
    const engine::Value& v = params[k];
    if (v.getType() == engine::Value::Type::STRING)
        return static_cast<int>(static_cast<uint32_t>(Util::sharedUtil()->getNumberFromString(v.asString())));
    return v.asInt();
}

} // namespace

bool FileController::isFileExist() {
    return engine::FileUtils::getInstance()->isFileExist(getFilePath());
}

std::string FileController::getFilePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + kFileName;
}

// Call this before createStageFile, which overwrites the save without looking at it. A missing
// file gives false, as does one that parses.
bool FileController::setAsideUnreadableFile() {
    if (!SaveFile().unreadable)
        return false;
    keepAside(getFilePath());
    return true;
}

// Starts from an empty map, not from the old file, so all earlier progress goes, including the
// coins and cat entries that setNewGame keeps.
void FileController::createStageFile() {
    engine::ValueMap map;
    for (int i = 0; i <= kListLast; ++i)
        for (const char* prefix : {"shop", "exp", "cat", "want", "love"})
            map[key(prefix, i)] = engine::Value(0);
    for (int m = 0; m < kMembers; ++m) {
        // Reads charactor_param000.plist to charactor_param002.plist, one for each member, and
        // takes the entries with index 000 as starting stats.
        const engine::ValueMap params =
            engine::FileUtils::getInstance()->getValueMapFromFile(key("charactor_param", m) + ".plist");
        // One value fills both current and maximum HP, so a member starts at full health.
        const int hp = paramStat(params, "hp000");
        map[key("rpg_level", m)] = engine::Value(1);
        map[key("rpg_hp", m)] = engine::Value(hp);
        map[key("rpg_maxhp", m)] = engine::Value(hp);
        map[key("rpg_skill", m)] = engine::Value(0);
        map[key("rpg_atk", m)] = engine::Value(paramStat(params, "atk000"));
        map[key("rpg_def", m)] = engine::Value(paramStat(params, "def000"));
        map[key("rpg_spd", m)] = engine::Value(paramStat(params, "spd000"));
        map[key("rpg_luck", m)] = engine::Value(paramStat(params, "luck000"));
        map[key("rpg_exp", m)] = engine::Value(0);
    }
    for (int i = 0; i <= kRPGListLast; ++i)
        for (const char* prefix : {"rpg_stage", "rpg_monster", "rpg_item"})
            map[key(prefix, i)] = engine::Value(0);
    for (int i = 0; i <= kWordLast; ++i)
        map[key("word", i)] = engine::Value(0);
    map["rpg_coins"] = engine::Value(1000);
    // The coins and maxCoins start equal, so the maximum is not below the amount held at the
    // start.
    map["NumOfCoins"] = engine::Value(500);
    map["maxTap"] = engine::Value(0);
    map["maxCoins"] = engine::Value(500);
    map["previousTime"] = engine::Value(0);
    map["numOfNewGame"] = engine::Value(0);
    engine::FileUtils::getInstance()->writeToFile(map, getFilePath());
}

// The accessors for one value do not check the index. setShop(21, v) stores shop021, which
// getShop(21) reads back but getCompShopList leaves out, as it ends at 20.
int FileController::getShop(int n) {
    return readInt("shop", n);
}
void FileController::setShop(int n, int v) {
    writeValue(key("shop", n), engine::Value(v));
}
int FileController::getWant(int n) {
    return readInt("want", n);
}
void FileController::setWant(int n, int v) {
    writeValue(key("want", n), engine::Value(v));
}
int FileController::getWord(int n) {
    return readInt("word", n);
}
void FileController::setWord(int n, int v) {
    writeValue(key("word", n), engine::Value(v));
}
int FileController::getCat(int n) {
    return readInt("cat", n);
}
void FileController::setCat(int n, int v) {
    writeValue(key("cat", n), engine::Value(v));
}
int FileController::getLove(int n) {
    return readInt("love", n);
}
void FileController::setLove(int n, int v) {
    writeValue(key("love", n), engine::Value(v));
}
// The one list kept as doubles. A new game stores integer zeros here, which asDouble reads as
// well.
double FileController::getExp(int n) {
    return SaveFile()[key("exp", n)].asDouble();
}
void FileController::setExp(int n, double v) {
    writeValue(key("exp", n), engine::Value(v));
}

// The list getters parse the file once for all entries, where a loop over the single getters would
// parse it once for each.
std::vector<int> FileController::getCompShopList() {
    return SaveFile().getList("shop", kListLast);
}
std::vector<int> FileController::getCompWantList() {
    return SaveFile().getList("want", kListLast);
}
std::vector<int> FileController::getCompCatList() {
    return SaveFile().getList("cat", kListLast);
}
std::vector<int> FileController::getCompWordList() {
    return SaveFile().getList("word", kWordLast);
}
std::vector<int> FileController::getRPGStageList() {
    return SaveFile().getList("rpg_stage", kRPGListLast);
}
std::vector<int> FileController::getRPGItemList() {
    return SaveFile().getList("rpg_item", kRPGListLast);
}

// A shorter list leaves the later entries as they were; to clear them, pass zeros for them.
void FileController::setCompCatList(const std::vector<int>& list) {
    writeList("cat", list);
}

void FileController::setRPGItemList(const std::vector<int>& list) {
    writeList("rpg_item", list);
}

// Sets all stages from 0 up to and including n to the same value: (3, 2) writes "2" to
// rpg_stage000 to rpg_stage003 and leaves 004 onwards alone. A negative n changes no stage.
void FileController::setRPGStageLevel(int n, int v) {
    SaveFile file;
    // Stage keys past the list are never read; the bound keeps a wild level from running away.
    const int last = std::min(n, kRPGListLast);
    for (int i = 0; i <= last; ++i)
        file.map[key("rpg_stage", i)] = engine::Value(std::to_string(v));
    file.write();
}

int FileController::getRPGStage(int n) {
    return readInt("rpg_stage", n);
}
void FileController::setRPGStage(int n, int v) {
    writeValue(key("rpg_stage", n), engine::Value(std::to_string(v)));
}
int FileController::getRPGMonster(int n) {
    return readInt("rpg_monster", n);
}
void FileController::setRPGMonster(int n, int v) {
    writeValue(key("rpg_monster", n), engine::Value(std::to_string(v)));
}
int FileController::getRPGItem(int n) {
    return readInt("rpg_item", n);
}
// Items are stored as integers, stages and monsters as text. The getters use asInt for both, so
// the stored form matters only to code that looks at the value's type.
void FileController::setRPGItem(int n, int v) {
    writeValue(key("rpg_item", n), engine::Value(v));
}

uint64_t FileController::getNumOfCoins() {
    return readU64("NumOfCoins");
}
void FileController::setNumOfCoins(uint64_t v) {
    writeU64("NumOfCoins", v);
}
uint64_t FileController::getMaxCoins() {
    return readU64("maxCoins");
}
// Independent of setNumOfCoins, which does not raise this maximum; a caller that wants both
// changed sets both.
void FileController::setMaxCoins(uint64_t v) {
    writeU64("maxCoins", v);
}
uint64_t FileController::getMaxTapCoin() {
    return readU64("maxTap");
}
void FileController::setMaxTapCoin(uint64_t v) {
    writeU64("maxTap", v);
}
uint64_t FileController::getPreviousTime() {
    return readU64("previousTime");
}
void FileController::setPreviousTime(uint64_t v) {
    writeU64("previousTime", v);
}
uint64_t FileController::getRPGCoins() {
    return readU64("rpg_coins");
}
void FileController::setRPGCoins(uint64_t v) {
    writeU64("rpg_coins", v);
}
int FileController::getNumOfNewGame() {
    return SaveFile().getInt("numOfNewGame");
}
void FileController::setNumOfNewGame(int v) {
    writeValue("numOfNewGame", engine::Value(v));
}

// The check protects the prefix table, and RPGStatCount itself is refused because it is the
// table's length. The member is not checked: an unknown one just names a missing key.
uint64_t FileController::getRPGParam(int member, RPGStat stat) {
    if (stat < 0 || stat >= RPGStatCount)
        return 0;
    return SaveFile().getU64(key(kStatPrefix[stat], member));
}

// A stat out of range returns before the file is loaded, so nothing is rewritten.
void FileController::setRPGParam(int member, RPGStat stat, uint64_t v) {
    if (stat < 0 || stat >= RPGStatCount)
        return;
    writeValue(key(kStatPrefix[stat], member), statText(stat, v));
}

// Position s in the list is stat s: two values write level and attack and leave the other seven.
// Entries past the ninth are ignored.
void FileController::writeRPGParams(int member, const std::vector<uint64_t>& values) {
    SaveFile file;
    const size_t count = std::min(values.size(), static_cast<size_t>(RPGStatCount));
    for (size_t s = 0; s < count; ++s)
        file.map[key(kStatPrefix[s], member)] = statText(static_cast<int>(s), values[s]);
    file.write();
}

// Returns nine entries in enum order from a single load, so they all come from the same state of
// the file, and missing keys still hold their place.
std::vector<uint64_t> FileController::getRPGParams(int member) {
    SaveFile file;
    std::vector<uint64_t> values;
    values.reserve(RPGStatCount);
    for (int stat = 0; stat < RPGStatCount; ++stat)
        values.push_back(file.getU64(key(kStatPrefix[stat], member)));
    return values;
}

// The cat and word entries, the coins and all rpg_ keys are left as they are.
void FileController::setNewGame() {
    SaveFile file;
    for (int i = 0; i <= kListLast; ++i)
        for (const char* prefix : {"shop", "exp", "want", "love"})
            file.map[key(prefix, i)] = engine::Value(0);
    file.map["previousTime"] = engine::Value(0);
    // Stops at INT32_MAX, since one more would overflow a signed int. The count comes from the map
    // already loaded, so the resets and the new count go out in one write.
    const int resets = file.getInt("numOfNewGame");
    file.map["numOfNewGame"] = engine::Value(resets < INT32_MAX ? resets + 1 : resets);
    file.write();
}
