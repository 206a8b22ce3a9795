#pragma once
// Observer of a motion player's events; every default body does nothing. Not owned by players.

#include <string>

class MMotionPlayer;
struct MMotionLayerParam;

class MMotionEventListener {
public:
    virtual ~MMotionEventListener() = default;
    virtual void OnAction(const MMotionPlayer*, const char* /*label*/, const char* /*action*/) {}
    virtual void OnSync(const MMotionPlayer*) {}
    virtual void OnCameraModified(const MMotionPlayer*) {}
    virtual void OnFindMotion(const MMotionPlayer*, std::string& /*chara*/, std::string& /*motion*/) {}
    virtual void OnNewLayer(const MMotionPlayer*, const char* /*label*/, MMotionLayerParam* /*userParam*/) {}
    virtual void OnSetVariable(const MMotionPlayer*, const char* /*name*/, float* /*value*/) {}
};
