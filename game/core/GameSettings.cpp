/*
 * Holds the saved state in one shared object over two stores: flags and counters under keys in the
 * settings store, coins and experience in the FileController save. The constructor writes
 * first-run defaults, makes sure a save exists, then copies the fast-changing values into the tmp
 * members. From then on those members are the live values, and the stores lag behind them until a
 * write-back.
 */
#include "core/GameSettings.h"

#include "core/FileController.h"
#include "core/SettingsStore.h"
#include "system/System.h"

#include <cstdio>

using namespace settingsstore;

namespace {

GameSettings* sharedInstance = nullptr;

// The language has two encodings: the stored number, 0 for Japanese, and this in-memory code, 9
// for Japanese and 0 for the rest. Compare languageCode with this constant, not with the stored
// number.
constexpr int kJapaneseCode = 9;

const char* const kTutorialKeys[] = {"TutorialMainKey", "TutorialShowKey",  "TutorialWorkKey",
                                     "TutorialCompKey", "TutorialStoryKey", "TutorialHistoryKey",
                                     "TutorialTvKey"};

struct SpeakerName {
    const char* japanese;
    const char* english;
};

const char* const kUnknown = "？？？";

// Index = speaker code of the chapter scripts; code 0 has no name.
const SpeakerName kStorySpeakers[] = {
    {"", ""},
    {"主人公", "You"},
    {"舞桜", "Vod"},
    {"大家", "Landlady"},
    {kUnknown, kUnknown},
    {kUnknown, kUnknown},
    {"カンナ", "Darur"},
    {"犬", "Dog"},
    {kUnknown, kUnknown},
    {"メイ", "Zud"},
};
const SpeakerName kRPGStorySpeakers[] = {
    {"", ""},        {"主人公", "You"},      {"メイ", "Zud"},      {"カンナ", "Darur"},
    {"舞桜", "Vod"}, {"魔王", "Devil King"}, {kUnknown, kUnknown},
};

// N is deduced from the table, so an added row widens the accepted range by itself. The story
// table has ten rows: code 9 gives a name, while 10 or -1 gives an empty string.
template <size_t N> std::string speakerName(const SpeakerName (&table)[N], int code, bool japanese) {
    if (code < 0 || static_cast<size_t>(code) >= N)
        return std::string();
    return japanese ? table[code].japanese : table[code].english;
}

// Year 2024, month 3, day 5 gives 20240305. Month and day together stay below 10000, so a later
// date is a larger number, which checkLoginTime() relies on.
int dateNumber(const sys::CalendarDate& d) {
    return d.year * 10000 + d.month * 100 + d.day;
}

} // namespace

// The pointer is set only once the constructor has returned, so nothing the constructor reaches
// may call sharedSettings(), or it would start building another instance.
GameSettings* GameSettings::sharedSettings() {
    if (!sharedInstance)
        sharedInstance = new GameSettings();
    return sharedInstance;
}

// Tick values changed since the last updateAllTickData() are lost with the object, and pointers
// that callers kept to it become invalid.
void GameSettings::end() {
    delete sharedInstance;
    sharedInstance = nullptr;
}

GameSettings::GameSettings() {
    // The defaults must be in place before the next step reads the language key.
    if (!readBool("FirstKey"))
        writeFirstStart();
    setLanguageCode(getLanguageNumber());
    random.seed(sys::timeSeed());
    // A save file that does not parse would leave the game with no coins and a party at level
    // 0; it is kept aside and the game starts from a new one, as a new install does.
    FileController::setAsideUnreadableFile();
    if (!FileController::isFileExist()) {
        FileController::createStageFile();
        setPreviousLoginTime();
    }
    loadTickData();
}

void GameSettings::writeFirstStart() {
    auto* s = store();
    s->setBoolForKey("SoundKey", true);
    s->setBoolForKey("VibrateKey", true);
    s->setBoolForKey("FirstKey", true);
    s->setBoolForKey("PrologueKey", false);
    s->setDoubleForKey("PlayTimeKey", 0.0);
    s->setBoolForKey("BackgroundKey", false);
    s->setIntegerForKey("ExpLevelKey", 0);
    s->setDoubleForKey("NumOfCatsKey", 0.0);
    s->setIntegerForKey("NumTouchKey", 30);
    s->setIntegerForKey("TouchTimeKey", kTouchPeriod);
    s->setIntegerForKey("FeverTimeKey", kFeverPeriod);
    s->setIntegerForKey("NyanLevelKey", 0);
    s->setIntegerForKey("BubbleTimeKey", kBubblePeriod);
    s->setIntegerForKey("QuesLevelKey", 0);
    s->setIntegerForKey("ScoreKey", 0);
    s->setIntegerForKey("NumOfWatchesKey", 10);
    s->setIntegerForKey("NumOfBubblesKey", 0);
    for (const char* key : kTutorialKeys)
        s->setBoolForKey(key, false);
    s->setIntegerForKey("LoginTimeKey", dateNumber(sys::localDate()));
    s->setIntegerForKey("LanguageKey", sys::deviceIsJapanese() ? 0 : 1);
    s->flush();
}

// Overwrites the live values, so changes not yet written back are lost. Experience is kept per
// story level, so the stored level must be right before this runs.
void GameSettings::loadTickData() {
    tmpNumOfCoins = FileController::getNumOfCoins();
    tmpMaxTap = FileController::getMaxTapCoin();
    tmpCurrExp = FileController::getExp(getStoryLevel());
    tmpMaxCoins = FileController::getMaxCoins();
    tmpFeverTime = readInt("FeverTimeKey");
    tmpTouchTime = readInt("TouchTimeKey");
    tmpNumOfBubbles = readInt("NumOfBubblesKey");
    tmpBubbleTime = readInt("BubbleTimeKey");
}

void GameSettings::setLanguageCode(int languageNumber) {
    languageCode = languageNumber == 0 ? kJapaneseCode : 0;
}

bool GameSettings::getSound() {
    return readBool("SoundKey");
}
void GameSettings::setSound(bool on) {
    writeBool("SoundKey", on);
}
bool GameSettings::getVibration() {
    return readBool("VibrateKey");
}
void GameSettings::setVibration(bool on) {
    writeBool("VibrateKey", on);
}
bool GameSettings::isPrologueDone() {
    return readBool("PrologueKey");
}
void GameSettings::setPrologue(bool done) {
    writeBool("PrologueKey", done);
}
double GameSettings::getPlayTime() {
    return readDouble("PlayTimeKey");
}
void GameSettings::setPlayTime(double seconds) {
    writeDouble("PlayTimeKey", seconds);
}
bool GameSettings::isBackgroundDone() {
    return readBool("BackgroundKey");
}
void GameSettings::setBackgroundDone(bool done) {
    writeBool("BackgroundKey", done);
}
int GameSettings::getStoryLevel() {
    return readInt("ExpLevelKey");
}
// Only the key changes. tmpCurrExp keeps its value, and the next updateAllTickData() files it
// under the new level, so a caller that changes the level has to set the experience to match.
void GameSettings::setStoryLevel(int level) {
    writeInt("ExpLevelKey", level);
}
double GameSettings::getNumOfCats() {
    return readDouble("NumOfCatsKey");
}
void GameSettings::setNumOfCats(double n) {
    writeDouble("NumOfCatsKey", n);
}
int GameSettings::getLeftTouches() {
    return readInt("NumTouchKey");
}
void GameSettings::setLeftTouches(int n) {
    writeInt("NumTouchKey", n);
}
int GameSettings::getNyanLevel() {
    return readInt("NyanLevelKey");
}
void GameSettings::setNyanLevel(int level) {
    writeInt("NyanLevelKey", level);
}
int GameSettings::getQuesLevel() {
    return readInt("QuesLevelKey");
}
void GameSettings::setQuesLevel(int level) {
    writeInt("QuesLevelKey", level);
}
int GameSettings::getScore() {
    return readInt("ScoreKey");
}
void GameSettings::setScore(int score) {
    writeInt("ScoreKey", score);
}
int GameSettings::getNumOfWatches() {
    return readInt("NumOfWatchesKey");
}
void GameSettings::setNumOfWatches(int n) {
    writeInt("NumOfWatchesKey", n);
}
// While this is false, setAfterTime() and updatePlayTime() return at once, so neither the waits
// nor the play time advance through them.
bool GameSettings::isTutorialMainDone() {
    return readBool("TutorialMainKey");
}
void GameSettings::setTutorialMain(bool done) {
    writeBool("TutorialMainKey", done);
}
// The key says Show where the method says Shop; it has to match the entry in kTutorialKeys and the
// flags already saved on devices.
bool GameSettings::isTutorialShopDone() {
    return readBool("TutorialShowKey");
}
void GameSettings::setTutorialShop(bool done) {
    writeBool("TutorialShowKey", done);
}
bool GameSettings::isTutorialWorkDone() {
    return readBool("TutorialWorkKey");
}
void GameSettings::setTutorialWork(bool done) {
    writeBool("TutorialWorkKey", done);
}
bool GameSettings::isTutorialCompDone() {
    return readBool("TutorialCompKey");
}
void GameSettings::setTutorialComp(bool done) {
    writeBool("TutorialCompKey", done);
}
bool GameSettings::isTutorialStoryDone() {
    return readBool("TutorialStoryKey");
}
void GameSettings::setTutorialStory(bool done) {
    writeBool("TutorialStoryKey", done);
}
bool GameSettings::isTutorialHistoryDone() {
    return readBool("TutorialHistoryKey");
}
void GameSettings::setTutorialHistory(bool done) {
    writeBool("TutorialHistoryKey", done);
}
// A calendar date such as 20240305, despite the key's name; the last-seen time in seconds goes
// through FileController instead.
int GameSettings::getPreviousLoginDate() {
    return readInt("LoginTimeKey");
}
void GameSettings::setPreviousLoginDate(int yyyymmdd) {
    writeInt("LoginTimeKey", yyyymmdd);
}
int GameSettings::getLanguageNumber() {
    return readInt("LanguageKey");
}

void GameSettings::setLanguageNumber(int n) {
    writeInt("LanguageKey", n);
    setLanguageCode(n);
}

int64_t GameSettings::getSecound() {
    return sys::nowSeconds();
}

std::string GameSettings::getFileNameForLanguage(const std::string& name) {
    return languageCode == kJapaneseCode ? name : name + "_en";
}

// The language suffix goes before the extension: "logo" with "png" gives logo.png in Japanese and
// logo_en.png otherwise.
std::string GameSettings::getFileNameForLanguage(const std::string& name, const std::string& extension) {
    return getFileNameForLanguage(name) + "." + extension;
}

std::string GameSettings::getSpriteFileNameForLanguage(const std::string& name,
                                                       const std::string& extension) {
    return getFileNameForLanguage(name, extension);
}

std::string GameSettings::getStoryNameForLanguage(int code) {
    return speakerName(kStorySpeakers, code, languageCode == kJapaneseCode);
}

std::string GameSettings::getRPGStoryNameForLanguage(int code) {
    return speakerName(kRPGStorySpeakers, code, languageCode == kJapaneseCode);
}

// A clock set back counts as no new day: with 20240305 stored, 20240304 returns false and leaves
// the stored date alone.
bool GameSettings::checkLoginTime() {
    const int today = dateNumber(sys::localDate());
    if (today > getPreviousLoginDate()) {
        setPreviousLoginDate(today);
        return true;
    }
    return false;
}

// The guard also keeps a negative n from turning into a huge unsigned divisor. For n = 3 the
// results are 0, 1 and 2.
uint32_t GameSettings::getRand(int n) {
    if (n <= 0)
        return 0;
    return static_cast<uint32_t>(random()) % static_cast<uint32_t>(n);
}

void GameSettings::setNewGame() {
    auto* s = store();
    s->setBoolForKey("PrologueKey", false);
    s->setIntegerForKey("ExpLevelKey", 0);
    s->setIntegerForKey("NumTouchKey", 30);
    s->setIntegerForKey("TouchTimeKey", kTouchPeriod);
    s->setIntegerForKey("FeverTimeKey", kFeverPeriod);
    s->setIntegerForKey("NyanLevelKey", 0);
    s->setIntegerForKey("QuesLevelKey", 0);
    s->setIntegerForKey("BubbleTimeKey", kBubblePeriod);
    s->flush();
    // The save is reset before loadTickData() reads it, and the level key is already 0, so the
    // experience read is that of level 0.
    FileController::setNewGame();
    // The bubble values stay as they are.
    const int bubbles = tmpNumOfBubbles;
    const int bubbleTime = tmpBubbleTime;
    loadTickData();
    // loadTickData() has just replaced these two with the stored values, so the live ones are put
    // back.
    tmpNumOfBubbles = bubbles;
    tmpBubbleTime = bubbleTime;
}
