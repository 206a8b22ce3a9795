#pragma once
// Runs its actions side by side; it lasts as long as its longest member.

#include "engine/ActionInterval.h"

#include <vector>

namespace engine {

class Spawn : public ActionInterval {
public:
    // The list ends at the first null (callers write a trailing nullptr).
    template <typename... Rest> static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return createWithList({first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions) { return createWithList(actions); }
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    static Spawn* createWithList(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> running_;
};

} // namespace engine
