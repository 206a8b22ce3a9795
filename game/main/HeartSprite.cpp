#include "main/HeartSprite.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sequence.h"

void HeartSprite::startAnimation() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kLife), engine::RemoveSelf::create(), nullptr));
}
