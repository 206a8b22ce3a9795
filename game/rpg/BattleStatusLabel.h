#pragma once
// A gauge with its numbers: the HP and SP gauges of a party member and the monster's HP bar. A
// bar (`ProgressSprite`) shows the value as a share of the maximum, with the value in digits at
// its right end and a caption ("HP:", "SP:") at its left. A value at or below 0 is 0 and marks
// the gauge dead: in a battle the HP gauge, not the record, decides who is alive.
//
// Values are kept in double precision, so whole HP counts up to 2^53 show exactly.

#include "engine/Node.h"

#include <string>

class NumberLabel;
class ProgressSprite;

class BattleStatusLabel : public engine::Node {
public:
    static constexpr float kTextScale = 0.5f;
    // At or below this many tenths of the maximum the numbers turn red.
    static constexpr double kLowTenths = 3.0;

    // A gauge of `barFrame` over `backFrame`, full, showing 0. A missing frame leaves the bar
    // out; the numbers and the value still work.
    static BattleStatusLabel* create(const std::string& barFrame, const std::string& backFrame, double max,
                                     const std::string& caption);

    void setValue(double value);
    void setValueWithAction(double value, float seconds);
    // The value moved by `delta` over `seconds`; the new value.
    double changeValueWithAction(double delta, float seconds);
    void setLabelScale(float scale);
    // Numbers red at or below 30 % of the maximum, else white.
    void checkLabelColor();

    double getMax() const { return max; }
    void setMax(double v) { max = v; }
    double getValue() const { return value; }
    float getPercent() const { return percent; }
    bool isDead() const { return dead; }
    ProgressSprite* getGauge() const { return gauge; }
    NumberLabel* getNumber() const { return number; }
    NumberLabel* getCaption() const { return caption; }

protected:
    BattleStatusLabel() = default;

private:
    bool initWith(const std::string& barFrame, const std::string& backFrame, double max, const std::string& text);
    // Value, dead flag, percentage and the digits for `v`; the bar is the caller's.
    void apply(double v);

    double max = 0.0;
    double value = 0.0;
    float percent = 100.0f;
    bool dead = false;
    ProgressSprite* gauge = nullptr;
    NumberLabel* number = nullptr;
    NumberLabel* caption = nullptr;
};
