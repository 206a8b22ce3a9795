#pragma once
// A party member's status card ("rpg_status_back"): its name plate and, right-aligned beside their
// captions, level, HP ("HP/MaxHP"), SP ("SP/100"), attack, defence, luck, speed, experience and
// the next threshold. After a level-up it also shows the gains, each a jumping arrow and a red
// "+n", and hides the experience rows. The status scene and the battle's level-up pages use it.

#include "engine/Sprite.h"

#include <string>

class NumberLabel;
class ParamInfo;

class RPGStatusSprite : public engine::Sprite {
public:
    static constexpr const char* kFrame = "rpg_status_back";
    static constexpr int kNameTag = 999;
    static constexpr float kJumpTime = 1.0f;
    static constexpr float kJumpHeight = 10.0f;
    static constexpr int kJumps = 2;

    // Null when the card's frame is missing.
    static RPGStatusSprite* create();

    // The language form of "font_name%03d" of `member` over the card, in place of the last one.
    void setNameSprite(int member);
    void setParamInfo(const ParamInfo& record);
    // The experience and next values with their captions.
    void setNextUIVisible(bool on);
    // An arrow and a red "+n" for each stat that `gains` raises (gains from ParamInfo::diff), then
    // the experience rows hidden.
    void setLevelUpUI(const ParamInfo& gains);

    // A sprite of `frame` or a number label of `text` at (x, y), scaled; the sprite is null when
    // the frame is missing. Neither is added.
    engine::Sprite* getSprite(int x, int y, float scale, const std::string& frame);
    NumberLabel* getNumberLabel(int x, int y, float scale, const std::string& text, bool unused);
    // `node` jumps forever at (x, y): twice a second, 10 high.
    void makeJumpAction(engine::Node* node, int x, int y);

    NumberLabel* getLevelValue() const { return levelValue; }
    NumberLabel* getHPValue() const { return hpValue; }
    NumberLabel* getSPValue() const { return spValue; }
    NumberLabel* getAttackValue() const { return attackValue; }
    NumberLabel* getDefenceValue() const { return defenceValue; }
    NumberLabel* getLuckValue() const { return luckValue; }
    NumberLabel* getSpeedValue() const { return speedValue; }
    NumberLabel* getExpValue() const { return expValue; }
    NumberLabel* getNextValue() const { return nextValue; }
    NumberLabel* getExpCaption() const { return expCaption; }
    NumberLabel* getNextCaption() const { return nextCaption; }

protected:
    RPGStatusSprite() = default;

private:
    void setInit();
    void addGain(float y, const std::string& text);

    NumberLabel* levelValue = nullptr;
    NumberLabel* hpValue = nullptr;
    NumberLabel* spValue = nullptr;
    NumberLabel* attackValue = nullptr;
    NumberLabel* defenceValue = nullptr;
    NumberLabel* luckValue = nullptr;
    NumberLabel* speedValue = nullptr;
    NumberLabel* expValue = nullptr;
    NumberLabel* nextValue = nullptr;
    NumberLabel* expCaption = nullptr;
    NumberLabel* nextCaption = nullptr;
};
