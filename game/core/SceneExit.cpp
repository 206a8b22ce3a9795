/*
 * Splits a scene's departure in two: the caller's flag and the banner are dealt with at once, and
 * the rest sits in one closure that runs either immediately or as the last step of an action
 * sequence. The flag is raised before anything else, so a second tap during the curtain is turned
 * away.
 */
#include "core/SceneExit.h"

#include "core/AdController.h"
#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"

bool SceneExit::leave(engine::Node* layer, bool& leaving) const {
    if (leaving) {
        return false;
    }
    leaving = true;
    if (hideBanner) {
        AdController::sharedInstance()->stopBanner();
    }
    // The closure keeps its own copy, because the caller's SceneExit may be a local that is gone
    // by the time the curtain ends 2 s later.
    const SceneExit exit = *this;
    auto handOver = [exit] {
        if (exit.end) {
            exit.end();
        }
        if (exit.next) {
            replaceThroughWhite(exit.next(), exit.whiteFade);
        }
        if (exit.afterwards) {
            exit.afterwards();
        }
    };
    if (curtain == Curtain::None) {
        handOver();
        return true;
    }
    Util* util = Util::sharedUtil();
    engine::Sprite* sheet = curtain == Curtain::RPG ? util->getRPGEyeCatchSprite() : util->getEyeCatchSprite();
    auto* done = engine::CallFunc::create(handOver);
    if (sheet) {
        layer->addChild(sheet, kCurtainZ);
        sheet->runAction(engine::Sequence::create(engine::FadeIn::create(kCurtainFadeIn),
                                                  engine::DelayTime::create(kCurtainHold), done, nullptr));
    } else {
        layer->runAction(
            engine::Sequence::create(engine::DelayTime::create(kCurtainFadeIn + kCurtainHold), done, nullptr));
    }
    return true;
}

void SceneExit::replaceThroughWhite(engine::Scene* next, float seconds) {
    // With a null scene the running one stays, and leave() still goes on to call afterwards.
    if (next == nullptr) {
        return;
    }
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(seconds, next, engine::Color3B::WHITE));
}
