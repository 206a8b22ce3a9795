/*
 * Gives a test its own temporary folder as the writable path and resets the shared data services
 * on entry and exit. These services are process-wide, so two scopes alive at once would disturb
 * each other.
 */
#include "engine/DataTestScope.h"

#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/MissingAsset.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/UserDefault.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {
namespace test {

namespace {

void resetServices() {
    UserDefault::setStorePath(std::string());
    SimpleAudioEngine::end();
    SimpleAudioEngine::setFrameTime(0.0);
    clearRecordedMessageBoxes();
    interruptWritesBeforeRename(false);
    forgetMissingAssets();
}

} // namespace

DataTestScope::DataTestScope() {
    std::error_code ec;
    // In the normal form FileUtils gives paths back in ("/tmp/" or "/tmp/." would not compare).
    std::string base = std::filesystem::temp_directory_path(ec).lexically_normal().string();
    // The separator is added again below; a lone "/" is kept.
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    if (base.empty()) {
        base = "/tmp";
    }
    std::string pattern = base + "/engine-data-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer ending
    // in a zero byte.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // On failure folder_ stays empty, and the destructor then has nothing to delete.
    if (::mkdtemp(name.data())) {
        folder_ = std::string(name.data()) + "/";
    }
    FileUtils::getInstance()->setWritablePath(folder_);
    resetServices();
}

DataTestScope::~DataTestScope() {
    resetServices();
    FileUtils::getInstance()->setWritablePath(std::string());
    if (!folder_.empty()) {
        std::error_code ec;
        // The error-code form reports a failed delete through ec instead of throwing from the
        // destructor.
        std::filesystem::remove_all(folder_, ec);
    }
}

} // namespace test
} // namespace engine
