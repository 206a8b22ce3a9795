/*
 * Chooses what a player plays and passes its callbacks on to listeners. SetChara and Play hold
 * back a stealth request while no lookup character is set, and otherwise hand the name to
 * applyChara or _Play. _Play looks the motion up and sends type 0 to PlayMotion, which loads
 * lists, parameters and trees, and type 1 to PlayDirectionalMotion, which first picks a sub-motion
 * by angle. The facing angle lives in `direction` while a directional motion is set and in the
 * root layer otherwise, and the angle methods hide that difference.
 */
#include "motion/MMotionPlayer.h"

#include "motion/MotionMath.h"

namespace {

// Shared by all players and copied into the root layer at construction, so a change reaches later
// players and leaves existing ones as they are.
MMotionPlayer::transform_method gDefaultTransformOrder[4] = {
    MMotionPlayer::transform_flip, MMotionPlayer::transform_slant, MMotionPlayer::transform_zoom,
    MMotionPlayer::transform_rotate};

} // namespace

MMotionPlayer::MMotionPlayer(MMotionManager* m, std::string chara)
    : manager(m), owner(this), lookupChara(chara.c_str()), charaId(chara.c_str()) {
    // Layer 0 is the root. The angle and property methods index it without a check, so it has to
    // exist from the start.
    layers.resize(1);
    layers[0].userParam.shown = false;
    GetDefaultTransformOrder(layers[0].transformOrder);
}

void MMotionPlayer::SetDefaultTransformOrder(const transform_method order[4]) {
    for (int i = 0; i < 4; ++i)
        gDefaultTransformOrder[i] = order[i];
}

void MMotionPlayer::GetDefaultTransformOrder(transform_method out[4]) {
    for (int i = 0; i < 4; ++i)
        out[i] = gDefaultTransformOrder[i];
}

void MMotionPlayer::OnAction(const char* label, const char* action) {
    // Reading size() on each turn keeps the loop valid if a listener registers another one during
    // the call; the newcomer is then called in the same pass.
    for (size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->OnAction(this, label, action);
}

void MMotionPlayer::OnSync() {
    for (size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->OnSync(this);
}

void MMotionPlayer::OnCameraModified() {
    for (size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->OnCameraModified(this);
}

// Both strings go by reference from listener to listener, so a later one sees, and may replace,
// what an earlier one wrote.
void MMotionPlayer::OnFindMotion(std::string& chara, std::string& name) {
    for (size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->OnFindMotion(this, chara, name);
}

float MMotionPlayer::Random() {
    return manager->Random();
}

void MMotionPlayer::RegisterEventListener(MMotionEventListener* listener) {
    // A listener is kept once, so one unregister call is enough to remove it.
    for (MMotionEventListener* l : listeners)
        if (l == listener)
            return;
    listeners.push_back(listener);
}

void MMotionPlayer::UnregisterEventListener(MMotionEventListener* listener) {
    for (auto it = listeners.begin(); it != listeners.end(); ++it) {
        if (*it == listener) {
            listeners.erase(it);
            return;
        }
    }
}

void MMotionPlayer::CoerceThreadSafe() {
    // factorCache stands for all three caches, which are created together, so a repeated call
    // keeps the existing ones.
    if (factorCache)
        return;
    factorCache = new MFactorEntityMap;
    easingCache = new MEasingEntityMap;
    bezierPathCache = new MBezierPathEntityMap;
}

void MMotionPlayer::SetChara(const std::string& name, unsigned flags) {
    motion::string n(name.c_str());
    if ((flags & play_stealth) && lookupChara.empty()) {
        pendingChara = n;
        return;
    }
    applyChara(n, flags);
    // A stealth request held back earlier now runs on top. With no lookup character, SetChara("b",
    // play_stealth) and then SetChara("a", 0) leaves charaId "a" and lookupChara "b".
    if (!pendingChara.empty()) {
        motion::string pending;
        pending.swap(pendingChara);
        applyChara(pending, play_stealth);
    }
}

void MMotionPlayer::applyChara(const motion::string& name, unsigned flags) {
    const motion::string& current = (flags & play_stealth) ? lookupChara : charaId;
    if (name == current)
        return;
    lookupChara = name;
    if (!(flags & play_stealth))
        charaId = name;
    // Motion names belong to a character, so both ids are cleared; the same name then passes the
    // equality test in _Play and is looked up again.
    stealthPlayingId.clear();
    playingId.clear();
    playing = false;
}

void MMotionPlayer::Play(const std::string& name, unsigned flags) {
    Play(name.c_str(), flags);
}

void MMotionPlayer::Play(const char* name, unsigned flags) {
    motion::string n(name ? name : "");
    if ((flags & play_stealth) && lookupChara.empty()) {
        pendingPlay = n;
        return;
    }
    _Play(n, flags);
    if (!pendingPlay.empty()) {
        motion::string pending;
        pending.swap(pendingPlay);
        _Play(pending, play_stealth);
    }
}

bool MMotionPlayer::isPlayableDirectional(PSBValue m) {
    unsigned n = m["division"].size();
    return n > 0 && m["motionList"].size() >= n;
}

void MMotionPlayer::_Play(const motion::string& name, unsigned flags) {
    const motion::string& current = (flags & play_stealth) ? stealthPlayingId : playingId;
    // Replaying the current name does nothing unless forced. play_no_interrupt skips this test
    // too, so it can restart a stopped motion, while the next test protects one that is still
    // playing.
    if (!(flags & (play_force | play_no_interrupt)) && name == current)
        return;
    if (!(flags & play_force) && playing && (flags & play_no_interrupt))
        return;
    // Runs before PlayMotion rebuilds the layer tree, while the outgoing layers are still in
    // place.
    if (flags & play_join)
        PrepareJoin();
    PSBValue found;
    bool ok = FindMotion(lookupChara, name, &found);
    int type = found["type"].asInt();
    // A directional motion without its sector lists cannot pick a motion: treat it as absent.
    if (ok && type == 1 && !isPlayableDirectional(found))
        ok = false;
    if (!ok) {
        archiveRoot = PSBValue();
        playing = false;
        return;
    }
    stealthPlayingId = name;
    if (!(flags & play_stealth))
        playingId = name;
    archiveRoot = found.root();
    if (type == 0) {
        // The facing angle moves back to the root layer here, and the other way in the type 1
        // branch, so AngleDeg() gives the same value across the switch.
        if (directional) {
            layers[0].userParam.angle = direction;
            direction = 0;
        }
        directional = false;
        PlayMotion(found, flags);
    } else if (type == 1) {
        if (!directional) {
            direction = layers[0].userParam.angle;
            layers[0].userParam.angle = 0;
        }
        directional = true;
        division = found["division"];
        motionList = found["motionList"];
        // No sector has index -1, so PlayDirectionalMotion cannot take its early return for an
        // unchanged sector.
        directionIndex = -1;
        PlayDirectionalMotion(flags);
    }
}

bool MMotionPlayer::FindMotion(const motion::string& chara, const motion::string& name, PSBValue* out) {
    std::string c(chara.c_str());
    std::string m(name.c_str());
    owner->OnFindMotion(c, m);
    return manager->FindMotion(c.c_str(), m.c_str(), out, archiveRoot);
}

void MMotionPlayer::PlayMotion(PSBValue m, unsigned flags) {
    motion = m;
    priorityList = TimedList();
    priorityList.list = m["priority"];
    priorityList.count = priorityList.list.size();
    tagList = TimedList();
    tagList.list = m["tag"];
    tagList.count = tagList.list.size();
    priorityOrder.clear();
    loopTime = m["loopTime"].asFloat();
    lastTime = m["lastTime"].asFloat();
    PSBValue b = m["bounds"];
    bounds[0] = b["left"].asFloat();
    bounds[1] = b["top"].asFloat();
    bounds[2] = b["right"].asFloat();
    bounds[3] = b["bottom"].asFloat();
    ReleaseParameter();
    RegisterParameter(m["parameter"]);
    // Looks among the parameters registered on the line above, so the release, register, find
    // order matters.
    timeParameter = FindParameter(m["parameterize"]);
    playing = true;
    syncWaiting = false;
    BuildLayerTree();
    BuildVariableTree();
    if (flags & play_keep_time)
        cueRequested = true;
    else
        SetTickCount(0);
}

void MMotionPlayer::PlayDirectionalMotion(unsigned flags) {
    float d = motion::wrapDegrees(direction + manager->DirectionOffset());
    unsigned n = division.size();
    // Starts at n, which the modulo below turns into entry 0 when no sector matches. With
    // divisions 45, 135, 225, 315, an angle of 90 gives entry 1, while 350 and exactly 45 both end
    // as entry 0.
    unsigned i = n;
    for (unsigned k = 1; k < n; ++k) {
        if (division[k - 1].asFloat() < d && d <= division[k].asFloat()) {
            i = k;
            break;
        }
    }
    int entry = n ? static_cast<int>(i % n) : -1;
    if (entry == directionIndex)
        return;
    directionIndex = entry;
    PSBValue found;
    bool ok =
        entry >= 0 && static_cast<unsigned>(entry) < motionList.size() &&
        FindMotion(lookupChara, motion::string(motionList[static_cast<unsigned>(entry)].asString()), &found);
    if (!ok) {
        archiveRoot = PSBValue();
        playing = false;
        return;
    }
    archiveRoot = found.root();
    // Bypasses _Play, so the playing ids keep the name of the directional motion, not of the
    // sub-motion.
    PlayMotion(found, flags);
}

void MMotionPlayer::SetDirection(float degrees) {
    float d = motion::wrapDegrees(degrees);
    if (d == direction)
        return;
    direction = d;
    // Keeps the time, so turning into another sector does not rewind to 0.
    if (directional)
        PlayDirectionalMotion(play_keep_time);
}

void MMotionPlayer::SetAngleDeg(float degrees) {
    if (directional) {
        SetDirection(degrees);
        return;
    }
    if (degrees != layers[0].userParam.angle) {
        ModifyRoot();
        layers[0].userParam.angle = degrees;
    }
}

void MMotionPlayer::SetAngleRad(float radians) {
    // Pi radians becomes about 1130.97 here and 180 degrees after the division.
    float product = radians * 360.0f;
    SetAngleDeg(static_cast<float>(product / motion::kTwoPi));
}

float MMotionPlayer::AngleDeg() const {
    return directional ? direction : layers[0].userParam.angle;
}

float MMotionPlayer::AngleRad() const {
    return static_cast<float>(AngleDeg() * motion::kTwoPi / 360.0);
}

// Gives 0 for a player without a parent and 1 for its direct child.
unsigned MMotionPlayer::familyDepth() const {
    unsigned depth = 0;
    for (const MMotionPlayer* p = parent; p; p = p->parent)
        ++depth;
    return depth;
}
