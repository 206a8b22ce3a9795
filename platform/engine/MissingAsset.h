#pragma once
// Assets the game names and the package lacks. Every creator and loader that fails to find one
// (an image, a sprite sheet or one of its frames, a font, a particle file, a data file, a sound,
// a model) reports it here, and the first report of a name logs "missing asset NAME" (a warning
// with the tag "asset"), so a hole in the package shows in the log and not only as a gap on the
// screen. Lookups that only probe (isFileExist, fullPathForFilename) report nothing.

#include <string>

namespace engine {

// NAME as the game gave it; a full path inside a search path is shortened to its package name,
// so a file asked for both ways is reported once.
void reportMissingAsset(const std::string& name);

namespace test {
// Forgets what was reported, so the next report of any name logs again.
void forgetMissingAssets();
} // namespace test

} // namespace engine
