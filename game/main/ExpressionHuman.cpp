// The heroine: building, her timelines, the reactions and the snapshot.
#include "main/ExpressionHuman.h"

#include "core/Util.h"
#include "core/VoiceController.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/GLView.h"
#include "engine/RenderTexture.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "expression-node/ExpressionNode.h"
#include "expression/IExpressionPlayer.h"
#include "main/SlideMenuButton.h"

#include <new>

namespace {
constexpr int kCharacterZ = 1;
constexpr int kHandZ = 5;
} // namespace

// Returns an autoreleased node, or null after deleting it when init fails. A missing hand or model
// is not such a failure.
ExpressionHuman* ExpressionHuman::create(const std::string& path) {
    auto* human = new (std::nothrow) ExpressionHuman();
    if (human && human->initWithModel(path)) {
        return engine::autoreleased(human);
    }
    delete human;
    return nullptr;
}

bool ExpressionHuman::initWithModel(const std::string& path) {
    if (!engine::Node::init()) {
        return false;
    }
    zone = kNone;
    hand = engine::Sprite::createWithSpriteFrameName("hand");
    if (hand) {
        hand->setScale(kHandScale);
        hand->setVisible(false);
        addChild(hand, kHandZ);
    }
    // Without her model she still takes strokes; she only draws nothing.
    character = ExpressionNode::create(path);
    if (character) {
        character->setPosition(kCharacterX, kCharacterY);
        addChild(character, kCharacterZ);
    }
    // Has to follow the creation of character: the timeline is played through player(), which is
    // null until then.
    setWaitTimeLine();
    return true;
}

// The listener is bound to this node, so touches reach it by draw order, front nodes first. What
// onTouchBegan returns decides whether the moved, ended and cancelled calls follow for that touch.
void ExpressionHuman::addEvents() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void ExpressionHuman::removeEvents() {
    getEventDispatcher()->removeEventListenersForTarget(this);
}

// Null when there is no model. The timeline methods check for it, so they do nothing then, while
// the timed sequences and voices still run.
IExpressionPlayer* ExpressionHuman::player() const {
    return character ? character->player() : nullptr;
}

void ExpressionHuman::stopAllTimeLines() {
    IExpressionPlayer* p = player();
    if (p && p->IsTimelinePlaying("")) {
        p->StopTimeline("");
    }
}

void ExpressionHuman::playTimeLine(const std::string& name) {
    // The running timeline is stopped first, so the old pose does not play on beneath the new one.
    stopAllTimeLines();
    if (IExpressionPlayer* p = player()) {
        p->PlayTimeline(name.c_str(), 0);
    }
}

void ExpressionHuman::changeTimeLine(const std::string& name) {
    playTimeLine(name);
    // After the delay she goes back to waiting only if nothing is playing; a longer timeline, or
    // one started in the meantime, is left to run.
    runAction(engine::Sequence::create(engine::DelayTime::create(kBackToWait), engine::CallFunc::create([this] {
                                           IExpressionPlayer* p = player();
                                           if (p == nullptr || !p->IsTimelinePlaying("")) {
                                               setWaitTimeLine();
                                           }
                                       }),
                                       nullptr));
}

void ExpressionHuman::setWaitTimeLine() {
    playTimeLine(kWaitTimeLine);
}

void ExpressionHuman::setReaction(int kind, const engine::Vec2& point) {
    // During a combo or while blocked the stroke is ended at once: the owner is not told and no
    // reaction is drawn.
    if (combo || isBlocked()) {
        endTouch();
        return;
    }
    if (ExpressionHumanOwner* owner = homeOwner()) {
        owner->humanBustLegTapped(point);
    }
    // A bust row is always drawn; the legs draw theirs after it.
    Util* util = Util::sharedUtil();
    // The upper bound is the last valid index, so a table of 4 rows draws from 0 to 3. Every kind
    // other than kLegs keeps this row.
    const Reaction* row = &kBustReactions[util->getRandInt(0, kBustRows - 1)];
    if (kind == kLegs) {
        row = &kLegsReactions[util->getRandInt(0, kLegsRows - 1)];
    }
    changeReaction(row->timeLine, row->duration, row->voice);
}

// Plays one reaction at a time. With a duration of 2 she holds the pose for 2 seconds, waits for
// kReactionRest more, and only then can another start; calls before that are dropped.
void ExpressionHuman::changeReaction(const std::string& name, float duration, int voice) {
    if (reacting) {
        return;
    }
    reacting = true;
    playTimeLine(name);
    ExpressionHumanOwner* owner = homeOwner();
    if (owner && owner->getSlideMenu()) {
        owner->getSlideMenu()->closeMenu();
    }
    // Silences the voice still speaking, so two lines do not overlap.
    VoiceController::stopAllVoice();
    VoiceController::startMainVoice(voice);
    // The last step clears reacting, so stopping her actions midway, as end() does, skips it and
    // the flag stays set.
    runAction(engine::Sequence::create(engine::DelayTime::create(duration),
                                       engine::CallFunc::create([this] { setWaitTimeLine(); }),
                                       engine::DelayTime::create(kReactionRest), engine::CallFunc::create([this] {
                                           reacting = false;
                                           endTouch();
                                       }),
                                       nullptr));
}

void ExpressionHuman::touchHappyTimeLine() {
    if (combo) {
        return;
    }
    // Set before anything plays, so a second call is ignored and setReaction turns strokes away
    // until the sequence has finished.
    combo = true;
    playTimeLine(kComboTimeLine);
    // The delays add up: the voice starts after kComboVoiceDelay, the waiting pose returns
    // kComboPose later, and combo is cleared kComboRest after that.
    runAction(engine::Sequence::create(engine::DelayTime::create(kComboVoiceDelay), engine::CallFunc::create([] {
                                           VoiceController::stopAllVoice();
                                           VoiceController::startMainVoice(kComboVoice);
                                       }),
                                       engine::DelayTime::create(kComboPose),
                                       engine::CallFunc::create([this] { setWaitTimeLine(); }),
                                       engine::DelayTime::create(kComboRest),
                                       engine::CallFunc::create([this] { combo = false; }), nullptr));
}

// Pauses the model only; the sequences running on this node are not touched here.
void ExpressionHuman::ePause() {
    if (character) {
        character->ePause();
    }
}

void ExpressionHuman::eResume() {
    if (character) {
        character->eResume();
    }
}

void ExpressionHuman::end() {
    // Actions and callbacks stop before the model is ended, so no delayed step can start a
    // timeline on it afterwards. Removing the listener keeps further strokes out.
    stopAllActions();
    unscheduleAllCallbacks();
    removeEvents();
    if (character) {
        character->end();
    }
}

// Draws her as she stands into a texture and returns it centred on the window, or null when there
// is no view or no texture. The caller has to add or retain it, as create gives an autoreleased
// object.
engine::RenderTexture* ExpressionHuman::makeTexture() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (view == nullptr) {
        return nullptr;
    }
    const engine::Size frame = view->getFrameSize();
    engine::RenderTexture* still =
        engine::RenderTexture::create(static_cast<int>(frame.width), static_cast<int>(frame.height));
    if (still == nullptr) {
        return nullptr;
    }
    // Cleared to fully transparent, so only her figure is in the picture. Just the model is
    // visited, which leaves the hand out.
    still->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    if (character) {
        character->visit();
    }
    still->end();
    // The texture has the frame's size in pixels, so it is scaled back to window units: a frame
    // 750 wide with a view scale of 2 is drawn at 0.5, 375 wide.
    still->setScale(1.0f / view->getScaleX(), 1.0f / view->getScaleY());
    const engine::Size win = director->getWinSize();
    still->setPosition(win.width / 2, win.height / 2);
    return still;
}
