/*
 * Prepares the package files that RPG scenes load and reads back what a running scene shows, plays
 * and asks of the host. SetUp writes two sprite sheets, a font and a shop item file; a test then
 * saves members and coins and runs its scene afterwards, since the scene builds itself from that
 * data. The readers work on live state: the glyph tags in a label, the recorded audio calls and
 * the recorded host calls. One table from glyph code to character serves both sides, giving SetUp
 * its character frames and shownText its decoding.
 */
#include "RPGSceneFixture.h"

#include "core/FileController.h"
#include "core/NumberLabel.h"
#include "core/RPGGameSettings.h"
#include "rpg/BattlePlayerFaceSprite.h"
#include "rpg/BattlePlayerSprite.h"
#include "rpg/RPGData.h"
#include "story/RPGStoryCharaFace.h"

#include <algorithm>
#include <map>

namespace rpgscene {

namespace {

// The characters number labels draw, by the code their glyphs carry as tags.
const std::map<int, char>& charactersByCode() {
    static const std::map<int, char> characters = [] {
        std::map<int, char> byCode;
        for (char c = '*'; c <= 'x'; ++c) {
            const int code = NumberLabel::codeOf(c);
            // A code of 0 belongs to '0' alone; from another character it counts as no code, and
            // that character is left out.
            if (code != 0 || c == '0') {
                byCode.emplace(code, c);
            }
        }
        return byCode;
    }();
    return characters;
}

} // namespace

void RPGSceneFixture::SetUp() {
    SceneFixture::SetUp();
    // Caption frames, in both languages.
    const auto withLanguages = [](const std::vector<const char*>& names, float width, float height) {
        std::vector<Frame> frames;
        for (const char* name : names) {
            frames.push_back({name, width, height});
            // One name gives two frames: "font_btnyes" also yields "font_btnyes_en" at the same
            // size.
            frames.push_back({std::string(name) + "_en", width, height});
        }
        return frames;
    };
    std::vector<Frame> minigame = {
        {"rpg_set_back", 300, 300},     {"rpg_btnAttack", 240, 100},    {"rpg_btnCancel", 240, 100},
        {"rpg_talk_dialog_close", 60, 60}, {"rpg_player_back_white", 64, 96}, {"scrollbar_vertical", 10, 20},
        {"back_white", 10, 10},         {"hp_gauge_in", 100, 12},       {"hp_gauge_out", 100, 12},
        {"mp_gauge_in", 100, 12},       {"rpg_btnSP", 200, 70},         {"rpg_turnback", 160, 80},
        {"rpg_coin", 64, 64},           {"back410", 320, 480},          {"back500", 320, 480},
        {"btnPager", 80, 80},           {"rpg_btnConfig", 80, 80},      {"rpg_status_back", 400, 640},
        {"rpgBtnTwitter_ON", 64, 64},   {"rpgBtnFacebook_ON", 64, 64},  {"rpgBtnLine_ON", 64, 64},
        {"rpgBtnVolume_ON", 64, 64},    {"rpgBtnVolume_OFF", 64, 64},   {"rpgBtnVibe_ON", 64, 64},
        {"rpgBtnVibe_OFF", 64, 64},
    };
    for (const auto& captions : {withLanguages({"font_btnyes", "font_btnno", "rpg_font_set", "font_rpg_shop_num"}, 160, 50),
                                 withLanguages({"font_shop_hpcure", "font_shop_item", "font_rpg_watch_movie",
                                                "rpg_font_ougi"},
                                               150, 40)}) {
        minigame.insert(minigame.end(), captions.begin(), captions.end());
    }
    // The members' story pictures on the status pages.
    for (int m = 0; m < 3; ++m) {
        minigame.push_back({RPGData::key("minigame_back", m), 760, 960});
        minigame.push_back({RPGStoryCharaFace::frameName(m, 0), 200, 200});
    }
    for (const auto& [code, c] : charactersByCode()) {
        // The heart and coin codes get no frame here; every other code in the table gets one of 20
        // x 28.
        if (code != NumberLabel::kHeartCode && code != NumberLabel::kCoinCode) {
            minigame.push_back({NumberLabel::frameNameOf(code), 20, 28});
        }
    }
    writeSheet("Chara_Minigame.plist", minigame);

    std::vector<Frame> party = withLanguages({"font_name000", "font_name001", "font_name002"}, 150, 40);
    for (int m = 0; m < 3; ++m) {
        party.push_back({BattlePlayerSprite::frameName(m), 160, 200});
        for (int face = 0; face < 2; ++face) {
            party.push_back({BattlePlayerFaceSprite::frameName(m, face), 120, 120});
        }
    }
    writeSheet("RPGPlayer_RPGPlayer.plist", party);
    writeFont("shop.fnt");
    writeItems({{"50", "やくそう", "Herb"}, {"1200", "上やくそう", "Great herb"}, {"300", "まほうの水", "Magic water"}});
}

void RPGSceneFixture::writeItems(const std::vector<Item>& items, int homePrice) {
    engine::ValueMap file{
        {"maxCount", static_cast<int>(items.size())},
        {"dialog_home_price", homePrice},
        {"dialog_exp", "交換します,いいですか?"},
        {"dialog_exp_en", "Exchange,for coins?"},
        {"dialog_home", "休みますか?"},
        {"dialog_home_en", "Rest at the inn?"},
    };
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // Items are keyed by position, from 0 to maxCount - 1. The price is stored as plain
        // digits, "1200", and gets its comma only when a label shows it.
        file[RPGData::key("value", i)] = items[i].price;
        file[RPGData::key("display", i)] = items[i].name;
        file[RPGData::key("display", i) + "_en"] = items[i].nameEn;
        file[RPGData::key("exp", i)] = "説明" + std::to_string(i);
        file[RPGData::key("exp", i) + "_en"] = "About " + items[i].nameEn;
    }
    writePackageFile("rpg_shop_item.plist", file);
}

void RPGSceneFixture::saveMember(int member, uint64_t level, uint64_t hp, uint64_t maxHp, uint64_t sp, uint64_t exp) {
    // The record is positional: level, four stats at 10, HP, maximum HP, SP and experience. A
    // value out of place would still compile and land in another stat.
    FileController::writeRPGParams(member, {level, 10, 10, 10, 10, hp, maxHp, sp, exp});
}

void RPGSceneFixture::coins(uint64_t held) {
    RPGGameSettings::sharedSettings()->setTmpCurrentCoins(held);
}

uint64_t RPGSceneFixture::coins() {
    return RPGGameSettings::sharedSettings()->getTmpCurrentCoins();
}

std::string RPGSceneFixture::shownText(const NumberLabel* label) {
    if (label == nullptr) {
        return "(no label)";
    }
    // The label lays its characters out from the right: its first child is the last one.
    std::string text;
    // Inserting at the front undoes that order: children tagged for '0' and then '5' give "50". A
    // tag the table lacks shows as '?', so a comparison fails instead of losing a character.
    for (const engine::Node* glyph : label->getChildren()) {
        const auto found = charactersByCode().find(glyph->getTag());
        text.insert(text.begin(), found == charactersByCode().end() ? '?' : found->second);
    }
    return text;
}

std::string RPGSceneFixture::musicPlaying() {
    if (!audio()->isBackgroundMusicPlaying()) {
        return "";
    }
    const std::vector<engine::AudioCall>& calls = audio()->getCalls();
    // The newest start wins, so the calls are searched from the end. Music that plays with no
    // start on record gives "(earlier)".
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->operation == "playBackgroundMusic") {
            return it->name;
        }
    }
    return "(earlier)";
}

std::vector<std::string> RPGSceneFixture::effectsSince(size_t n) const {
    const std::vector<std::string> all = effects();
    // Both iterators must come from one vector, and effects() returns a new one on each call,
    // hence the local copy. The min keeps n from passing the end: skipping 5 of 3 sounds gives an
    // empty list.
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end());
}

int RPGSceneFixture::bannerRequests(bool show) const {
    int n = 0;
    for (const auto& call : activity.callsTo("showBannerJni")) {
        // The comparison adds 1 or 0, so only requests whose first argument matches are counted.
        n += call.args[0] == host::HostValue(show ? 1 : 0);
    }
    return n;
}

} // namespace rpgscene
