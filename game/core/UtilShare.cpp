// The texts that go with a shared screenshot or message: the game's name, the store links and
// the maker's hashtag, in the language of "LanguageKey" (0 Japanese, anything else English).

#include "core/GameSettings.h"
#include "core/Util.h"

#include <string>

namespace {

bool japanese() {
    return GameSettings::sharedSettings()->getLanguageNumber() == 0;
}

std::string shareText(const char* title) {
    return std::string(title) + " ■Android " + Util::kAndroidStoreLink + " ■iPhone " +
           (japanese() ? Util::kIPhoneStoreLinkJapanese : Util::kIPhoneStoreLinkEnglish) + " #tarnwick";
}

} // namespace

std::string Util::getSNSWords() {
    return shareText("「Quillmoor」");
}

std::string Util::getSNSRPGWords() {
    return shareText("「Quillmoor RPG」");
}

std::string Util::getSNSScoreWords(int dogs) {
    const std::string count = std::to_string(dogs);
    const std::string words = getSNSWords();
    if (japanese())
        return count + "匹捕まえたよ！" + words + " #tarnwick";
    return "I caught " + count + " dogs！" + words + " #tarnwick";
}
