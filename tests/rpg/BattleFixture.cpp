/*
 * Lays down the files and sprite frames a battle reads, runs the battle as a spy and reads back
 * what it shows. SetUp gives each test a playable default of two members and one monster, which a
 * test replaces through saveParty and writeMonsters before it calls runBattle. The spy's overrides
 * note the call with its time and then hand it on to BattleLayer, so the battle still plays its
 * own rules. Tests move time with runUntil and runUntilHeard, which step single frames and poll
 * the battle or the spy's list, and both give -1 when the awaited thing has not come.
 */
#include "BattleFixture.h"

#include "core/FileController.h"
#include "core/NumberLabel.h"
#include "core/RPGGameSettings.h"
#include "core/SceneServices.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/RPGData.h"

#include <algorithm>
#include <cstdio>

namespace battletest {

namespace {

// The word ends up inside the heard text, which tests compare whole, as in "attackDone(true, 0)".
std::string flagText(bool flag) {
    return flag ? "true" : "false";
}

std::string numbered(const char* format, int n) {
    // The format must take exactly one int. Longer results would be cut at 47 characters; the
    // longest name built here, "charactor_param000.plist", has 24.
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

} // namespace

void SpyBattle::hear(const std::string& call) {
    // Stamped with the director's total time, which tests subtract from one another to measure
    // delays.
    heard.push_back({engine::Director::getInstance()->getTotalTime(), call});
}

// As in the other overrides, the call is noted before the base acts on it, so a call the base
// makes in turn stands after its cause in the list. The text is the method's name with its
// arguments separated by ", ", and changing that form breaks the tests that wait for it.
void SpyBattle::menuShownAnimation(int member) {
    hear("menuShownAnimation(" + std::to_string(member) + ")");
    BattleLayer::menuShownAnimation(member);
}
void SpyBattle::cutinTapped(int member) {
    hear("cutinTapped(" + std::to_string(member) + ")");
    BattleLayer::cutinTapped(member);
}
void SpyBattle::cureAnimationDone(int member) {
    hear("cureAnimationDone(" + std::to_string(member) + ")");
    BattleLayer::cureAnimationDone(member);
}
void SpyBattle::attackDone(bool flag, int member) {
    hear("attackDone(" + flagText(flag) + ", " + std::to_string(member) + ")");
    BattleLayer::attackDone(flag, member);
}
void SpyBattle::monsterDamgeAnimationDone(bool normal) {
    hear("monsterDamgeAnimationDone(" + flagText(normal) + ")");
    BattleLayer::monsterDamgeAnimationDone(normal);
}
void SpyBattle::ougiAttackDone(bool flag, int member) {
    hear("ougiAttackDone(" + flagText(flag) + ", " + std::to_string(member) + ")");
    BattleLayer::ougiAttackDone(flag, member);
}
void SpyBattle::monsterDead(int index) {
    hear("monsterDead(" + std::to_string(index) + ")");
    BattleLayer::monsterDead(index);
}
void SpyBattle::cutinDone(bool flag, int member) {
    hear("cutinDone(" + flagText(flag) + ", " + std::to_string(member) + ")");
    BattleLayer::cutinDone(flag, member);
}

Calls SpyBattle::calls() const {
    Calls list;
    for (const Heard& h : heard) {
        list.push_back(h.call);
    }
    return list;
}

// Matches count from the start of the battle, not from the moment of asking.
double SpyBattle::timeOf(const std::string& call, int nth) const {
    for (const Heard& h : heard) {
        // The text is compared first, so nth goes down on matching calls only: with nth = 1 the
        // first match lowers it to 0 and the second one is returned.
        if (h.call == call && nth-- == 0) {
            return h.time;
        }
    }
    return -1.0;
}

void BattleFixture::SetUp() {
    ActorFixture::SetUp();
    // Each entry is a name, a width and a height. Tests lean on the sizes: the special's title is
    // expected at (200, 40), half of rpg_skill's 400 x 80.
    std::vector<Frame> frames = {
        {"rpg_waku", 320, 220},          {"rpg_gameover", 240, 80},        {"rpg_player_turn", 300, 80},
        {"rpg_enemy_turn", 300, 80},     {"rpg_player_turn_outer", 320, 100}, {"rpg_enemy_turn_outer", 320, 100},
        {"btnPager", 80, 80},            {"rpg_btnConfig", 80, 80},        {"rpg_skill", 400, 80},
        {"outer_result", 300, 240},      {"outer_gold", 440, 100},         {"rpg_coin", 64, 64},
        {"rpg_up", 64, 64},              {"rpg_status_back", 400, 600},
    };
    for (const char* back : {"back510", "back511", "back520"}) {
        frames.push_back({back, 320, 480});
    }
    for (const char* caption : {"rpg_font_attack", "rpg_font_escape", "font_tap"}) {
        frames.push_back({caption, 150, 40});
        // The English twin has the same size, so the layout does not depend on the language.
        frames.push_back({std::string(caption) + "_en", 150, 40});
    }
    // Three sets, one for each member a party can have in these tests; for m = 2 the names are
    // font_sp002, minigame_back002 and minigame_002_000.
    for (int m = 0; m < 3; ++m) {
        frames.push_back({numbered("font_sp%03d", m), 300, 60});
        frames.push_back({numbered("minigame_back%03d", m), 760, 960});
        frames.push_back({"minigame_" + numbered("%03d", m) + "_000", 200, 200});
    }
    // Every character a number label can draw.
    for (int c = 32; c < 127; ++c) {
        const std::string name = NumberLabel::frameNameOf(NumberLabel::codeOf(static_cast<char>(c)));
        if (NumberLabel::codeOf(static_cast<char>(c)) != 0 && !name.empty()) {
            frames.push_back({name, 20, 28});
        }
    }
    addFrames(frames);

    // The members' levels: stats rise by 5 a level, HP by 20; thresholds 30, 90, 200, 400 and the
    // top level's 800; no random bonus.
    const uint64_t thresholds[kLevels] = {30, 90, 200, 400, 800};
    // Index k holds the values of level k + 1. At k = 0 they equal Member's defaults (10 and 100
    // HP), and at k = 4, the top level, they are 30 and 180 HP.
    for (int m = 0; m < 3; ++m) {
        engine::ValueMap param{{"maxCount", kLevels}};
        for (int k = 0; k < kLevels; ++k) {
            for (const char* stat : {"atk", "def", "spd", "luck"}) {
                param[RPGData::key(stat, k)] = 10 + 5 * k;
            }
            param[RPGData::key("hp", k)] = std::to_string(100 + 20 * k);
            param[RPGData::key("offset", k)] = 0;
            param[RPGData::key("nxt_exp", k)] = std::to_string(thresholds[k]);
        }
        writePackageFile(numbered("charactor_param%03d.plist", m), param);
    }
    // One item for each of the types 0, 1 and 2. The comma in the question marks a line break: the
    // item list shows the part after it on a new line.
    writePackageFile("rpg_shop_item.plist",
                     {{"maxCount", 3},
                      {"dialog_use", "Use,it?"},
                      {"dialog_use_en", "Use,it?"},
                      {"display000", "Herb"},
                      {"exp000", "30 HP"},
                      {"type000", 0},
                      {"effect000", 30},
                      {"display001", "Water"},
                      {"exp001", "20 SP"},
                      {"type001", 1},
                      {"effect001", 20},
                      {"display002", "Charm"},
                      {"exp002", "Nothing"},
                      {"type002", 2},
                      {"effect002", 5}});
    writePackageFile("map_setting.plist", {{"dialog_escape", "Run?"}, {"dialog_escape_en", "Run?"}});
    // Both members have speed 10, so unless a test saves another party they attack in party order,
    // 0 and then 1.
    saveParty({Member(), Member()});
    writeMonsters({Monster()});
    RPGGameSettings::sharedSettings()->setCurrentStageLevel(1);
}

void BattleFixture::saveMember(int index, const Member& m) {
    // The values go by position, level first and experience last, in the same order that saved()
    // returns them; swapping two here would mix up stats without any compile error.
    FileController::writeRPGParams(index, {m.level, m.attack, m.defence, m.speed, m.luck, m.hp, m.maxHp, m.sp, m.exp});
}

// Files of members past the new size are left as they were; only the count written at the end
// keeps them out. Saving two members after three leaves member 2's values in place.
void BattleFixture::saveParty(const std::vector<Member>& party) {
    for (size_t i = 0; i < party.size(); ++i) {
        saveMember(static_cast<int>(i), party[i]);
    }
    RPGGameSettings::sharedSettings()->setNumOfCharactors(static_cast<int>(party.size()));
}

void BattleFixture::writeMonsters(const std::vector<Monster>& monsters) {
    // With an empty list the file holds nothing but a maxCount of 0, which is a stage without
    // monsters.
    engine::ValueMap data{{"maxCount", static_cast<int>(monsters.size())}};
    for (size_t n = 0; n < monsters.size(); ++n) {
        const int i = static_cast<int>(n);
        const Monster& m = monsters[n];
        data[RPGData::key("stage", i)] = m.stage;
        data[RPGData::key("monster", i)] = m.id;
        data[RPGData::key("back", i)] = m.back;
        data[RPGData::key("part_num", i)] = m.kind;
        data[RPGData::key("appear", i)] = m.appear;
        data[RPGData::key("atk", i)] = static_cast<int>(m.attack);
        data[RPGData::key("def", i)] = static_cast<int>(m.defence);
        data[RPGData::key("spd", i)] = 5;
        data[RPGData::key("luck", i)] = static_cast<int>(m.luck);
        // The 64-bit amounts (HP, experience, gold) are written as text, while the 32-bit stats go
        // in as int.
        data[RPGData::key("hp", i)] = std::to_string(m.hp);
        data[RPGData::key("exp", i)] = std::to_string(m.exp);
        data[RPGData::key("gold", i)] = std::to_string(m.gold);
        data[RPGData::key("offset", i)] = 0;
    }
    writePackageFile("monster_param.plist", data);
}

void BattleFixture::holdItems(const std::vector<int>& counts) {
    std::vector<int> all = FileController::getRPGItemList();
    // Only the first counts.size() items change and the rest keep their count, so holdItems({4})
    // touches item 0 alone. The list given must not be longer than the save's own, as the copy
    // does not grow it.
    std::copy(counts.begin(), counts.end(), all.begin());
    FileController::setRPGItemList(all);
}

// Files, party, stage and language have to be set before this call. The scene holds the battle, so
// the pointer is for use while that scene runs; a test may call this again to start a fresh battle
// with an empty list of heard calls.
SpyBattle* BattleFixture::runBattle() {
    SpyBattle* battle = SpyBattle::create();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(battle, 1, SceneTag::Battle);
    runScene(scene);
    return battle;
}

double BattleFixture::runUntil(const std::function<bool()>& done, double limit) {
    for (double t = 0.0; t <= limit; t += 1.0 / 60.0) {
        // Asked before the frame is run, so a condition that already holds returns the present
        // time without moving the clock. The default limit of 20 s is about 1200 frames.
        if (done()) {
            return now();
        }
        advance(1.0 / 60.0);
    }
    return -1.0;
}

double BattleFixture::runUntilHeard(const SpyBattle* battle, const std::string& call, int nth, double limit) {
    runUntil([&] { return battle->timeOf(call, nth) >= 0.0; }, limit);
    // Gives the time the spy noted, not the time the poll saw it. A call heard earlier is
    // therefore returned at once with its past time.
    return battle->timeOf(call, nth);
}

BattlePlayerController* BattleFixture::member(const BattleLayer* battle, int index) {
    for (BattlePlayerController* m : battle->getMembers()) {
        // Looked up by the member's own number, so the order of getMembers() does not matter. A
        // number outside the party gives nullptr, which the tests do not check before using it.
        if (m->getMember() == index) {
            return m;
        }
    }
    return nullptr;
}

std::vector<uint64_t> BattleFixture::saved(int index) {
    return FileController::getRPGParams(index);
}

bool BattleFixture::shown(const engine::Node* node) {
    // A missing node counts as not shown, so a test can wait for an effect that may not have been
    // made yet.
    return node != nullptr && node->isVisible();
}

std::string BattleFixture::textOf(const NumberLabel* label) {
    // The label lays its characters out from the right, each tagged with its code.
    std::string text;
    for (const engine::Node* glyph : label ? label->getChildren() : std::vector<engine::Node*>()) {
        for (int c = 32; c < 127; ++c) {
            // Code 0 belongs to '0', but other characters may give 0 as well. A tag of 0 is
            // therefore read back as '0' only; otherwise an earlier character of the range could
            // be taken for it.
            if (NumberLabel::codeOf(static_cast<char>(c)) == glyph->getTag() && (glyph->getTag() != 0 || c == '0')) {
                text.insert(text.begin(), static_cast<char>(c));
                break;
            }
        }
    }
    return text;
}

bool BattleFixture::showsFrame(const engine::Node* node, const std::string& frame) {
    // A null node or one that is no sprite gives false rather than a crash, so an expectation on
    // it fails cleanly.
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite && sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
}

} // namespace battletest
