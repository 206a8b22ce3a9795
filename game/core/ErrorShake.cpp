/*
 * Sounds the error, paints the text red and runs a shake whose closing callback restores the
 * colour and clears the flag. That callback holds the caller's flag by reference, so the flag must
 * outlive the action.
 */
#include "core/ErrorShake.h"

#include "core/Shake.h"
#include "core/SoundController.h"
#include "engine/ActionInstant.h"
#include "engine/Node.h"
#include "engine/Sequence.h"

void ErrorShake::start(engine::Node* text, bool& shaking, engine::Color3B own, const Paint& paint) {
    if (shaking) {
        return;
    }
    SoundController::errorTapped();
    if (text == nullptr) {
        return;
    }
    shaking = true;
    paint(engine::Color3B::RED);
    text->runAction(engine::Sequence::create(Shake::actionWithDuration(kTime, kStrength),
                                             engine::CallFunc::create([&shaking, own, paint] {
                                                 paint(own);
                                                 shaking = false;
                                             }),
                                             nullptr));
}
