/*
 * Logs each missing asset once, using a process-wide set of the names already reported, after
 * cutting a search path off the front.
 */
#include "engine/MissingAsset.h"

#include "engine/FileUtils.h"
#include "system/System.h"

#include <set>

namespace engine {

namespace {

std::set<std::string>& reported() {
    static std::set<std::string> names;
    return names;
}

std::string packageName(const std::string& name) {
    for (const std::string& root : FileUtils::getInstance()->getSearchPaths()) {
        // The name must be longer than the root, so the result is never empty. With a root of
        // "res/", "res/a.png" becomes "a.png".
        if (name.size() > root.size() && name.compare(0, root.size(), root) == 0) {
            return name.substr(root.size());
        }
    }
    return name;
}

} // namespace

void reportMissingAsset(const std::string& name) {
    const std::string shown = packageName(name);
    // insert returns true in second only for a name not yet in the set.
    if (reported().insert(shown).second) {
        sys::logWrite(sys::LogWarn, "asset", ("missing asset " + shown).c_str());
    }
}

namespace test {
void forgetMissingAssets() {
    reported().clear();
}
} // namespace test

} // namespace engine
