/*
 * Creates the party's members from left to right, placing each by the width of the one before it,
 * and hands them back in the order they were added to the owner.
 */
#include "rpg/PartyRow.h"

#include "core/RPGGameSettings.h"
#include "rpg/BattlePlayerBack.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/BattlePlayerSprite.h"

#include <algorithm>

namespace {

constexpr float kScale = 0.7f;
constexpr float kTextScale = 0.7f;
constexpr float kBodyUnused = 200.0f;
const engine::Vec2 kMenuPosition(55.0f, 100.0f);

} // namespace

int PartyRow::size() {
    // A stored size of 5 gives 3, a negative one 0 and so an empty row.
    return std::clamp(RPGGameSettings::sharedSettings()->getNumOfCharactors(), 0, kMaxMembers);
}

std::vector<BattlePlayerController*> PartyRow::build(engine::Node* owner, const Layout& layout) {
    std::vector<BattlePlayerController*> members;
    const int party = size();
    float x = layout.first.x;
    for (int m = 0; m < party; ++m) {
        BattlePlayerController* member =
            BattlePlayerController::create(m, 0, kBodyUnused, BattlePlayerController::kNoBattleHitKind);
        if (!member) {
            // A member that can't be created takes up no room, and later ones move up in the
            // result, so an index there need not be the member's number.
            continue;
        }
        member->setPosition(x, layout.first.y);
        member->setBasePosition();
        member->setMenuPosition(kMenuPosition);
        member->setScale(kScale);
        if (layout.live) {
            member->addTouch();
        }
        member->setButtonUIVisible(false);
        member->setLabelScale(kTextScale);
        if (BattlePlayerBack* back = member->getBack()) {
            if (layout.live) {
                back->startTintAnimation();
            } else {
                back->stopTintAnimation();
            }
        }
        owner->addChild(member, layout.z);
        members.push_back(member);
        const BattlePlayerSprite* body = member->getBody();
        const float bodyWidth = body ? body->getContentSize().width * body->getScaleX() : 0.0f;
        // The body's width is scaled again by the member's own scale, and the sum is cut to a
        // whole number: from x 20 with gap 10 and a body 105 wide, 20 + 10 + 73.5 gives 103.
        // Without a body only the gap counts.
        x = static_cast<float>(static_cast<int>(x + layout.gap + bodyWidth * kScale));
    }
    return members;
}
