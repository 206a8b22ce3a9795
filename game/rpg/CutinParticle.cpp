/*
 * Runs one member's whole cut-in as a hidden node whose children wait for a start.
 * startParticles() shows the node, picks the member's starter and sets off each child whose code
 * it lists; a timer of kLength then calls finishParticles(), which hides the node and reports to
 * the parent. Children are told apart by type and code, and those added through adopt() also carry
 * consecutive tags.
 */
#include "rpg/CutinParticle.h"

#include "rpg/CutinBase.h"
#include "rpg/CutinCharaShadow.h"
#include "rpg/CutinMagic.h"
#include "rpg/CutinOwner.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

constexpr int kZud = 0;
constexpr int kDarur = 1;
constexpr int kShadowZ = 2;
constexpr float kZudBarWidth = 3.0f;

// The motions of the cut-in sprites by code.
struct BaseMotion {
    int code;
    void (*start)(CutinBase*);
};
// A sprite moves only if its code is both here and in its member's starter; a code in just one of
// them leaves it still. The motions are played with false, so the sprites are kept for another
// start.
const BaseMotion kBaseMotions[] = {
    {200, [](CutinBase* s) { s->startZudParticleBar(false, kZudBarWidth); }},
    {210, [](CutinBase* s) { s->startZudParticleBall(false); }},
    {220, [](CutinBase* s) { s->startZudParticleArrow(false); }},
    {230, [](CutinBase* s) { s->startCharaCutin(false); }},
    {300, [](CutinBase* s) { s->startDarurParticleBar(false); }},
    {310, [](CutinBase* s) { s->startDarurParticleArrow(false); }},
    {330, [](CutinBase* s) { s->startCharaCutin(false); }},
    {340, [](CutinBase* s) { s->startVodParticleShock(false); }},
    {400, [](CutinBase* s) { s->startVodParticleBar(false); }},
    {410, [](CutinBase* s) { s->startVodParticleArrow(false); }},
    {420, [](CutinBase* s) { s->startVodParticleShock(false); }},
    {430, [](CutinBase* s) { s->startCharaCutin(false); }},
};

// What a member's cut-in starts: its sprites by code, its magic circle and its after-images.
struct Starter {
    std::vector<int> baseCodes;
    int magicCode; // 0: none
    int shadowCode;
};
const Starter kZudStarter{{220, 210, 200, 230}, 240, 250};
const Starter kDarurStarter{{310, 300, 330, 340}, 0, 320};
const Starter kVodStarter{{410, 400, 420, 430}, 0, 440};

// Any member other than 0 and 1 counts as Vod, the same split that setInit() makes when it builds
// the children.
const Starter& starterOf(int member) {
    return member == kZud ? kZudStarter : member == kDarur ? kDarurStarter : kVodStarter;
}

} // namespace

CutinParticle* CutinParticle::create(int member) {
    CutinParticle* cutin = new (std::nothrow) CutinParticle();
    if (!cutin || !cutin->init()) {
        delete cutin;
        return nullptr;
    }
    cutin->setCascadeOpacityEnabled(true);
    cutin->setInit(member);
    return engine::autoreleased(cutin);
}

void CutinParticle::setInit(int member) {
    unique_ = member;
    // Zeroed before the children are built, because adopt() derives their tags from this count.
    childCount_ = 0;
    setVisible(false);
    if (member == kZud) {
        makeZudParticles();
    } else if (member == kDarur) {
        makeDarurParticles();
    } else {
        makeVodParticles();
    }
}

// Changes which starter is used and which member is reported, but not the children. A Zud cut-in
// switched to 1 would look for codes such as 310 and leave its own 200 to 230 still.
CutinParticle* CutinParticle::setUnique(int member) {
    unique_ = member;
    return this;
}

void CutinParticle::startParticles() {
    setVisible(true);
    const Starter& starter = starterOf(unique_);
    const auto listed = [&starter](int code) {
        return std::find(starter.baseCodes.begin(), starter.baseCodes.end(), code) != starter.baseCodes.end();
    };
    // The three types do not derive from one another, so each child matches at most one branch,
    // and any other kind of node is passed over.
    for (engine::Node* child : effect::childrenInCreationOrder(this, childCount_)) {
        if (auto* sprite = dynamic_cast<CutinBase*>(child)) {
            const int code = sprite->getUnique();
            const auto motion = std::find_if(std::begin(kBaseMotions), std::end(kBaseMotions),
                                             [code](const BaseMotion& m) { return m.code == code; });
            if (listed(code) && motion != std::end(kBaseMotions)) {
                motion->start(sprite);
            }
        } else if (auto* magic = dynamic_cast<CutinMagic*>(child)) {
            if (starter.magicCode != 0 && magic->getUnique() == starter.magicCode) {
                magic->startZudParticleMagic(false);
            }
        } else if (auto* shadow = dynamic_cast<CutinCharaShadow*>(child)) {
            if (shadow->getUnique() == starter.shadowCode) {
                shadow->startCutinShadowAnimation(false);
            }
        }
    }
    // A start while the last one still runs ends once, kLength after this one.
    stopAllActions();
    // The timer runs on this node, not on a child, so the end does not depend on how long the
    // single motions take. The closing nullptr marks the end of the argument list.
    runAction(engine::Sequence::create(engine::DelayTime::create(kLength),
                                       engine::CallFunc::create([this] { finishParticles(); }), nullptr));
}

// Hides the cut-in before the battle is told, and touches no member after that call. With no
// parent, or one that is not a CutinOwner, the cast gives null and nobody is notified.
void CutinParticle::finishParticles() {
    setVisible(false);
    if (auto* battle = dynamic_cast<CutinOwner*>(getParent())) {
        battle->cutinDone(false, unique_);
    }
}

// Adds one after-image and returns false if its picture is missing. Unlike adopt() it takes the
// tag from the caller and leaves childCount_ alone, so the caller has to keep the two in step.
bool CutinParticle::tickShadow(int member, int x, int y, float delay, float opacity, float fade, int tag, int code) {
    CutinCharaShadow* shadow = CutinCharaShadow::create(member);
    if (!shadow) {
        return false;
    }
    shadow->setPosition(static_cast<float>(x), static_cast<float>(y));
    shadow->setParameters(opacity, delay, fade);
    shadow->setTag(tag);
    shadow->setUnique(code);
    addChild(shadow, kShadowZ);
    return true;
}

// The tag is taken before the count goes up: the first child gets kFirstChildTag, the third
// kFirstChildTag + 2. startParticles() passes the count on to find the children in this order.
void CutinParticle::adopt(engine::Node* child, int z) {
    addChild(child, z, effect::kFirstChildTag + childCount_);
    ++childCount_;
}
