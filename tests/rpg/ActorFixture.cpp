/*
 * Builds the stage for the actor tests and logs what the actors report to their battle. SetUp
 * registers the sprite frames, saveMember and listMonsters write the saved data, and
 * memberInBattle and monsterInBattle put new actors into one shared RecordingBattle. Its callbacks
 * append a text and a frame time to heard, and calls() strips the times so that a test can compare
 * the sequence as plain strings. Data is written first and the actor made afterwards.
 */
#include "ActorFixture.h"

#include "EffectFixture.h"

#include "core/FileController.h"
#include "core/NumberLabel.h"
#include "core/SceneServices.h"
#include "engine/Director.h"
#include "rpg/BattleMonsterController.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/HitNumber.h"
#include "rpg/RPGData.h"

namespace rpgwidget {

namespace {

std::string flagText(bool flag) {
    return flag ? "true" : "false";
}

// The stamps in heard and the value of now() both come from here, so a test can subtract one from
// the other.
double frameTime() {
    return engine::Director::getInstance()->getTotalTime();
}

} // namespace

// Tests compare these texts letter for letter: method name, arguments parted by a comma and a
// space, flags spelled out by flagText. A change of format breaks their expectations.
void RecordingBattle::menuShownAnimation(int member) {
    heard.push_back({frameTime(), "menuShownAnimation(" + std::to_string(member) + ")"});
}
void RecordingBattle::cutinTapped(int member) {
    heard.push_back({frameTime(), "cutinTapped(" + std::to_string(member) + ")"});
}
void RecordingBattle::movieTapped(int member) {
    heard.push_back({frameTime(), "movieTapped(" + std::to_string(member) + ")"});
}
void RecordingBattle::itemTapped(int member) {
    heard.push_back({frameTime(), "itemTapped(" + std::to_string(member) + ")"});
}
void RecordingBattle::cureAnimationDone(int member) {
    heard.push_back({frameTime(), "cureAnimationDone(" + std::to_string(member) + ")"});
}
void RecordingBattle::attackDone(bool flag, int member) {
    heard.push_back({frameTime(), "attackDone(" + flagText(flag) + ", " + std::to_string(member) + ")"});
}
void RecordingBattle::monsterDamgeAnimationDone(bool normal) {
    heard.push_back({frameTime(), "monsterDamgeAnimationDone(" + flagText(normal) + ")"});
}
void RecordingBattle::ougiAttackDone(bool flag, int member) {
    heard.push_back({frameTime(), "ougiAttackDone(" + flagText(flag) + ", " + std::to_string(member) + ")"});
}
void RecordingBattle::monsterDead(int index) {
    heard.push_back({frameTime(), "monsterDead(" + std::to_string(index) + ")"});
}

Calls RecordingBattle::calls() const {
    Calls list;
    for (const Heard& h : heard) {
        list.push_back(h.call);
    }
    return list;
}

void ActorFixture::SetUp() {
    RPGWidgetFixture::SetUp();
    std::vector<Frame> frames = {
        {"hp_gauge_in", 100, 12}, {"hp_gauge_out", 100, 12}, {"mp_gauge_in", 100, 12},
        {"hp_gauge_monster_in", 100, 12}, {"rpg_btnSP", 200, 70}, {"rpg_turnback", 160, 80},
    };
    for (const char* caption : {"font_rpg_watch_movie", "rpg_font_ougi", "font_shop_item", "font_name000",
                                "font_name001", "font_name002"}) {
        frames.push_back({caption, 150, 40});
        frames.push_back({std::string(caption) + "_en", 150, 40});
    }
    // Only monster ids 0 to 2 get a picture here; a test with a higher id needs this loop
    // extended.
    for (int id = 0; id < 3; ++id) {
        frames.push_back({RPGData::key("enemy", id), 200, 200});
    }
    for (char c : std::string("HPS:")) {
        frames.push_back({NumberLabel::frameNameOf(NumberLabel::codeOf(c)), 20, 28});
    }
    for (const rpgtest::FrameSize& f : rpgtest::effectFrames()) {
        frames.push_back({f.name, f.width, f.height});
    }
    addFrames(frames);
}

void ActorFixture::saveMember(int member, uint64_t hp, uint64_t maxHp, uint32_t sp) {
    FileController::writeRPGParams(member, {1, 10, 10, 10, 10, hp, maxHp, sp, 0});
}

// The keys count positions in the list, not monster ids. For {{2, 50}} the file gets maxCount 1,
// with id 2 and HP "50" both under index 0.
void ActorFixture::listMonsters(const std::vector<std::pair<int, uint64_t>>& idAndHP) {
    engine::ValueMap data{{"maxCount", static_cast<int>(idAndHP.size())}};
    for (size_t n = 0; n < idAndHP.size(); ++n) {
        const int i = static_cast<int>(n);
        data[RPGData::key("monster", i)] = idAndHP[n].first;
        // HP is 64 bits wide; as text it keeps its digits even above 2147483647, where an int
        // entry would not.
        data[RPGData::key("hp", i)] = std::to_string(idAndHP[n].second);
        data[RPGData::key("atk", i)] = 10;
        data[RPGData::key("def", i)] = 10;
        data[RPGData::key("offset", i)] = 0;
    }
    writePackageFile("monster_param.plist", data);
}

BattlePlayerController* ActorFixture::memberInBattle(int member, int hitKind, engine::Vec2 at) {
    if (!battle) {
        battle = runOwner<RecordingBattle>(SceneTag::Battle);
    }
    BattlePlayerController* actor = BattlePlayerController::create(member, 0, 200, hitKind);
    actor->setPosition(at);
    // This call takes no coordinates, so it has to come after setPosition has moved the actor to
    // `at`.
    actor->setBasePosition();
    battle->addChild(actor, 3);
    return actor;
}

BattleMonsterController* ActorFixture::monsterInBattle(int id) {
    if (!battle) {
        battle = runOwner<RecordingBattle>(SceneTag::Battle);
    }
    BattleMonsterController* monster = BattleMonsterController::create(id);
    monster->setPosition(160, 300);
    battle->addChild(monster, 3);
    return monster;
}

std::string ActorFixture::digitsOf(const NumberLabel* label) {
    // The label lays its characters out from the right: its first child is the last digit.
    std::string digits;
    for (const engine::Node* glyph : label->getChildren()) {
        // The tag is the digit's value. For 120 the children carry 0, 2, 1, and inserting at the
        // front builds "0", "20", "120".
        digits.insert(digits.begin(), static_cast<char>('0' + glyph->getTag()));
    }
    return digits;
}

std::string ActorFixture::shownNumber(const engine::Node* actor) {
    // The loop does not stop at the first match, so the last tagged child wins. If that child is
    // no NumberLabel, the cast gives null and the result is "".
    const NumberLabel* newest = nullptr;
    for (const engine::Node* child : actor->getChildren()) {
        if (child->getTag() == HitNumber::kTag) {
            newest = dynamic_cast<const NumberLabel*>(child);
        }
    }
    return newest ? digitsOf(newest) : "";
}

double ActorFixture::now() {
    return frameTime();
}

} // namespace rpgwidget
