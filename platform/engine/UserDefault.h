#pragma once
// The stored-settings store: typed values by key, kept in memory and written whole to an XML
// property list in the writable directory by every flush(). Values set but never flushed are
// lost when the process ends.

#include "engine/Value.h"

#include <string>

namespace engine {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.xml";

    // Loads the store from its file on first use.
    static UserDefault* getInstance();
    // Drops the instance without writing; the next getInstance() loads the file again,
    // as a new process would.
    static void destroyInstance();

    // Where the store lives: a full file path; empty for the default, the writable path followed
    // by kFileName. Changing it drops the current instance.
    static void setStorePath(const std::string& fullPath);
    static std::string getStorePath();

    // A missing key gives the default; a value of another type is converted.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key,
                                const std::string& defaultValue = std::string()) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes the whole store before returning (atomically); false when the file could not be written.
    bool flush();

private:
    explicit UserDefault(const std::string& path);

    std::string path_;
    ValueMap values_;
};

namespace test {
// Drops the instance and deletes the store's file: the next use starts empty.
void resetUserDefault();
} // namespace test

} // namespace engine
