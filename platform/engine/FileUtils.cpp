/*
 * Finds, reads and writes files for the rest of the program. A relative name is folded and looked
 * up in the search paths in order, and the read functions all go through that lookup and
 * getDataFromFile. Writes take a full path and all end in writeAtomically, which replaces the
 * target only once the new content is complete. Failed reads give empty data and failed writes
 * give false.
 */
#include "engine/FileUtils.h"

#include "engine/MissingAsset.h"
#include "engine/PropertyList.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

FileUtils* sInstance = nullptr;
// While set, writeAtomically stops just before its rename; interruptWritesBeforeRename switches
// it.
bool sInterruptBeforeRename = false;

std::string withSeparator(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

// Folders are kept absolute, so a full path handed back to us is never resolved a second time.
std::string absoluteFolder(const std::string& path) {
    // Empty stays empty because it has a meaning: as a search path it stands for the working
    // directory, as the writable path it selects the default folder.
    if (path.empty()) {
        return path;
    }
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return withSeparator(ec ? path : absolute.lexically_normal().string());
}

// The name with "." and ".." folded; empty when it climbs above its root.
std::string containedRelative(const std::string& name) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The bound is inclusive so that the text after the last slash is handled too. "a/../b//c"
    // becomes "b/c", while "../x" and "a/.." both come out empty.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        std::string part = name.substr(start, end - start);
        if (part == "..") {
            if (parts.empty()) {
                return std::string();
            }
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) {
            joined += '/';
        }
        joined += part;
    }
    return joined;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A single write may take only part of the data, so this goes on from where it stopped and repeats
// a call that a signal interrupted.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

FileUtils* FileUtils::getInstance() {
    if (!sInstance) {
        sInstance = new FileUtils();
    }
    return sInstance;
}

// Search paths and writable path go with the instance; the next getInstance starts with a new one,
// and pointers from earlier calls are no longer valid.
void FileUtils::destroyInstance() {
    delete sInstance;
    sInstance = nullptr;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& path : paths) {
        addSearchPath(path);
    }
}

// Earlier entries win in the lookup, so a folder added at the front overrides files of the same
// name in the others.
void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string entry = absoluteFolder(path);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), entry);
    } else {
        searchPaths_.push_back(entry);
    }
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) {
        return std::string();
    }
    if (isAbsolutePath(filename)) {
        // A full path is returned without a look at the disk, which is why the callers test for a
        // regular file themselves. A relative name comes back only if the file was found.
        return filename;
    }
    std::string relative = containedRelative(filename);
    if (relative.empty()) {
        return std::string();
    }
    if (searchPaths_.empty()) {
        // With no search paths set, the name is taken relative to the working directory.
        return isRegularFile(relative) ? relative : std::string();
    }
    for (const std::string& root : searchPaths_) {
        std::string candidate = root + relative;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return std::string();
}

bool FileUtils::isFileExist(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    return !path.empty() && isRegularFile(path);
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<uint8_t> data;
    std::string path = fullPathForFilename(filename);
    if (path.empty() || !isRegularFile(path)) {
        // The game's own files go by full path and may well not exist yet; a package file may not.
        if (!filename.empty() && !isAbsolutePath(filename)) {
            reportMissingAsset(filename);
        }
        return data;
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return data;
    }
    uint8_t buffer[16384];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        data.insert(data.end(), buffer, buffer + n);
    }
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    // A read error gives nothing at all rather than the part read so far. The caller cannot tell
    // this from an empty file.
    if (failed) {
        data.clear();
    }
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::vector<uint8_t> data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

// Creates the folder on every call, so a caller can write below it at once. A failure to create it
// is not reported here and shows only when a write fails.
std::string FileUtils::getWritablePath() const {
    std::string path = writablePath_;
    if (path.empty()) {
        std::error_code ec;
        path = withSeparator(std::filesystem::current_path(ec).string()) + "writable/";
    }
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    writablePath_ = absoluteFolder(path);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::vector<uint8_t> data = getDataFromFile(filename);
    ValueMap map;
    // A file that is missing or unreadable reaches the parser as zero bytes.
    PropertyList::parse(reinterpret_cast<const char*>(data.data()), data.size(), map);
    return map;
}

bool FileUtils::writeToFile(const ValueMap& map, const std::string& fullPath) const {
    return writeStringToFile(PropertyList::serialize(map), fullPath);
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    return writeAtomically(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const {
    return writeAtomically(data.data(), data.size(), fullPath);
}

// Writes a temporary file, flushes it to disk and renames it over the target. A rename within one
// file system replaces the name in one step, so a reader finds the old content or the new, never a
// mixture. Flushing first matters: otherwise a power loss could leave the new name on incomplete
// data.
bool FileUtils::writeAtomically(const void* data, size_t size, const std::string& fullPath) const {
    if (fullPath.empty() || fullPath.back() == '/') {
        return false;
    }
    // Same folder as the target, so the rename never crosses file systems.
    std::string temporary = fullPath + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool ok = writeAll(fd, static_cast<const char*>(data), size) && ::fsync(fd) == 0;
    // The close stands first in the condition so that it runs even after a failed write, and its
    // own error counts as a failure too.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Leaves the temporary file behind and the target untouched, as a crash at this point would.
    // The next write to the same path truncates the leftover.
    if (sInterruptBeforeRename) {
        return false;
    }
    if (::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

namespace test {
// Stays in force for all later writes until it is called with false.
void interruptWritesBeforeRename(bool interrupt) {
    sInterruptBeforeRename = interrupt;
}
} // namespace test

} // namespace engine
