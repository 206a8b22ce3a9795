/*
 * Draws a magic circle on a plain node and animates that node as a whole, so one script scales and
 * fades the parts together.
 */
#include "rpg/CutinMagic.h"

#include "rpg/EffectKit.h"

#include <new>

using namespace effect;

namespace {
constexpr int kGlowZ = -1;
} // namespace

CutinMagic* CutinMagic::create(const engine::Color3B& colour) {
    CutinMagic* magic = new (std::nothrow) CutinMagic();
    if (!magic || !magic->init()) {
        delete magic;
        return nullptr;
    }
    // Needed for the fade: the node draws nothing itself, so its opacity must pass down to the
    // circle's sprites.
    magic->setCascadeOpacityEnabled(true);
    magic->setInit(colour);
    return engine::autoreleased(magic);
}

void CutinMagic::setInit(const engine::Color3B& colour) {
    addMagicCircle(this, "particle_magic_out", "particle_magic_in", colour, engine::Node::INVALID_TAG,
                   engine::Node::INVALID_TAG, kGlowZ);
}

CutinMagic* CutinMagic::setUnique(int code) {
    unique_ = code;
    return this;
}

// Scale and opacity are reset because an earlier run leaves the node widened and faded out. The
// script takes 0.5 + 0.5 + 1.5 + 0.5 = 3 s.
void CutinMagic::startZudParticleMagic(bool remove) {
    stopAllActions();
    setScale(0.0f);
    setOpacity(255);
    play(this,
         {wait(0.5f), scaleTo(0.5f, 2.0f, 0.5f), wait(1.5f), together({fadeOut(0.5f), scaleTo(0.5f, 2.4f, 0.7f)})},
         remove);
}
