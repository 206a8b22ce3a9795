/*
 * Checks file lookup, whole-file reads and ValueMap saves against real files in a scratch folder.
 * Each test writes its input with writeFile() or the engine's own writer, then asks the shared
 * FileUtils instance for paths or contents. That instance keeps its search paths between tests, so
 * the fixture clears them at the end of each one.
 */
#include "engine/FileUtils.h"
#include "engine/DataTestScope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;

namespace {

// Creates the parent folders first, because an ofstream does not. The stream is a temporary that
// closes at the end of its statement, so the content is in the file when this returns.
void writeFile(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void TearDown() override { FileUtils::getInstance()->setSearchPaths({}); }

    engine::test::DataTestScope scope;
    FileUtils* files = FileUtils::getInstance();
};

TEST_F(FileUtilsTest, FindsPackageFilesThroughSearchPathsInOrder) {
    std::string assets = scope.folder() + "assets";
    std::string patch = scope.folder() + "patch/";
    writeFile(assets + "/a.txt", "from assets");
    writeFile(assets + "/sub/b.txt", "nested");
    writeFile(patch + "a.txt", "from patch");
    writeFile(scope.folder() + "outside.txt", "secret");
    std::filesystem::create_directories(assets + "/folder");

    files->setSearchPaths({assets});
    // The path was given without a trailing slash and comes back with one.
    EXPECT_EQ(files->getSearchPaths()[0], assets + "/");
    // An empty expected path means "not found". Dots are resolved before the lookup, so
    // "./sub/../a.txt" finds a.txt, but a relative name that climbs above the search path finds
    // nothing, even though outside.txt exists there. A folder does not count as a file.
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"a.txt", assets + "/a.txt"},
        {"sub/b.txt", assets + "/sub/b.txt"},
        {"./sub/../a.txt", assets + "/a.txt"},
        {"missing.txt", ""},
        {"", ""},
        {"folder", ""},
        {"../outside.txt", ""},
        {"sub/../../outside.txt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files->fullPathForFilename(c.name), c.expected);
        EXPECT_EQ(files->isFileExist(c.name), !c.expected.empty());
    }
    // Absolute names are used as given.
    EXPECT_EQ(files->fullPathForFilename(scope.folder() + "outside.txt"), scope.folder() + "outside.txt");
    EXPECT_TRUE(files->isFileExist(scope.folder() + "outside.txt"));
    EXPECT_FALSE(files->isFileExist(scope.folder() + "nothing.txt"));

    // The true puts patch in front of assets. a.txt is in both and now comes from patch, while
    // sub/b.txt is only in assets and is still found there.
    files->addSearchPath(patch, true);
    EXPECT_EQ(files->getStringFromFile("a.txt"), "from patch");
    EXPECT_EQ(files->getStringFromFile("sub/b.txt"), "nested");
}

TEST_F(FileUtilsTest, ARelativeSearchPathGivesFullPathsThatResolveAgain) {
    writeFile(scope.folder() + "assets/a.png", "image");
    const std::filesystem::path previous = std::filesystem::current_path();
    // Both relative paths are set while this is the current folder, and it is changed back before
    // the lookups. They must therefore be made absolute when set, or the later lookups would
    // search the wrong folder.
    std::filesystem::current_path(scope.folder());
    files->setSearchPaths({"assets"});
    files->setWritablePath("out");
    std::filesystem::current_path(previous);

    // Caches key their entries by full path and read them back through the same lookup.
    const std::string full = files->fullPathForFilename("a.png");
    EXPECT_EQ(full, scope.folder() + "assets/a.png");
    EXPECT_EQ(files->getStringFromFile(full), "image");
    EXPECT_EQ(files->getWritablePath(), scope.folder() + "out/");
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsBytes) {
    // The explicit length of 11 keeps the bytes after the first zero, where a plain C string would
    // end.
    std::string binary("\x89PNG\r\n\x1a\n\0\0\xff", 11);
    std::string big(100000, 'x');
    writeFile(scope.folder() + "bin", binary);
    writeFile(scope.folder() + "big", big);
    writeFile(scope.folder() + "empty", "");
    auto data = files->getDataFromFile(scope.folder() + "bin");
    EXPECT_EQ(std::string(data.begin(), data.end()), binary);
    EXPECT_EQ(files->getDataFromFile(scope.folder() + "big").size(), big.size());
    // An empty file, a missing file and a folder all read as empty data, so the result alone does
    // not tell them apart.
    EXPECT_TRUE(files->getDataFromFile(scope.folder() + "empty").empty());
    EXPECT_TRUE(files->getDataFromFile(scope.folder() + "missing").empty());
    EXPECT_TRUE(files->getDataFromFile(scope.folder()).empty());
}

TEST_F(FileUtilsTest, WritablePathIsCreatedAndEndsWithASeparator) {
    std::string dir = scope.folder() + "new/deeper";
    files->setWritablePath(dir);
    EXPECT_EQ(files->getWritablePath(), dir + "/");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    // A path that already ends with a separator does not get a second one.
    files->setWritablePath(dir + "/");
    EXPECT_EQ(files->getWritablePath(), dir + "/");
}

TEST_F(FileUtilsTest, ValueMapFilesRoundTripAndBadFilesReadEmpty) {
    std::string path = files->getWritablePath() + "save.plist";
    ValueMap map{{"coins", Value("5000000000")}, {"exp000", Value(12.5)}, {"cat000", Value(1)}};
    ASSERT_TRUE(files->writeToFile(map, path));
    EXPECT_EQ(files->getValueMapFromFile(path), map);

    // The dict is never closed; the reader gives an empty map and not the part it could parse.
    writeFile(scope.folder() + "broken.plist", "<plist><dict><key>a</key>");
    writeFile(scope.folder() + "empty.plist", "");
    for (const char* name : {"broken.plist", "empty.plist", "missing.plist"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(files->getValueMapFromFile(scope.folder() + name).empty());
    }
    // The writer does not create missing folders, and it reports failure when the target is itself
    // a folder.
    EXPECT_FALSE(files->writeToFile(map, scope.folder() + "no/such/dir/x.plist"));
    EXPECT_FALSE(files->writeToFile(map, scope.folder()));
}

TEST_F(FileUtilsTest, AWriteInterruptedBeforeItsRenameLeavesTheOldFileWhole) {
    std::string path = scope.folder() + "save.plist";
    ValueMap before{{"version", Value(1)}, {"name", Value("old")}};
    ValueMap after{{"version", Value(2)}};
    ASSERT_TRUE(files->writeToFile(before, path));

    // Stays in force until switched off, so it must be reset before the write that is meant to
    // succeed.
    engine::test::interruptWritesBeforeRename(true);
    EXPECT_FALSE(files->writeToFile(after, path));
    engine::test::interruptWritesBeforeRename(false);
    EXPECT_EQ(files->getValueMapFromFile(path), before);

    // The leftover temporary file does not stand in the way of the next write.
    ASSERT_TRUE(files->writeToFile(after, path));
    EXPECT_EQ(files->getValueMapFromFile(path), after);
    // Only save.plist may remain: the second write has to use up or remove the temporary file left
    // by the interrupted one.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scope.folder())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

} // namespace
