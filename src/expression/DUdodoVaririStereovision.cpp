/*
 * Spreads the range of matched variables over several screens, so that each motion player shows
 * its own part of it. Initialisation takes each range from the main motion, the update turns it
 * into one scale and offset per screen, and SetMotionValue applies these when values are written.
 * The setters only raise a changed flag, which the progress step acts on while stereovision is
 * enabled.
 */
#include "expression/DUdodoVariri.h"

#include "motion/MMotionPlayer.h"

void DUdodoVariri::InitStereovisionControl(PSBValue control) {
    PSBValue list = control["variableMatchList"];
    for (unsigned i = 0; i < list.size(); ++i) {
        std::string label(list[i].asString());
        float min = 0, max = 0;
        if (!mainMotion->GetVariableRange(label, &min, &max))
            continue;
        Stereovision variable;
        variable.min = min;
        variable.max = max;
        stereovisionVariables.emplace(motion::string(label.c_str()), std::move(variable));
        SetVariable(label, 0, 0, 0);
    }
    UpdateStereovisionParameter();
}

void DUdodoVariri::UpdateStereovisionParameter() {
    const float k = parallaxRatio * stereovisionVolume;
    const unsigned n = screenCount;
    for (auto& entry : stereovisionVariables) {
        Stereovision& variable = entry.second;
        variable.screens.clear();
        // One screen has no parallax to spread over (and would divide by n - 1 = 0).
        if (n < 2)
            continue;
        const float range = variable.max - variable.min;
        // The ratio splits the range into a shift (a) and a visible width (b). With -30..30, k =
        // 0.5 and two screens, both are 30: screen 0 maps to 0..30 with offset 15, screen 1 to
        // -30..0 with offset -15, and both have scale 0.5.
        const float a = range * k;
        const float b = range * (1 - k);
        for (unsigned i = 0; i < n; ++i) {
            float lo = variable.min + (static_cast<float>(n - 1 - i) * a) / static_cast<float>(n - 1);
            float hi = lo + b;
            StereovisionScreen screen;
            screen.scale = (hi - lo) / range;
            screen.offset = lo - variable.min * screen.scale;
            variable.screens.push_back(screen);
        }
    }
}

void DUdodoVariri::ProgressStereovisionControl() {
    // The size tests let each switch act once, and no second player is made while there is no
    // variable to shift.
    if (stereovisionEnabled && motionPlayers.size() == 1 && !stereovisionVariables.empty())
        motionPlayers.push_back(DuplicateMotion(mainMotion));
    else if (!stereovisionEnabled && motionPlayers.size() == 2) {
        delete motionPlayers[1];
        motionPlayers.pop_back();
    }
    if (stereovisionEnabled && stereovisionChanged) {
        UpdateStereovisionParameter();
        stereovisionChanged = false;
    }
}

void DUdodoVariri::ClearStereovisionControl() {
    stereovisionVariables.clear();
}

void DUdodoVariri::SetStereovisionVolume(float volume) {
    if (volume != stereovisionVolume)
        stereovisionChanged = true;
    stereovisionVolume = volume;
}

void DUdodoVariri::SetStereovisionParallaxRatio(float ratio) {
    if (ratio != parallaxRatio)
        stereovisionChanged = true;
    parallaxRatio = ratio;
}
