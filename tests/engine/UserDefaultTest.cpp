/*
 * Checks a key-value store that keeps its values in memory and writes them to a file on flush().
 * Each test opens a DataTestScope before it touches the store, which gives it a folder for the
 * file. The store is reached through a single shared instance, so the tests call destroyInstance()
 * and then getInstance() to drop the values in memory and read back what reached the file.
 * Pointers taken before destroyInstance() are fetched again after it.
 */
#include "engine/UserDefault.h"
#include "engine/DataTestScope.h"
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::UserDefault;

namespace {

TEST(UserDefaultTest, MissingKeysGiveTheirDefaults) {
    engine::test::DataTestScope scope;
    UserDefault* store = UserDefault::getInstance();
    // Without a second argument a missing key reads as the zero of its type: false, 0, 0.0 or an
    // empty string.
    EXPECT_FALSE(store->getBoolForKey("b"));
    EXPECT_TRUE(store->getBoolForKey("b", true));
    EXPECT_EQ(store->getIntegerForKey("i"), 0);
    EXPECT_EQ(store->getIntegerForKey("i", 30), 30);
    EXPECT_EQ(store->getDoubleForKey("d"), 0.0);
    EXPECT_EQ(store->getDoubleForKey("d", 2.5), 2.5);
    EXPECT_EQ(store->getStringForKey("s"), "");
    EXPECT_EQ(store->getStringForKey("s", "x"), "x");
}

TEST(UserDefaultTest, FlushedValuesSurviveANewStoreOnTheSameFolder) {
    engine::test::DataTestScope scope;
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("SoundKey", false);
    store->setBoolForKey("FirstKey", true);
    store->setIntegerForKey("NumTouchKey", 30);
    store->setIntegerForKey("LoginTimeKey", 20240309);
    store->setIntegerForKey("Negative", -5);
    store->setDoubleForKey("PlayTimeKey", 35999999.0);
    // 0.1 has no exact binary form and is compared with EXPECT_EQ below, so the file must hold
    // enough digits to give back the same double.
    store->setDoubleForKey("Fraction", 0.1);
    // These characters are markup in XML, so they come back whole only if they are escaped on
    // writing.
    store->setStringForKey("Name", "Vod <&>");
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(UserDefault::getStorePath(), scope.folder() + UserDefault::kFileName);

    UserDefault::destroyInstance();
    store = UserDefault::getInstance();
    // The default is the opposite of the stored value, so a lost key would show instead of passing
    // by chance.
    EXPECT_FALSE(store->getBoolForKey("SoundKey", true));
    EXPECT_TRUE(store->getBoolForKey("FirstKey"));
    EXPECT_EQ(store->getIntegerForKey("NumTouchKey"), 30);
    EXPECT_EQ(store->getIntegerForKey("LoginTimeKey"), 20240309);
    EXPECT_EQ(store->getIntegerForKey("Negative"), -5);
    EXPECT_EQ(store->getDoubleForKey("PlayTimeKey"), 35999999.0);
    EXPECT_EQ(store->getDoubleForKey("Fraction"), 0.1);
    EXPECT_EQ(store->getStringForKey("Name"), "Vod <&>");
}

TEST(UserDefaultTest, OnlyFlushWritesAndEveryFlushWrites) {
    engine::test::DataTestScope scope;
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("kept", 1);
    ASSERT_TRUE(store->flush());
    store->setIntegerForKey("kept", 2);
    store->setIntegerForKey("lost", 3);
    UserDefault::destroyInstance(); // the process ends before a flush
    store = UserDefault::getInstance();
    // The value of the first flush: the 2 set later was in memory only.
    EXPECT_EQ(store->getIntegerForKey("kept"), 1);
    EXPECT_EQ(store->getIntegerForKey("lost", -1), -1);

    // A flush with nothing changed still writes the file, e.g. after it went missing.
    std::remove(UserDefault::getStorePath().c_str());
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(UserDefault::getStorePath()));
}

TEST(UserDefaultTest, ValuesOfAnotherTypeAreConverted) {
    engine::test::DataTestScope scope;
    UserDefault* store = UserDefault::getInstance();
    store->setDoubleForKey("d", 7.9);
    store->setBoolForKey("b", true);
    store->setStringForKey("s", "42");
    // Cut toward zero, not rounded: 7.9 gives 7.
    EXPECT_EQ(store->getIntegerForKey("d"), 7);
    EXPECT_EQ(store->getIntegerForKey("b"), 1);
    EXPECT_EQ(store->getIntegerForKey("s"), 42);
    EXPECT_EQ(store->getDoubleForKey("s"), 42.0);
}

TEST(UserDefaultTest, AStoreFileThatDoesNotParseStartsEmptyAndIsReplaced) {
    engine::test::DataTestScope scope;
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // getInstance() loads it. It breaks off in the middle of a key.
    std::ofstream(UserDefault::getStorePath()) << "<plist><dict><key>SoundKey";
    UserDefault* store = UserDefault::getInstance();
    EXPECT_TRUE(store->getBoolForKey("SoundKey", true));
    store->setBoolForKey("SoundKey", false);
    ASSERT_TRUE(store->flush());
    // Reading through a new instance shows that the flush replaced the broken text with a file
    // that parses.
    UserDefault::destroyInstance();
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("SoundKey", true));
}

TEST(UserDefaultTest, ATestCanPointTheStoreAtItsOwnFileAndResetIt) {
    engine::test::DataTestScope scope;
    // The test makes no "own" folder itself, yet the flush below has to succeed.
    std::string own = scope.folder() + "own/settings.xml";
    UserDefault::setStorePath(own);
    UserDefault::getInstance()->setIntegerForKey("x", 5);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    // The 5 was flushed first, so it has to come back whether setting the path keeps the store or
    // has it read anew.
    UserDefault::setStorePath(own);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("x"), 5);

    engine::test::resetUserDefault();
    // The reset has to clear both places: the file is gone, and the next read gives the default
    // instead of the 5.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(own));
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("x"), 0);
}

} // namespace
