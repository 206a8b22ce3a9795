/*
 * Loads and steps the swinging physics for bust, hair and parts. Init methods turn each enabled
 * PSB entry into a control plus a saved initial state, and register the variables it drives. A
 * progress call reads the shared outer force and the model's angle, runs each record's sub-steps
 * from its base layer's point, and writes the results to the variable buffer. Hair and parts run
 * through the same Pend functions and differ only in their vector, force, scale and control type.
 * Outer forces are only read here, so they must be advanced before the physics in each update.
 */
#include "expression/DUdodoVariri.h"

#include "expression/EPUtil.h"
#include "motion/MMotionPlayer.h"

using namespace expression;

void DUdodoVariri::BustPSBToInternal(PSBValue param, EPBustControl::InternalParam* out) {
    out->op = PSBToVec(param["op"]);
    out->p = PSBToVec(param["p"]);
    out->pv = PSBToVec(param["pv"]);
    out->ofs = param["ofs"].asFloat();
}

void DUdodoVariri::PendPSBToInternal(PSBValue param, EPPendControl::InternalParam* out) {
    out->op = PSBToVec(param["op"]);
    // A pendulum keeps two elements each of bp, p and pv but a single op, so those three PSB
    // arrays are indexed by k.
    for (unsigned k = 0; k < 2; ++k) {
        out->bp[k] = PSBToVec(param["bp"][k]);
        out->p[k] = PSBToVec(param["p"][k]);
        out->pv[k] = PSBToVec(param["pv"][k]);
    }
    out->ofs = param["ofs"].asFloat();
    out->bendR = param["bendR"].asFloat();
    out->bendS = param["bendS"].asFloat();
}

// Hands a newly allocated control to the caller, which keeps it in a Bust record; the starting
// state is set separately through epSetInternal.
EPBustControl* DUdodoVariri::NewBustControl(PSBValue entry) {
    EPBustControl::PresentParam param;
    param.gravity = entry["gravity"].asFloat();
    param.spring = entry["spring"].asFloat();
    param.friction = entry["friction"].asFloat();
    param.scale_x = entry["scale_x"].asFloat();
    param.scale_y = entry["scale_y"].asFloat();
    return new EPBustControl(param);
}

EPPendControl* DUdodoVariri::NewPendControl(PSBValue entry) {
    EPPendControl::PresentParam param;
    param.gravity = entry["gravity"].asFloat();
    param.friction_x = entry["friction_x"].asFloat();
    param.friction_y = entry["friction_y"].asFloat();
    param.b_rate = entry["b_rate"].asFloat();
    param.v_bound = entry["v_bound"].asFloat();
    param.ud_eft = entry["ud_eft"].asInt();
    for (unsigned k = 0; k < 2; ++k) {
        param.length[k] = entry["length"][k].asFloat();
        param.scale_x[k] = entry["scale_x"][k].asFloat();
        param.scale_y[k] = entry["scale_y"][k].asFloat();
    }
    param.bend_spd = entry["bend_spd"].asFloat();
    param.bend_vol = entry["bend_vol"].asFloat();
    return new EPPendControl(param);
}

// Returns the length of the list, disabled entries included. With three entries of which one is
// disabled, it returns 3 but adds two records, so the result is no count of bustControls.
unsigned DUdodoVariri::InitBustControl(PSBValue list) {
    const unsigned n = list.size();
    for (unsigned i = 0; i < n; ++i) {
        PSBValue entry = list[i];
        if (!entry["enabled"].asBool())
            continue;
        Bust bust;
        // The starting state stays in the record as well as going to the control, because
        // SkipBustControl puts it back later.
        BustPSBToInternal(entry["param"], &bust.initial);
        bust.control = NewBustControl(entry);
        bust.control->epSetInternal(&bust.initial);
        bust.baseLayer = entry["baseLayer"].asString();
        bust.var_lr = entry["var_lr"].asString();
        bust.var_ud = entry["var_ud"].asString();
        // Both variables share the index of the one record that writes them.
        const unsigned index = static_cast<unsigned>(bustControls.size());
        RegisterControl(bust.var_lr, control_type_t::Bust, index);
        RegisterControl(bust.var_ud, control_type_t::Bust, index);
        bustControls.push_back(std::move(bust));
    }
    return n;
}

unsigned DUdodoVariri::InitHairControl(PSBValue list) {
    return InitPendControl(hairControls, list, control_type_t::Hair);
}

unsigned DUdodoVariri::InitPartsControl(PSBValue list) {
    return InitPendControl(partsControls, list, control_type_t::Parts);
}

// The type must be the one that belongs to the given vector, because each registered index has a
// meaning only within that vector. Like InitBustControl, it returns the full list length and not
// the number of records added.
unsigned DUdodoVariri::InitPendControl(motion::vector<Pend>& pends, PSBValue list, control_type_t type) {
    const unsigned n = list.size();
    for (unsigned i = 0; i < n; ++i) {
        PSBValue entry = list[i];
        if (!entry["enabled"].asBool())
            continue;
        Pend pend;
        PendPSBToInternal(entry["param"], &pend.initial);
        pend.control = NewPendControl(entry);
        pend.control->epSetInternal(&pend.initial);
        pend.baseLayer = entry["baseLayer"].asString();
        pend.var_lr = entry["var_lr"].asString();
        pend.var_lrm = entry["var_lrm"].asString();
        pend.var_ud = entry["var_ud"].asString();
        // Three variables lead back to this one pendulum, so they are all registered under the
        // same slot.
        const unsigned index = static_cast<unsigned>(pends.size());
        RegisterControl(pend.var_lr, type, index);
        RegisterControl(pend.var_lrm, type, index);
        RegisterControl(pend.var_ud, type, index);
        pends.push_back(std::move(pend));
    }
    return n;
}

namespace {

// Runs one physics record's sub-steps from its base layer's point (the last base when the layer
// is missing or not a point) and slides the record's anchor on. False when no step ran.
template <class Record, class Step>
bool stepRecord(const DUdodoVariri& player, Record& record, float frames, Step step) {
    float base[2] = {record.lastBase[0], record.lastBase[1]};
    player.FetchPointShape(record.baseLayer, &base[0], &base[1]);
    // The old anchor goes in beside the new base, so lastBase may be overwritten only after this
    // call. The write-back below happens whether or not a step ran.
    bool stepped = EPUtil::epSubSteps(record.firstStep, frames, base, record.lastBase, step);
    record.lastBase[0] = base[0];
    record.lastBase[1] = base[1];
    return stepped;
}

} // namespace

void DUdodoVariri::ProgressBustControl(float frames) {
    float force[2];
    bustForce->epGet(force);
    // Force and angle are read once, so every bust and every sub-step in this call works with the
    // same values.
    const float angle = mainMotion->AngleRad();
    for (Bust& bust : bustControls) {
        EPBustControl* control = bust.control;
        float out[2] = {0, 0};
        // The lambda captures out by reference and is called once for each sub-step, so after
        // stepRecord the array holds what the final sub-step left there.
        auto step = [&](float x, float y, float s) {
            control->epProcess(x, y, out[0], out[1], force[0], force[1], s, bustScale, angle);
        };
        // No step ran: the variables keep what the last step wrote.
        if (!stepRecord(*this, bust, frames, step))
            continue;
        EPUtil::epSnapZero(out, 2);
        SetVariableBuffer(bust.var_lr, out[0]);
        SetVariableBuffer(bust.var_ud, out[1]);
    }
}

void DUdodoVariri::ProgressHairControl(float frames) {
    ProgressPendControl(hairForce, hairControls, hairScale, frames);
}

void DUdodoVariri::ProgressPartsControl(float frames) {
    ProgressPendControl(partsForce, partsControls, partsScale, frames);
}

void DUdodoVariri::ProgressPendControl(const EPTransitionControl* forceControl, motion::vector<Pend>& pends,
                                       float scale, float frames) {
    float force[2];
    forceControl->epGet(force);
    const float angle = mainMotion->AngleRad();
    for (Pend& pend : pends) {
        EPPendControl* control = pend.control;
        // Passed again on every call because StartWind may have deleted or replaced the object
        // since the last one, and a kept pointer would dangle. It is null while there is no wind.
        control->epUpdateWind(wind);
        // lrTip, lrMiddle, ud
        float out[3] = {0, 0, 0};
        auto step = [&](float x, float y, float s) {
            // epProcess takes the middle value before the tip, hence out[1] ahead of out[0].
            // Swapping them would exchange var_lr and var_lrm.
            control->epProcess(x, y, out[1], out[0], out[2], force[0], force[1], s, scale, angle);
        };
        if (!stepRecord(*this, pend, frames, step))
            continue;
        EPUtil::epSnapZero(out, 3);
        SetVariableBuffer(pend.var_lr, out[0]);
        SetVariableBuffer(pend.var_lrm, out[1]);
        SetVariableBuffer(pend.var_ud, out[2]);
    }
}

void DUdodoVariri::SkipBustControl() {
    for (Bust& bust : bustControls) {
        // Puts the state loaded from the PSB back before epSkip, dropping any swing in progress.
        // Setting firstStep makes the next stepRecord call start afresh instead of continuing from
        // the earlier motion.
        bust.control->epSetInternal(&bust.initial);
        bust.control->epSkip();
        bust.firstStep = true;
    }
}

void DUdodoVariri::SkipHairControl() {
    SkipPendControl(hairControls);
}

void DUdodoVariri::SkipPartsControl() {
    SkipPendControl(partsControls);
}

void DUdodoVariri::SkipPendControl(motion::vector<Pend>& pends) {
    // Same reset as for the bust records, shared by hair and parts.
    for (Pend& pend : pends) {
        pend.control->epSetInternal(&pend.initial);
        pend.control->epSkip();
        pend.firstStep = true;
    }
}

void DUdodoVariri::ClearBustControl() {
    deleteControls(bustControls);
}

void DUdodoVariri::ClearHairControl() {
    ClearPendControl(hairControls);
}

void DUdodoVariri::ClearPartsControl() {
    ClearPendControl(partsControls);
}

void DUdodoVariri::ClearPendControl(motion::vector<Pend>& pends) {
    deleteControls(pends);
}
