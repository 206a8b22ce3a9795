/*
 * Advances the whole model by a number of frames and holds the setters and getters for position,
 * scale, rotation, colour and outer forces. Each update runs timelines, then the controls in small
 * pieces, then the motion players, and physics last. Setters only give commands to transition
 * controls, which take effect as those are stepped. The base getters read from mainMotion instead
 * of the controls, so they show what has reached the player and not a goal still ahead.
 */
#include "expression/DUdodoVariri.h"

#include "motion/MMotionPlayer.h"

#include <cmath>

using namespace expression;

namespace {

// Controls are stepped in pieces of at most this many frames.
const float kControlStep = 1.1f;

// A colour channel as the unsigned byte it stands for.
unsigned channel(float c) {
    // Written as a negated comparison so that NaN also gives 0. The limits matter because
    // converting a float outside the unsigned range is undefined; 127.9 gives 127 and 300 gives
    // 255.
    if (!(c > 0))
        return 0;
    return c >= 255 ? 255u : static_cast<unsigned>(c);
}

} // namespace

void DUdodoVariri::CalcLayerFrameInfo(float frames) {
    // One step that is not finite would leave every timeline and control there for good.
    if (!std::isfinite(frames))
        frames = 0;
    // A period of 0 would divide by zero; it means the same as 1, a step on every call.
    unsigned period = roundRobinPeriod ? roundRobinPeriod : 1;
    // With period 3 and phase 0 the counter runs 1, 2, 0: two calls only bank their frames and the
    // third steps with the sum of all three. The phase must lie below the period for a call to
    // match.
    roundRobinCounter = (roundRobinCounter + 1) % period;
    if (roundRobinCounter != roundRobinPhase) {
        accumulatedFrames += frames;
        return;
    }
    float t = frames + accumulatedFrames;
    accumulatedFrames = 0;

    ProgressStereovisionControl();
    ProgressTimelineControl(t);

    float rest = t;
    // For t = 2.5 the pieces are 1.1, 1.1 and about 0.3. The flag forces one pass even when t is
    // 0, so a new command is picked up without time passing. It is cleared before the controls
    // run, so a change raised during a pass brings another.
    while (rest > 0 || changedSinceStep) {
        changedSinceStep = false;
        float s = rest < kControlStep ? rest : kControlStep;
        ProgressEyeControl(s);
        ProgressEyebrowControl(s);
        ProgressMouthControl(s);
        ProgressSelectorControl(s);
        ProgressTransitionControl(s);
        ProgressLoopControl(s);
        ProgressBaseControl(s);
        ProgressWindControl(s);
        float next = rest - s;
        // A remainder too large to wear down by one step would never end.
        if (s > 0 && !(next < rest))
            break;
        rest = next;
    }

    // Comes after the controls have filled the variable buffer and before the players compute
    // their frame, so the players work with this update's values.
    ReflectVariableValue();

    for (MMotionPlayer* player : motionPlayers)
        player->CalcLayerFrameInfo(t);

    // Physics follows the players because stepRecord fetches base layer points, and the outer
    // forces go first because the physics only reads them. With t of 0 all of it stands still.
    if (t != 0) {
        ProgressOuterForce(t);
        ProgressBustControl(t);
        ProgressHairControl(t);
        ProgressPartsControl(t);
    }
}

void DUdodoVariri::ProgressBaseControl(float s) {
    float xy[2];
    coordControl->epProcess(xy, s);
    for (MMotionPlayer* player : motionPlayers)
        player->SetCoord(xy[0], xy[1]);

    float c[4];
    colorControl->epProcess(c, s);
    // Channel 0 lands in the lowest byte, matching how SetColor unpacks: {255, 128, 0, 255} packs
    // to 0xFF0080FF.
    unsigned weight = channel(c[3]) << 24 | channel(c[2]) << 16 | channel(c[1]) << 8 | channel(c[0]);
    for (MMotionPlayer* player : motionPlayers)
        player->SetColorWeight(weight);

    float k = scaleControl->epProcess(s);
    float inverse = 1.0f / (k * modelScale);
    // A zero product gives an infinite inverse, which is replaced by 1. With k = 2 and modelScale
    // = 2 the result is 0.25.
    inverseTotalScale = std::isfinite(inverse) ? inverse : 1.0f;
    for (MMotionPlayer* player : motionPlayers)
        player->SetZoom(k, k);

    float a = 0;
    rotControl->epProcess(a, s);
    for (MMotionPlayer* player : motionPlayers)
        player->SetAngleRad(a);
}

void DUdodoVariri::ProgressOuterForce(float t) {
    // The values are thrown away here; the calls only move the forces on, and the physics reads
    // them through epGet.
    float out[2];
    bustForce->epProcess(out, t);
    hairForce->epProcess(out, t);
    partsForce->epProcess(out, t);
}

void DUdodoVariri::SetRoundRobin(unsigned period, unsigned phase) {
    roundRobinPeriod = period;
    roundRobinPhase = phase;
    // Starts a fresh cycle and drops any banked frames, so time gathered under the old period is
    // not played.
    roundRobinCounter = 0;
    accumulatedFrames = 0;
}

void DUdodoVariri::SetCoord(float x, float y, float frames, float easing) {
    // Makes the next stepping call run a pass even for 0 frames.
    changedSinceStep = true;
    const float v[2] = {x, y};
    coordControl->epSetCommand(v, frames, Easing2Exponent(easing), queuing);
}

void DUdodoVariri::SetScale(float scale, float frames, float easing) {
    changedSinceStep = true;
    scaleControl->epSetCommand(scale, frames, Easing2Exponent(easing), queuing);
}

void DUdodoVariri::SetRot(float radians, float frames, float easing) {
    changedSinceStep = true;
    rotControl->epSetCommand(radians, frames, Easing2Exponent(easing), queuing);
}

void DUdodoVariri::SetColor(unsigned rgba, float frames, float easing) {
    changedSinceStep = true;
    const float v[4] = {static_cast<float>(rgba & 0xFF), static_cast<float>(rgba >> 8 & 0xFF),
                        static_cast<float>(rgba >> 16 & 0xFF), static_cast<float>(rgba >> 24 & 0xFF)};
    colorControl->epSetCommand(v, frames, Easing2Exponent(easing), queuing);
}

void DUdodoVariri::Coord(float* x, float* y) const {
    MPointTemplate<float> p = mainMotion->Coord();
    *x = p.x;
    *y = p.y;
}

float DUdodoVariri::Scale() const {
    return mainMotion->ZoomX();
}

float DUdodoVariri::Rot() const {
    return mainMotion->AngleRad();
}

unsigned DUdodoVariri::Color() const {
    return mainMotion->ColorWeight();
}

// Gives null for any other label; SetOuterForce then does nothing and OuterForce reports 0, 0.
EPTransitionControl* DUdodoVariri::outerForce(std::string_view label) const {
    if (label == "bust")
        return bustForce;
    if (label == "hair")
        return hairForce;
    if (label == "parts")
        return partsForce;
    return nullptr;
}

void DUdodoVariri::SetOuterForce(const std::string& label, float x, float y, float frames, float easing) {
    if (EPTransitionControl* force = outerForce(label)) {
        const float v[2] = {x, y};
        force->epSetCommand(v, frames, Easing2Exponent(easing), queuing);
    }
}

void DUdodoVariri::SetOuterForce(const char* label, float x, float y, float frames, float easing) {
    // A null label becomes an empty string, since building a std::string from a null pointer is
    // undefined.
    SetOuterForce(std::string(label ? label : ""), x, y, frames, easing);
}

void DUdodoVariri::OuterForce(const std::string& label, float* x, float* y) const {
    float v[2] = {0, 0};
    if (const EPTransitionControl* force = outerForce(label))
        force->epGet(v);
    *x = v[0];
    *y = v[1];
}

void DUdodoVariri::OuterForce(const char* label, float* x, float* y) const {
    OuterForce(std::string(label ? label : ""), x, y);
}

void DUdodoVariri::Skip() {
    SkipTimelineControl();
    bustForce->epSkip();
    hairForce->epSkip();
    partsForce->epSkip();
    // These three return the physics to its loaded starting state and mark the next step as a
    // first one, rather than running it forward.
    SkipBustControl();
    SkipHairControl();
    SkipPartsControl();
    SkipEyeControl();
    SkipEyebrowControl();
    SkipMouthControl();
    SkipSelectorControl();
    SkipTransitionControl();
    coordControl->epSkip();
    scaleControl->epSkip();
    rotControl->epSkip();
    colorControl->epSkip();
}

void DUdodoVariri::Pass() {
    PassTimelineControl();
}
