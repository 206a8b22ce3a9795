/*
 * Keeps the settings in one map behind an instance made on first use: the constructor loads it,
 * getters and setters touch memory only, and flush() writes it out. An instance keeps the path it
 * was made with, so a new store path takes effect only through a new instance.
 */
#include "engine/UserDefault.h"

#include "engine/FileUtils.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

UserDefault* sInstance = nullptr;
// Empty means the default path. Kept outside the instance, so it outlives destroyInstance().
std::string sStorePath;

} // namespace

UserDefault::UserDefault(const std::string& path)
    : path_(path), values_(FileUtils::getInstance()->getValueMapFromFile(path)) {}

UserDefault* UserDefault::getInstance() {
    if (!sInstance) {
        sInstance = new UserDefault(getStorePath());
    }
    return sInstance;
}

void UserDefault::destroyInstance() {
    delete sInstance;
    sInstance = nullptr;
}

void UserDefault::setStorePath(const std::string& fullPath) {
    // Values not yet flushed are lost here, and pointers from earlier getInstance() calls become
    // invalid.
    destroyInstance();
    sStorePath = fullPath;
}

std::string UserDefault::getStorePath() {
    if (!sStorePath.empty()) {
        return sStorePath;
    }
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    // find() instead of operator[], so asking for a missing key adds no entry that flush() would
    // then write.
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.asBool();
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.asInt();
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.asDouble();
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.asString();
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    values_[key] = Value(value);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    values_[key] = Value(value);
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    values_[key] = Value(value);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    values_[key] = Value(value);
}

bool UserDefault::flush() {
    // The folder may have been removed or never made (a store path set by a test).
    std::error_code ec;
    // With the error code passed, a filesystem failure here does not throw; it is left to show in
    // the result of the write.
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    return FileUtils::getInstance()->writeToFile(values_, path_);
}

namespace test {
void resetUserDefault() {
    std::string path = UserDefault::getStorePath();
    // Dropping the instance matters as much as deleting the file: values still in memory would be
    // read again and written back by the next flush().
    UserDefault::destroyInstance();
    std::remove(path.c_str());
}
} // namespace test

} // namespace engine
