/*
 * Checks the texts for sharing the game and a score on social networks. The language is set in the
 * shared GameSettings, and the same Util object then builds each text, so the setting must be read
 * on each call and not once at start. Expected texts are put together from the store addresses
 * below.
 */
#include "GameFixture.h"

#include "core/GameSettings.h"
#include "core/Util.h"

#include <string>

namespace {

const std::string kAndroid = "https://play.google.com/store/apps/details?id=jp.tarnwick.quillmoor";
const std::string kIPhoneJa = "https://apps.apple.com/jp/app/id1461830218";
const std::string kIPhoneEn = "https://apps.apple.com/us/app/id1461830218";

class ShareTextTest : public GameFixture {};

TEST_F(ShareTextTest, TextsFollowTheLanguageSetting) {
    struct Case {
        int language;
        // A reference is enough here because the address constants live as long as the program.
        const std::string& iphone;
        std::string score12;
        std::string score0;
    };
    const std::string ja = "「Quillmoor」 ■Android " + kAndroid + " ■iPhone " + kIPhoneJa + " #tarnwick";
    const std::string en = "「Quillmoor」 ■Android " + kAndroid + " ■iPhone " + kIPhoneEn + " #tarnwick";
    // Only 0 selects Japanese. The values 7 and -1 show that any other tested number falls back to
    // English, whether too large or negative.
    const Case cases[] = {
        {0, kIPhoneJa, "12匹捕まえたよ！" + ja + " #tarnwick", "0匹捕まえたよ！" + ja + " #tarnwick"},
        {1, kIPhoneEn, "I caught 12 dogs！" + en + " #tarnwick", "I caught 0 dogs！" + en + " #tarnwick"},
        {7, kIPhoneEn, "I caught 12 dogs！" + en + " #tarnwick", "I caught 0 dogs！" + en + " #tarnwick"},
        {-1, kIPhoneEn, "I caught 12 dogs！" + en + " #tarnwick", "I caught 0 dogs！" + en + " #tarnwick"},
    };
    Util* u = Util::sharedUtil();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        GameSettings::sharedSettings()->setLanguageNumber(c.language);
        const std::string tail = " ■Android " + kAndroid + " ■iPhone " + c.iphone + " #tarnwick";
        EXPECT_EQ(u->getSNSWords(), "「Quillmoor」" + tail);
        EXPECT_EQ(u->getSNSRPGWords(), "「Quillmoor RPG」" + tail);
        EXPECT_EQ(u->getSNSScoreWords(12), c.score12);
        EXPECT_EQ(u->getSNSScoreWords(0), c.score0);
    }
    // The count is not capped.
    GameSettings::sharedSettings()->setLanguageNumber(1);
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with this prefix.
    EXPECT_EQ(u->getSNSScoreWords(123456).rfind("I caught 123456 dogs！「Quillmoor」", 0), 0u);
}

} // namespace
