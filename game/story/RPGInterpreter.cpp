/*
 * Builds the party members and runs their steps. Whether they send notices is fixed for the
 * chapter in the constructor and passed to each member in makeOwn(); owedNotice() follows the same
 * flag, so a missing member unlocks the story only where a real one would have.
 */
#include "story/RPGInterpreter.h"

#include "engine/Director.h"
#include "story/RPGStoryCharaSprite.h"

using chapter::Kind;
using chapter::Op;
using chapter::Scenery;
using chapter::Step;

RPGInterpreter::RPGInterpreter(StoryPlayer& layer, bool membersNotify)
    : ChapterInterpreter(layer, kBumpRest), notify(membersNotify) {}

RPGStoryCharaSprite* RPGInterpreter::member(int slot) const {
    return nodeAs<RPGStoryCharaSprite>(slot);
}

engine::Node* RPGInterpreter::makeOwn(const Scenery& row) {
    if (row.kind != Kind::Member) {
        return nullptr;
    }
    RPGStoryCharaSprite* made = RPGStoryCharaSprite::create(row.member);
    if (made) {
        // Anchored at the bottom middle, a member placed at height 0 stands on the screen's edge.
        made->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        made->setNotify(notify);
        made->changeFace(row.memberFace);
    }
    return made;
}

// The members' timed changes end with their own notice.
bool RPGInterpreter::runOwn(const Step& step) {
    RPGStoryCharaSprite* m = member(step.slot);
    switch (step.op) {
    case Op::MemberFace:
        if (m) {
            m->changeFace(step.face);
        }
        return true;
    case Op::MemberFaceFade:
        if (m) {
            m->changeFaceWithFade(step.face);
        } else {
            owedNotice(step);
        }
        return true;
    case Op::Dim:
        if (m) {
            m->setBlackOut(step.value != 0.0f);
        }
        return true;
    case Op::Across:
        // Any node in the slot can be moved, not just a member: 0.5 on a window 640 wide puts it
        // at x = 320, its height unchanged.
        if (engine::Node* target = node(step.slot)) {
            target->setPositionX(engine::Director::getInstance()->getWinSize().width * step.x);
        }
        return true;
    case Op::SlideLeft:
    case Op::SlideRight:
        if (m == nullptr) {
            owedNotice(step);
        } else if (step.op == Op::SlideLeft) {
            m->startLeftSideAnimation();
        } else {
            m->startRightSideAnimation();
        }
        return true;
    default:
        return false;
    }
}

void RPGInterpreter::owedNotice(const Step& step) {
    if (notify) {
        owedUnlock(step);
    }
}
