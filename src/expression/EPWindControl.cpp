/*
 * Simulates gusts in a fixed pool moving along one axis from from to to, with the sign of velocity
 * giving the direction. ProcessActive first tries to create gusts, then moves them and retires
 * those past the goal; epWind reads the result at a point.
 */
#include "expression/EPWindControl.h"

#include "expression/EPPrimitive.h"
#include "expression/Randomizer.h"

namespace expression {

static const float kBirthChance = 0.0625f;

// Gusts already in flight are kept and take on the new velocity.
void EPWindControl::epStartWind(float max, float min, float speed) {
    powerMax = max;
    powerMin = min;
    spawnTimer = 0;
    active = true;
    velocity = to - from >= 0 ? speed : -speed;
}

void EPWindControl::ProcessActive(float dt) {
    // One birth attempt per whole frame of time, the first at once.
    spawnTimer += dt;
    // From a timer of 0, a one-frame step tries at 1 and at 0 and leaves -1; later one-frame steps
    // try once each.
    while (spawnTimer >= 0) {
        float rest = spawnTimer - 1;
        // More frames than a float can count down one by one: one attempt, the rest dropped.
        spawnTimer = rest < spawnTimer ? rest : -1.0f;
        Randomizer* random = Randomizer::instance();
        if (random->Random() >= kBirthChance)
            continue;
        // With every slot taken, the birth is simply lost.
        for (Gust& g : gusts) {
            if (!g.active) {
                g.active = true;
                g.position = from;
                g.power = powerMin + (powerMax - powerMin) * random->Random();
                break;
            }
        }
    }
    for (Gust& g : gusts) {
        if (!g.active)
            continue;
        g.position += velocity * dt;
        if ((velocity > 0 && g.position > to) || (velocity < 0 && g.position < to))
            g.active = false;
    }
}

float EPWindControl::epWind(float x) const {
    // Reach is twice the power on either side, ends excluded: power 3 at 100 covers 94 to 106.
    // Slot order decides overlaps, not strength.
    for (const Gust& g : gusts)
        if (g.active && g.position - 2 * g.power < x && x < g.position + 2 * g.power)
            return velocity >= 0 ? g.power : -g.power;
    return 0;
}

void EPWindControl::epStopWind() {
    for (Gust& g : gusts)
        g.active = false;
    active = false;
}

void EPWindControl::epReverseWind() {
    // The sign is chosen before the swap: 0 to 100 becomes 100 to 0 at -8, whatever the earlier
    // speed.
    velocity = from >= to ? 8.0f : -8.0f;
    float f = from;
    from = to;
    to = f;
}

void EPWindControl::epRenderDebug(EPPrimitive* primitive) const {
    for (const Gust& g : gusts)
        if (g.active)
            primitive->epSetCross(Vec{g.position, 0, 0}, 8 * g.power, 0x00FFFFFFu);
}

} // namespace expression
