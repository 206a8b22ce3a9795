#pragma once
// Picks one of several options by index: the chosen option's transition moves toward its on
// value, every other option's toward its off value, each in a time scaled by its distance.
// Selectors live on the ordinary heap.

#include "expression/EPCommand.h"
#include "expression/EPTransitionControl.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace expression {

class EPSelectorControl {
public:
    struct Option {
        EPTransitionControl* control = nullptr; // not owned; none when no transition matched
        float offValue = 0, onValue = 0;
    };
    struct PresentParam {
        std::vector<Option> options;
    };
    using CommandQueue = std::deque<EPCommand>;
    struct InternalParam {
        int32_t state = 0, selected = 0;
        float rate = 0, progress = 0;
        CommandQueue commands;
    };

    explicit EPSelectorControl(const PresentParam& param);
    virtual ~EPSelectorControl() = default;

    void InvalidateValue(int index, float frames, float power);
    void epSetCommand(float value, float frames, float power, bool queue);
    void epProcess(float& out, float frames) { ProcessSelector(out, frames); }
    void epSkip();
    bool epRunning() const { return state != 0 || !commands.empty(); }
    void epGetInternal(InternalParam* param) const;
    void epSetInternal(const InternalParam* param);

    int32_t Selected() const { return selected; }

private:
    void ProcessSelector(float& out, float dt);

    CommandQueue commands;
    int32_t selected = 0;
    int32_t state = 0; // 1 while the last started command's duration runs
    float rate = 0, progress = 0;
    std::vector<Option> options;
};

} // namespace expression
