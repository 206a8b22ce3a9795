#pragma once
// What the monkey checks after each return from the background: the save file and the settings
// store are there and parse, and no counter that only grows has gone down since the last check
// (coins earned, strokes counted, key items exchanged, RPG stages cleared and opened, dogs caught,
// the best catch of a fever, play time). It reads the files as they are on disk and touches
// nothing the game holds.

#include <map>
#include <string>

namespace desktop {

class StoreCheck {
public:
    // "" when all is well, else what is wrong ("\"maxCoins\" (coins earned) went from 900 to 500").
    std::string check(const std::string& savePath, const std::string& settingsPath);
    int checks() const { return checks_; }

private:
    // Every counter by its key, as last read.
    std::map<std::string, double> last_;
    int checks_ = 0;
};

} // namespace desktop
