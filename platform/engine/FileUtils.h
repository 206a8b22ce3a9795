#pragma once
// Files of the application: package files found through search paths (the asset root),
// and the writable directory where the game keeps its save file and settings.

#include "engine/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    // Drops the instance; the next getInstance() starts from the defaults again.
    static void destroyInstance();

    // Directories searched in order for relative names; relative entries are taken from the
    // current directory. With no search path set, names are looked up in the current directory.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The path of an existing file: an absolute name as given, a relative one through the search
    // paths; "" when no search path holds it. A relative name never reaches above its search path.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    // The whole file; empty when it is missing or unreadable. A relative name that no search path
    // holds is a package file the game lacks and is reported as a missing asset; a full path is
    // one of the game's own files, which may not exist yet, and is not.
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;

    // The writable directory, with a trailing separator; created when missing.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // A property list with a dictionary root; a missing, empty or malformed file gives an empty map.
    ValueMap getValueMapFromFile(const std::string& filename) const;

    // These replace the file atomically: the data goes to a temporary file in the same folder,
    // is flushed, then renamed over the target, so a crash leaves either the old or the new file.
    bool writeToFile(const ValueMap& map, const std::string& fullPath) const;
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;

private:
    FileUtils() = default;
    bool writeAtomically(const void* data, size_t size, const std::string& fullPath) const;

    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

namespace test {
// While set, every atomic write stops after flushing its temporary file and before the rename,
// as if the process died there; the write reports failure.
void interruptWritesBeforeRename(bool interrupt);
} // namespace test

} // namespace engine
