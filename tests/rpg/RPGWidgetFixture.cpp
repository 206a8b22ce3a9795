/*
 * Stands in for the owners of the RPG widgets and prepares what those widgets draw with. Each fake
 * method appends the text of its call, arguments included, to `calls`, so a test compares one
 * ordered list and catches a missing, repeated or misplaced call together. SetUp extends the base
 * fixture's own with named frames and a font, and tests then put a fake on screen through
 * runOwner.
 */
#include "RPGWidgetFixture.h"

#include "core/NumberLabel.h"
#include "core/Util.h"

namespace rpgwidget {

namespace {

// std::to_string would turn a bool into "1" or "0"; expected lists spell the word, as in
// "confirmScene(true)".
std::string yesNo(bool yes) {
    return yes ? "true" : "false";
}

} // namespace

void FakeMap::changeScene(int code, int index) {
    calls.push_back("changeScene(" + std::to_string(code) + ", " + std::to_string(index) + ")");
}
void FakeMap::confirmScene(bool yes) {
    calls.push_back("confirmScene(" + yesNo(yes) + ")");
}
void FakeMap::returnYesTapped() {
    calls.push_back("returnYesTapped");
}
void FakeMap::statusTapped(int member) {
    calls.push_back("statusTapped(" + std::to_string(member) + ")");
}

void FakeShop::okTapped() {
    calls.push_back("okTapped");
}
void FakeShop::homeOKTapped() {
    calls.push_back("homeOKTapped");
}
void FakeShop::closeTapped() {
    calls.push_back("closeTapped");
}

void FakeBattle::escapeOKTapped() {
    calls.push_back("escapeOKTapped");
}
void FakeBattle::itemOKTapped() {
    calls.push_back("itemOKTapped");
}
void FakeBattle::itemSelected(int index, const std::string& name, const std::string& text, int count, int type,
                              int effect) {
    // Strings go in without quotes, so the entry for index 0, name "Herb", text "Heals", count 3,
    // type 1 and effect 2 reads "itemSelected(0, Herb, Heals, 3, 1, 2)".
    calls.push_back("itemSelected(" + std::to_string(index) + ", " + name + ", " + text + ", " +
                    std::to_string(count) + ", " + std::to_string(type) + ", " + std::to_string(effect) + ")");
}
void SettingsRecorder::twitterTapped() {
    calls.push_back("twitterTapped");
}
void SettingsRecorder::facebookTapped() {
    calls.push_back("facebookTapped");
}
void SettingsRecorder::lineTapped() {
    calls.push_back("lineTapped");
}
void SettingsRecorder::volumeTapped(int on) {
    calls.push_back("volumeTapped(" + std::to_string(on) + ")");
}
void SettingsRecorder::menuCloseTapped() {
    calls.push_back("menuCloseTapped");
}

void FakeActor::moveLeftAnimation() {
    calls.push_back("moveLeftAnimation");
}
void FakeActor::damageAnimationDone() {
    calls.push_back("damageAnimationDone");
}

void RPGWidgetFixture::SetUp() {
    SceneFixture::SetUp();
    std::vector<Frame> frames = {
        {"rpg_set_back", 300, 300},       {"rpg_btnAttack", 240, 100},     {"rpg_btnCancel", 240, 100},
        {"rpg_talk_dialog_close", 60, 60}, {"rpg_player_back_white", 64, 96}, {"scrollbar_vertical", 10, 20},
        {"rpgBtnTwitter_ON", 64, 64},     {"rpgBtnFacebook_ON", 64, 64},   {"rpgBtnLine_ON", 64, 64},
        {"rpgBtnVolume_ON", 64, 64},      {"rpgBtnVolume_OFF", 64, 64},    {"rpgBtnVibe_ON", 64, 64},
        {"rpgBtnVibe_OFF", 64, 64},
    };
    // Captions are registered twice, plain and with "_en", for example "font_btnyes" and
    // "font_btnyes_en", so a lookup by either name finds a frame.
    for (const char* caption : {"font_btnyes", "font_btnno", "rpg_font_set", "font_rpg_shop_num"}) {
        frames.push_back({caption, 160, 50});
        frames.push_back({std::string(caption) + "_en", 160, 50});
    }
    for (int member = 0; member < 3; ++member) {
        // The longest name written here, "rpg_player_face002_001", takes 22 characters and a
        // terminator.
        char name[40];
        std::snprintf(name, sizeof name, "rpg_player_back%03d", member);
        frames.push_back({name, 160, 200});
        for (int face = 0; face < 2; ++face) {
            std::snprintf(name, sizeof name, "rpg_player_face%03d_%03d", member, face);
            frames.push_back({name, 120, 120});
        }
    }
    for (int code = 0; code <= 9; ++code) {
        frames.push_back({NumberLabel::frameNameOf(code), 20, 28});
    }
    // The comma has a code of its own outside 0 to 9 and is narrower than a digit.
    frames.push_back({NumberLabel::frameNameOf(NumberLabel::codeOf(',')), 10, 28});
    addFrames(frames);
    writeFont("shop.fnt");
}

void RPGWidgetFixture::reseed() {
    // Draws made after this restart from the fixed seed, so a test can work out the expected
    // values first, reseed, and then run the widget on the same draws.
    Util::end();
}

} // namespace rpgwidget
