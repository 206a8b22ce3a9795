#pragma once
// A panel of the battle result, drawn at half scale, that slides in from the left and then fades
// its numbers in. Three forms:
//   member      the member's body on its bright backdrop, beside a frame with "Lv:", "Exp:" and
//               "Nxt:" and their values (setInfo); a member at its top level shows no "Nxt:" row
//   coin        "Coin:", the coins won and a coin icon on a gold frame
//   experience  "Exp:" and the experience won on the same frame
// The battle writes the coin and experience values itself (getValue()->setString).

#include "engine/Node.h"

#include <new>
#include <vector>

class BattlePlayerBack;
class BattlePlayerSprite;
class NumberLabel;
class ParamInfo;

namespace engine {
class Sprite;
}

class BattleResultStatus : public engine::Node {
public:
    static constexpr float kScale = 0.5f;
    static constexpr float kSlideTime = 1.0f;
    static constexpr float kFadeTime = 0.5f;
    // Where the panels stop, in x.
    static constexpr float kMemberStopX = 30.0f;
    static constexpr float kTotalStopX = 80.0f;

    // Member `member` with face `face`. Null only when memory runs out; a missing picture leaves
    // that child out.
    static BattleResultStatus* create(int member, int face);
    // The coin panel.
    static BattleResultStatus* create();
    // The experience panel.
    static BattleResultStatus* createExp();

    // Level, experience and next threshold of `record`; the "Nxt:" row hidden at the top level.
    void setInfo(const ParamInfo& record);

    // Slide to (30, y) in 1 s, then the six labels fade in over 0.5 s.
    void startAnimation();
    // Slide to (80, y) in 1 s, then value, caption and icon fade in over 0.5 s.
    void startAnimationForCoin();
    void startAnimationForExp();

    void setLabelOpacity(int opacity);
    void setCoinOpacity(int opacity);
    // Stops the panel and its pictures.
    void end();

    BattlePlayerSprite* getBody() const { return body; }
    BattlePlayerBack* getBack() const { return back; }
    NumberLabel* getLevelValue() const { return levelValue; }
    NumberLabel* getExpValue() const { return expValue; }
    NumberLabel* getNextValue() const { return nextValue; }
    NumberLabel* getNextCaption() const { return nextCaption; }
    // Coin and experience panels.
    NumberLabel* getCaption() const { return caption; }
    NumberLabel* getValue() const { return value; }
    engine::Sprite* getCoinIcon() const { return coinIcon; }

protected:
    BattleResultStatus() = default;

private:
    // A new empty panel at half scale.
    static BattleResultStatus* blank();
    void buildMember(int member, int face);
    void buildTotal(const char* captionText, bool withCoin);
    NumberLabel* addLabel(const char* text, float scale);
    // The move to (x, int(y)), then `fading` fade in.
    void slideIn(float x, const std::vector<engine::Node*>& fading);
    std::vector<engine::Node*> memberLabels() const;
    std::vector<engine::Node*> totalLabels() const;

    BattlePlayerSprite* body = nullptr;
    BattlePlayerBack* back = nullptr;
    NumberLabel* levelCaption = nullptr;
    NumberLabel* expCaption = nullptr;
    NumberLabel* nextCaption = nullptr;
    NumberLabel* levelValue = nullptr;
    NumberLabel* expValue = nullptr;
    NumberLabel* nextValue = nullptr;
    NumberLabel* caption = nullptr;
    NumberLabel* value = nullptr;
    engine::Sprite* coinIcon = nullptr;
};
