#pragma once
// Runs its actions one after the other; instant members run exactly once when their turn comes.

#include "engine/ActionInterval.h"

#include <cstddef>
#include <vector>

namespace engine {

class Sequence : public ActionInterval {
public:
    // The list ends at the first null (callers write a trailing nullptr).
    template <typename... Rest> static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return createWithList({first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions) { return createWithList(actions); }
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    static Sequence* createWithList(const std::vector<FiniteTimeAction*>& actions);

    enum class State { Waiting, Running, Stopped };
    std::vector<FiniteTimeAction*> actions_;
    std::vector<double> ends_;
    std::vector<State> states_;
    size_t next_ = 0;
};

} // namespace engine
