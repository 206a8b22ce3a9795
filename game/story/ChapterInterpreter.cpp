/*
 * Turns a chapter's tables into nodes and engine actions on one story layer. build() fills the
 * slot array, and runHook() picks a line's row and hands its steps to run(), which locks first and
 * then sends each step through runStep(). Timed effects pass through runEffect(), which appends
 * the unlock, or through owedUnlock() when there is nothing to animate. Slots hold plain pointers
 * that the scene graph owns, and queued callbacks capture the interpreter, so it must outlive the
 * actions it starts.
 */
#include "story/ChapterInterpreter.h"

#include "core/LanguageFrame.h"
#include "core/Shake.h"
#include "core/SocialController.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/ParticleSystem.h"
#include "engine/Repeat.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "story/StoryBackSprite.h"
#include "story/StoryPlayer.h"

#include <algorithm>

using chapter::Kind;
using chapter::Op;
using chapter::Scenery;
using chapter::Step;

namespace {

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

// Rejects kLayer (-1) too, so node(kLayer) is null and steps on the layer have to name it
// explicitly.
bool validSlot(int slot) {
    return slot >= 0 && slot < chapter::kSlots;
}

// The layer's bump: up to 1.2 and back, 0.1 s each.
engine::FiniteTimeAction* bumpOnce() {
    return engine::Sequence::create(engine::ScaleTo::create(chapter::kBumpHalf, chapter::kBumpScale),
                                    engine::ScaleTo::create(chapter::kBumpHalf, 1.0f), nullptr);
}

} // namespace

ChapterInterpreter::ChapterInterpreter(StoryPlayer& layer, float bumpRest) : layer(layer), bumpRest(bumpRest) {}

// ---- Scenery ----

void ChapterInterpreter::build(const chapter::SceneryTable& scenery) {
    // A parent's row must come before its children's, because node() finds only what is already
    // built. If two rows use one slot, the later node takes the slot while the earlier one stays
    // in the scene, out of reach of the steps.
    for (const Scenery& row : scenery) {
        if (!validSlot(row.slot)) {
            continue;
        }
        engine::Node* parent = &layer;
        if (row.kind == Kind::Child) {
            parent = node(row.parent);
            if (parent == nullptr) {
                continue;
            }
        }
        engine::Node* made = make(row);
        if (made == nullptr) {
            continue;
        }
        place(made, row, parent);
        parent->addChild(made, row.zOrder);
        nodes[static_cast<size_t>(row.slot)] = made;
    }
}

engine::Node* ChapterInterpreter::make(const Scenery& row) {
    // A std::string must not be built from a null pointer, and the black, white and flash rows
    // carry no frame.
    const std::string frame = row.frame == nullptr ? std::string() : row.frame;
    Util* util = Util::sharedUtil();
    switch (row.kind) {
    case Kind::Backdrop:
        return StoryBackSprite::create(frame);
    case Kind::Sprite:
    case Kind::Child:
        // The language rule is applied only here; byLanguage() has no effect on the other kinds
        // handled in this switch.
        return engine::Sprite::createWithSpriteFrameName(row.languageFrame ? LanguageFrame::name(frame) : frame);
    case Kind::Black:
        return util->getBlackSprite();
    case Kind::White:
        return util->getWhiteSprite();
    case Kind::Flash:
        return util->getEffectSprite();
    case Kind::Particles:
        return engine::ParticleSystem::create(frame);
    default:
        return makeOwn(row);
    }
}

// A row placed AsBuilt matches neither branch and keeps the position its creator gave it.
void ChapterInterpreter::place(engine::Node* made, const Scenery& row, engine::Node* parent) {
    if (row.at == Scenery::At::Window) {
        const engine::Size win = winSize();
        made->setPosition(win.width * row.fx, win.height * row.fy);
    } else if (row.at == Scenery::At::ParentCentre) {
        const engine::Size size = parent->getContentSize();
        made->setPosition(size.width / 2, size.height / 2);
    }
    if (row.cascades) {
        made->setCascadeOpacityEnabled(true);
    }
    if (row.tinted) {
        made->setColor(row.colour);
    }
    // Zero is a real scale, used for pictures that grow in later, so only a negative value means
    // "leave as built".
    if (row.initialScale >= 0.0f) {
        made->setScale(row.initialScale);
    }
    if (row.initialOpacity >= 0) {
        // Clamped before narrowing: 300 becomes 255, where a bare cast would wrap it to 44. The
        // virtual setOpacity() lets a skin redirect it.
        setOpacity(made, static_cast<uint8_t>(std::min(row.initialOpacity, 255)));
    }
    if (row.hides) {
        made->setVisible(false);
    }
    if (row.stops) {
        if (auto* emitter = dynamic_cast<engine::ParticleSystem*>(made)) {
            emitter->stopSystem();
        }
    }
}

engine::Node* ChapterInterpreter::makeOwn(const Scenery&) {
    return nullptr;
}

engine::Node* ChapterInterpreter::node(int slot) const {
    return validSlot(slot) ? nodes[static_cast<size_t>(slot)] : nullptr;
}

// ---- Hooks ----

void ChapterInterpreter::runHook(const chapter::HookTable& hooks, int line) {
    for (const chapter::Hook& hook : hooks) {
        // The first row naming the line wins and ends the search, so a line repeated in a later
        // row never runs that row's steps.
        if (std::find(hook.lines.begin(), hook.lines.end(), line) != hook.lines.end()) {
            run(hook.steps);
            return;
        }
    }
}

void ChapterInterpreter::run(const std::vector<Step>& steps) {
    // Looks only at the operation, so a lock marked after(d) still locks at once. runStep() can
    // then ignore Lock.
    const bool locks = std::any_of(steps.begin(), steps.end(), [](const Step& s) { return s.op == Op::Lock; });
    if (locks) {
        layer.setLocks(true);
    }
    for (const Step& step : steps) {
        runStep(step);
    }
}

void ChapterInterpreter::runStep(const Step& step) {
    // The wait does not hold up the rest of the row: the following steps run at once. The copy
    // outlives the caller's step, and its delay is cleared so that it runs instead of queueing
    // itself again. in(CG).after(2) unlocks at 2 + 0.5 = 2.5 s, whether or not the node exists.
    if (step.delay > 0.0f) {
        Step now = step;
        now.delay = 0.0f;
        layer.runAction(engine::Sequence::create(engine::DelayTime::create(step.delay),
                                                 engine::CallFunc::create([this, now] { runStep(now); }), nullptr));
        return;
    }
    engine::Node* target = node(step.slot);
    switch (step.op) {
    case Op::None:
    case Op::Lock:
        return;
    case Op::Picture:
        if (auto* back = dynamic_cast<StoryBackSprite*>(target)) {
            back->setBackground(step.name);
        }
        return;
    case Op::CrossFade:
        if (auto* back = dynamic_cast<StoryBackSprite*>(target)) {
            back->setCrossFade(step.name, step.other);
        } else {
            // Without a backdrop no fade will run, so the unlock is sent from here after the
            // step's length.
            owedUnlock(step);
        }
        return;
    case Op::Opacity:
        if (target) {
            // The value is cast without clamping, so it must lie within 0 to 255; on() and off()
            // give the two ends.
            setOpacity(target, static_cast<uint8_t>(step.value));
        }
        return;
    case Op::Visible:
        if (target) {
            target->setVisible(step.value != 0.0f);
        }
        return;
    case Op::FadeIn:
        // No action is created without a target; the null pair makes runEffect() fall back to the
        // owed unlock.
        runEffect(target, target ? engine::FadeIn::create(step.seconds) : nullptr, step);
        return;
    case Op::FadeOut:
        runEffect(target, target ? engine::FadeOut::create(step.seconds) : nullptr, step);
        return;
    case Op::Scale:
        if (target) {
            target->setScale(step.value);
        }
        return;
    case Op::Grow:
        runEffect(target, target ? engine::ScaleTo::create(step.seconds, step.value) : nullptr, step);
        return;
    case Op::Place:
        if (target) {
            target->setPosition(step.x, step.y);
        }
        return;
    case Op::Centre:
        if (target) {
            target->setPosition(winSize().width / 2, winSize().height / 2);
        }
        return;
    case Op::Bump:
        // The rest sits inside the sequence, so the locks clear 0.2 s plus bumpRest after the
        // start.
        runOnLayer(engine::Sequence::create(bumpOnce(), engine::DelayTime::create(bumpRest), nullptr), step);
        return;
    case Op::Knock:
        // No rest follows here: three knocks take 3 * 0.2 = 0.6 s. A negative count is raised to
        // 0, since as unsigned it would become a huge number of repeats.
        runOnLayer(engine::Repeat::create(bumpOnce(), static_cast<unsigned int>(std::max(step.count, 0))), step);
        return;
    case Op::Shake: {
        engine::Node* shaken = step.slot == chapter::kLayer ? &layer : target;
        runEffect(shaken, shaken ? Shake::actionWithDuration(step.seconds, step.x, step.y) : nullptr, step);
        return;
    }
    case Op::Pause:
        runOnLayer(engine::DelayTime::create(step.seconds), step);
        return;
    case Op::Buzz:
        SocialController::makeVibration();
        return;
    case Op::StopEffects:
        SoundController::stopAllEffect();
        return;
    case Op::Sound:
        if (step.sound) {
            step.sound();
        }
        return;
    case Op::Call:
        // Runs within the row, before its next step. The function was cast from the chapter's own
        // class, so the layer must really be of that class.
        if (step.call) {
            (layer.*step.call)();
        }
        return;
    case Op::HoldLine:
        layer.deferLine();
        return;
    default:
        // A step that the skin does not know either still pays its unlock, so the line cannot stay
        // locked.
        if (!runOwn(step)) {
            owedUnlock(step);
        }
        return;
    }
}

bool ChapterInterpreter::runOwn(const Step&) {
    return false;
}

void ChapterInterpreter::setOpacity(engine::Node* target, uint8_t opacity) {
    target->setOpacity(opacity);
}

// ---- Effects and their U ----

void ChapterInterpreter::runEffect(engine::Node* target, engine::FiniteTimeAction* effect, const Step& step) {
    if (target == nullptr || effect == nullptr) {
        owedUnlock(step);
        return;
    }
    if (!step.unlocks) {
        target->runAction(effect);
        return;
    }
    // Locks are not counted. With effects of 0.5 s and 1 s in one row, the locks clear at 0.5 s
    // unless the shorter one is marked noU().
    target->runAction(engine::Sequence::create(effect, engine::CallFunc::create([this] { unlock(); }), nullptr));
}

// Wraps the effect in a step so that it shares the unlock rules of table steps. `seconds` matters
// only when the effect cannot run; otherwise the action's own length decides.
void ChapterInterpreter::runOwnEffect(int slot, engine::FiniteTimeAction* effect, float seconds) {
    Step step;
    step.seconds = seconds;
    step.unlocks = true;
    engine::Node* target = slot == chapter::kLayer ? &layer : node(slot);
    runEffect(target, target ? effect : nullptr, step);
}

void ChapterInterpreter::runOnLayer(engine::FiniteTimeAction* effect, const Step& step) {
    runEffect(&layer, effect, step);
}

void ChapterInterpreter::owedUnlock(const Step& step) {
    if (step.unlocks) {
        // The wait runs on the layer, which exists even when the step's node does not, and
        // runEffect() adds the unlock behind it. With noU() nothing is owed.
        runOnLayer(engine::DelayTime::create(step.seconds), step);
    }
}

void ChapterInterpreter::unlock() {
    layer.setLocks(false);
}
