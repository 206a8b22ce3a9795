/*
 * Builds, copies and tears down an expression player, and answers shape queries from its main
 * motion player. Construction first fills motionPlayers and mainMotion, then Init resets the
 * state, makes the base controls, starts the archive's base motion and passes the metadata to
 * InitPhysics, which refills the control lists. Init dereferences mainMotion, so that order is
 * fixed. Setters such as Show reach all motion players, while queries such as IsHidden ask the
 * main one.
 */
#include "expression/DUdodoVariri.h"

#include "motion/MMotionPlayer.h"
#include "psb/PSBObject.h"

#include <cmath>

using namespace expression;

// A virtual call from here would stop at this class's GenerateMotion, so the manager and flags are
// stored until Construct runs.
DUdodoVariri::DUdodoVariri(MMotionManager* manager, const PSBObject* archive, unsigned flags)
    : archive(archive), pendingManager(manager), pendingFlags(flags) {}

void DUdodoVariri::Construct() {
    // Makes a repeated call harmless to the existing player: no second motion player is added and
    // Init is not run again.
    if (mainMotion)
        return;
    MMotionPlayer* player = GenerateMotion(pendingManager, std::string());
    // Bit 0 of the flags asks for this; it is applied before Init starts using the player.
    if (pendingFlags & 1)
        player->CoerceThreadSafe();
    motionPlayers.push_back(player);
    mainMotion = player;
    Init();
}

DUdodoVariri::DUdodoVariri(DUdodoVariri* source)
    : archive(source->archive), pendingManager(nullptr), pendingFlags(0) {
    motionPlayers.reserve(source->motionPlayers.size());
    // DuplicateMotion is called on source, a finished object, so its most derived override runs.
    // Called on this half-built copy it would stop at the base version.
    for (MMotionPlayer* player : source->motionPlayers)
        motionPlayers.push_back(source->DuplicateMotion(player));
    mainMotion = motionPlayers.empty() ? nullptr : motionPlayers[0];
    // Init needs a main motion player, so a copy of an empty source ends here with its base
    // controls still null.
    if (!mainMotion)
        return;
    Init();
    // Must follow Init, which resets scales, mirror flags and base controls and would wipe the
    // copied state.
    AssignState(source);
}

// The archive is left alone because the player borrows it. The wind and the base controls may be
// null, and delete then does nothing.
DUdodoVariri::~DUdodoVariri() {
    ClearPhysics();
    delete wind;
    deleteBaseControls();
    deleteMotionPlayers();
}

void DUdodoVariri::deleteBaseControls() {
    delete coordControl;
    delete scaleControl;
    delete colorControl;
    delete rotControl;
    delete bustForce;
    delete hairForce;
    delete partsForce;
}

void DUdodoVariri::deleteMotionPlayers() {
    for (MMotionPlayer* player : motionPlayers)
        delete player;
    motionPlayers.clear();
    // mainMotion points at the first entry just deleted, so it is cleared with the list.
    mainMotion = nullptr;
}

MMotionPlayer* DUdodoVariri::GenerateMotion(MMotionManager* manager, const std::string& chara) {
    return new MMotionPlayer(manager, chara);
}

MMotionPlayer* DUdodoVariri::DuplicateMotion(MMotionPlayer* source) {
    return new MMotionPlayer(*source, nullptr);
}

void DUdodoVariri::Init() {
    // With no archive a default PSBValue stands for the metadata, and the rest of Init takes the
    // same path.
    PSBValue metadata = archive ? archive->root()["metadata"] : PSBValue();

    inverseTotalScale = 1;
    modelScale = 1;
    bustScale = hairScale = partsScale = 1;
    stereovisionVolume = 1;
    queuing = false;
    changedSinceStep = false;
    delete wind;
    wind = nullptr;
    effectiveMirror = userMirror = modelMirror = false;
    accumulatedFrames = 0;
    roundRobinPeriod = 1;
    roundRobinPhase = 0;
    roundRobinCounter = 0;
    parallaxRatio = 0.2f;
    stereovisionEnabled = false;
    renderScreen = 0;
    screenCount = 2;
    stereovisionChanged = true;
    windStart = windGoal = windSpeed = windPowerMin = windPowerMax = 0;

    // Init runs once per object; a second run would only renew the base controls.
    deleteBaseControls();
    coordControl = new EPTransitionControl(2);
    scaleControl = new EPTransitionControl(1);
    colorControl = new EPTransitionControl(4);
    rotControl = new EPRotateControl();
    bustForce = new EPTransitionControl(2);
    hairForce = new EPTransitionControl(2);
    partsForce = new EPTransitionControl(2);

    SetCoord(0, 0, 0, 0);
    SetScale(1, 0, 0);
    SetRot(0, 0, 0);
    SetColor(0x808080FF, 0, 0);

    PSBValue base = metadata["base"];
    mainMotion->SetChara(base["chara"].asString(), 0);
    mainMotion->Play(base["motion"].asString(), 0);

    InitPhysics(metadata);
}

namespace {

// 1 / (model scale x current scale); 1 where that has no finite value (a zero scale).
float inverseScale(float product) {
    // A product of 4 gives 0.25; a product of 0 gives infinity, which the next line turns into 1.
    float inverse = 1.0f / product;
    return std::isfinite(inverse) ? inverse : 1.0f;
}

} // namespace

void DUdodoVariri::InitPhysics(PSBValue metadata) {
    // Old registrations must go before new ones are made, because RegisterControl keeps the first
    // entry of a label and would ignore the new one.
    ClearPhysics();

    modelMirror = metadata["mirror"].asBool();
    InitMirrorState();

    mainMotion->CalcLayerFrameInfo(0);

    modelScale = metadata["scale"].asFloat();
    // Init has made scaleControl by now. If it reports 1, a model scale of 0.5 gives 2 here.
    inverseTotalScale = inverseScale(modelScale * scaleControl->epGet());

    PSBValue member;
    // InitVariable is skipped when the metadata has no such member. The same local is reused for
    // the later optional sections.
    if (metadata.findMember("variableList", &member))
        InitVariable(member);

    InitBustControl(metadata["bustControl"]);
    InitHairControl(metadata["hairControl"]);
    InitPartsControl(metadata["partsControl"]);

    InitEyeControl(metadata["eyeControl"]);
    InitEyebrowControl(metadata["eyebrowControl"]);
    InitMouthControl(metadata["mouthControl"]);

    InitTransitionControl(metadata["transitionControl"]);

    if (metadata.findMember("selectorControl", &member))
        InitSelectorControl(member);

    InitClampControl(metadata["clampControl"]);
    InitLoopControl(metadata["loopControl"]);
    InitMirrorControl(metadata["mirrorControl"]);

    if (metadata.findMember("instantVariableList", &member))
        InitInstantVariable(member);

    InitTimelineControl(metadata["timelineControl"]);

    if (metadata.findMember("stereovisionControl", &member))
        InitStereovisionControl(member);
}

void DUdodoVariri::ClearPhysics() {
    // Entries name a control by type and index, so they mean nothing once the control lists are
    // emptied.
    controlRegistry.clear();
    ClearBustControl();
    ClearHairControl();
    ClearPartsControl();
    ClearEyeControl();
    ClearEyebrowControl();
    ClearMouthControl();
    ClearClampControl();
    ClearTransitionControl();
    ClearSelectorControl();
    ClearLoopControl();
    ClearMirrorControl();
    ClearTimelineControl();
    ClearStereovisionControl();
    ClearVariable();
}

void DUdodoVariri::RegisterControl(const motion::string& label, control_type_t type, unsigned index) {
    controlRegistry.emplace(label, std::make_pair(type, index));
}

bool DUdodoVariri::FindControl(const std::string& label, control_type_t* type, unsigned* index) const {
    // The view is compared with the stored keys through LabelLess, so no motion::string is built
    // for the lookup.
    auto it = controlRegistry.find(std::string_view(label));
    // On a miss the two outputs keep whatever the caller had in them.
    if (it == controlRegistry.end())
        return false;
    *type = it->second.first;
    *index = it->second.second;
    return true;
}

// ---- Pass-throughs ----

void DUdodoVariri::Show() {
    for (MMotionPlayer* player : motionPlayers)
        player->Show();
}

void DUdodoVariri::Hide() {
    for (MMotionPlayer* player : motionPlayers)
        player->Hide();
}

bool DUdodoVariri::IsHidden() const {
    return mainMotion->IsHidden();
}

void DUdodoVariri::SetMeshDivisionRatio(float ratio) {
    for (MMotionPlayer* player : motionPlayers)
        player->SetMeshDivisionRatio(ratio);
}

float DUdodoVariri::MeshDivisionRatio() const {
    return mainMotion->MeshDivisionRatio();
}

bool DUdodoVariri::IsModified() {
    return mainMotion->IsModified();
}

Vec DUdodoVariri::PSBToVec(PSBValue v) {
    return Vec{v["x"].asFloat(), v["y"].asFloat(), v["z"].asFloat()};
}

namespace {

// The shape record of a named shape layer anywhere in the main player's family. The ids are
// looked up afresh each time: the family is rebuilt every frame and may change with it.
const MMotionPlayer::ShapeParam* findShape(MMotionPlayer* player, const std::string& layer,
                                           std::vector<unsigned>& ids) {
    player->FindLayerIdList(layer, &ids, true);
    // The empty test guards ids[0]. The first id found decides: if it is not a shape layer the
    // result is null, whatever the later ids are.
    if (ids.empty() || player->GetLayerType(ids[0]) != MMotionPlayer::layer_shape)
        return nullptr;
    return player->GetShapeParam(ids[0]);
}

// A cross product whose sign tells the side of the line through a and b, with 0 on the line
// itself. For a = (0,0) and b = (1,0) the point (0.5,1) gives -1.
float edgeSide(const float* a, const float* b, float x, float y) {
    return (y - a[1]) * (a[0] - b[0]) + (x - a[0]) * (b[1] - a[1]);
}

} // namespace

bool DUdodoVariri::FetchPointShape(const std::string& layer, float* x, float* y) const {
    const MMotionPlayer::ShapeParam* shape = findShape(mainMotion, layer, layerIds);
    // Kind 0 is a single point. For a missing layer or another kind, x and y stay untouched.
    if (!shape || shape->shape != 0)
        return false;
    MPointTemplate<float> c = mainMotion->Coord();
    // Scales the point's distance from the player's coordinate: with c.x = 100, k = 0.5 and a
    // value of 140, x becomes 120.
    float k = inverseTotalScale;
    *x = c.x + k * (shape->values[0] - c.x);
    *y = c.y + k * (shape->values[1] - c.y);
    return true;
}

bool DUdodoVariri::Contains(const std::string& layer, float x, float y) const {
    const MMotionPlayer::ShapeParam* shape = findShape(mainMotion, layer, layerIds);
    if (!shape)
        return false;
    const float* v = shape->values;
    switch (shape->shape) {
    case 1: {
        // v holds the centre and the radius. Comparing squares avoids a square root, and a point
        // on the rim counts as inside.
        float dx = x - v[0], dy = y - v[1];
        return dx * dx + dy * dy <= v[2] * v[2];
    }
    case 2:
        // The low edges belong to the box and the high ones do not: a box from 0 to 10 holds 0 but
        // not 10, so boxes that touch never share a point.
        return v[0] <= x && x < v[2] && v[1] <= y && y < v[3];
    case 3: {
        // Inside on the inner side of all four edges, for either winding.
        bool allLeft = true, allRight = true;
        for (int i = 0; i < 4; ++i) {
            // v holds four corners as x, y pairs, and the modulo joins corner 3 back to corner 0.
            // A point on an edge gives 0 and passes both tests.
            float side = edgeSide(v + 2 * i, v + 2 * ((i + 1) % 4), x, y);
            allLeft = allLeft && side <= 0;
            allRight = allRight && side >= 0;
        }
        return allLeft || allRight;
    }
    default:
        // A point shape, kind 0, ends here too, so it contains nothing.
        return false;
    }
}
