/*
 * Declares the records a motion is unpacked into and the player that steps and draws them. Play
 * selects a motion, PlayMotion fills the parameters, layers and variables from its data, and the
 * StepFrame, Build and Draw groups then work on those shared vectors. Each layer and variable
 * holds a pair of frames, and data peculiar to a layer type hangs off untyped pointers whose real
 * type follows from the layer's type. Many records refer to one another through plain pointers, so
 * rebuilding a vector also means renewing what points into it.
 */
#pragma once
// Plays one motion of one character: the layer tree built from the motion, its frames,
// variables and parameters, time stepping and events, composition, the layer-type
// steppers, child motions, particles and the draw records. One header; the definitions
// are split by concern into MMotionPlayer*.cpp.

#include "motion/MBeziersPathEntity.h"
#include "motion/MEasingEntity.h"
#include "motion/MFactorEntity.h"
#include "motion/MMotionEventListener.h"
#include "motion/MMotionManager.h"
#include "motion/MTemplates.h"
#include "motion/MotionAllocator.h"
#include "motion/MotionBlockPool.h"
#include "psb/PSBValue.h"

#include <cstdint>
#include <string>
#include <vector>

class MMotionPlayer;

// A layer's public transform and visibility record; the cleared values are the defaults.
struct MMotionLayerParam {
    // Starts true, so a fresh or cleared record already counts as modified. ModifyRoot() raises it
    // for the root layer.
    bool changed = true;
    bool visible = true;
    // Kept apart from `visible`. The player's constructor turns it off for the root layer, and
    // IsHidden() reads this one alone.
    bool shown = true;
    bool flipX = false;
    bool flipY = false;
    float x = 0;
    float y = 0;
    float z = 0;
    float angle = 0;
    // The neutral zoom is 1, while angle, slant and position are neutral at 0, so zeroing the
    // memory of this record would collapse the layer instead of resetting it.
    float zoomX = 1.0f;
    float zoomY = 1.0f;
    float slantX = 0;
    float slantY = 0;
    unsigned opacity = 255;

    // Assigning a fresh record also sets `changed` and `shown` to true, so clearing the root
    // layer's record would undo the hidden state its constructor gave it.
    void clear() { *this = MMotionLayerParam(); }
};

// Grid of points a drawable layer is drawn with; made by mesh stepping, owned by the layer.
struct MMotionMeshCache : motion::Allocated {
    unsigned reserved = 0;
    unsigned columns = 0;
    unsigned rows = 0;
    motion::vector<MPointTemplate<float>> points;
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
    bool boundsValid = false;

    void resetBounds();
};

// A layer's bezier patch; `points` always points at this record's own `controlPoints`.
struct MMotionBezierPatchParam : MMotionManager::BezierPatchInfo, motion::Allocated {
    motion::vector<MPointTemplate<float>> controlPoints;
    motion::vector<MPointTemplate<float>> screenPoints;
    float forward[4] = {0, 0, 0, 0};
    float inverse[4] = {0, 0, 0, 0};
    float negOrigin[2] = {0, 0};
    // Power-form coefficients of screenPoints (x then y, each in four lanes), made on first use
    // after they change.
    mutable float powerForm[128] = {};
    // The array above is 128 long because 16 coefficients for each of 2 axes are repeated in 4
    // lanes. Both members are mutable so that code holding a const patch can fill them on first
    // use; whoever changes screenPoints has to set this back to false, or the old coefficients
    // stay in use.
    mutable bool powerFormReady = false;

    explicit MMotionBezierPatchParam(MFactorEntityMap* factors);
    // A member-wise copy would leave `points` aimed at the control points of the source record, so
    // copying and assignment are written out to aim it at this record's own.
    MMotionBezierPatchParam(const MMotionBezierPatchParam& other);
    MMotionBezierPatchParam& operator=(const MMotionBezierPatchParam& other);
};

class MMotionPlayer {
public:
    // The values are written out and have gaps: 2, 8 and 11 have no name here. Code that switches
    // on a type has to allow for a number outside the list, and tables indexed by type need room
    // up to 12.
    enum layer_type : int {
        layer_object = 0,
        layer_shape = 1,
        layer_motion = 3,
        layer_particle = 4,
        layer_camera = 5,
        layer_model = 6,
        layer_clip = 7,
        layer_anchor = 9,
        layer_feedback = 10,
        layer_stencil = 12,
    };
    enum coordinate_type : int { coordinate_xy = 0, coordinate_xz = 1 };
    // The value names a step, not its position. An order is a four-entry list of these, applied by
    // place in the list: the initial default of flip, slant, zoom, rotate is stored as 0, 3, 2, 1.
    enum transform_method : int {
        transform_flip = 0,
        transform_rotate = 1,
        transform_zoom = 2,
        transform_slant = 3
    };

    // Play and character flags.
    enum : unsigned {
        // Starts the motion even if its name is the current one, and wins over play_no_interrupt:
        // flags 0x5 replace a motion that is still playing.
        play_force = 0x1,
        // Makes PlayMotion request a cue instead of setting the tick count to 0. SetDirection uses
        // it to change sector in mid-motion.
        play_keep_time = 0x2,
        // Leaves a motion that is playing untouched. When nothing is playing, it lets the current
        // name start again, which a call with flags 0 refuses.
        play_no_interrupt = 0x4,
        // Calls PrepareJoin before the new motion is looked up, so that step also runs when the
        // lookup then fails.
        play_join = 0x8,
        // Changes lookupChara and stealthPlayingId and leaves charaId and playingId alone, so the
        // public ids go on reporting the last open choice.
        play_stealth = 0x10,
    };

    using LayerParam = MMotionLayerParam;
    using MeshCache = MMotionMeshCache;
    using BezierPatchParam = MMotionBezierPatchParam;
    using Point = MPointTemplate<float>;
    using PointList = motion::vector<Point>;

    // A share of an easing curve with its search cursors.
    class EasingRef {
    public:
        EasingRef() = default;
        EasingRef(const PSBValue& index, MEasingEntityMap* map);
        // With the archive root's "easing" list already looked up.
        EasingRef(const PSBValue& index, const PSBValue& easingList, MEasingEntityMap* map);
        // Each reference holds a share of the entity, so copying, assigning and destroying are
        // written out; a member-wise copy would duplicate the pointer without taking a share.
        EasingRef(const EasingRef& other);
        EasingRef& operator=(const EasingRef& other);
        ~EasingRef();

        void clear();
        bool empty() const { return entity == nullptr; }
        // Without a curve the input comes back unchanged, so 0.25 stays 0.25 and a missing easing
        // means linear progress. Callers need no empty() test first.
        float projection(float x) const { return entity ? entity->Projection(x, segment, point) : x; }

        MEasingEntity* entity = nullptr;
        // The cursors sit in the reference, not in the shared entity, so users of one curve at
        // different times do not disturb each other's search position. They are mutable because
        // projection() is const.
        mutable unsigned segment = 0;
        mutable unsigned point = 0;
        MEasingEntityMap* map = nullptr;
    };

    // A share of a bezier path with its search cursors.
    class BeziersPathRef {
    public:
        BeziersPathRef() = default;
        BeziersPathRef(const PSBValue& path, MBezierPathEntityMap* map);
        BeziersPathRef(const BeziersPathRef& other);
        BeziersPathRef& operator=(const BeziersPathRef& other);
        ~BeziersPathRef();

        void clear();
        bool empty() const { return entity == nullptr; }
        // Unlike an easing, a path has no input it could hand back as its result, so callers
        // should ask empty() before choosing between a path and plain interpolation.
        Point projection(float x) const;

        MBeziersPathEntity* entity = nullptr;
        mutable unsigned segment = 0;
        mutable unsigned point = 0;
        MBezierPathEntityMap* map = nullptr;
    };

    // Per-frame records of the layer types (one per frame of the pair, owned by the layer).
    struct MotionFrame : motion::Allocated {
        int flags = 0;
        int dt = 1;
        float dofst = 0;
        bool docmpl = false;
        // A borrowed pointer, like the other `const char*` members of these records: the record
        // neither copies nor frees the text, so the data it points into has to outlive the record.
        // The default is an empty literal, which lets it be compared before anything is decoded.
        const char* dtgt = "";
        float timeOffset = 0;
    };
    struct ModelFrame : motion::Allocated {
        bool loop = false;
        int dt = 0;
        const char* dtgt = "";
        float timeOffset = 0;
    };
    struct ParticleFrame : motion::Allocated {
        int trigger = 0;
        float fmin = 0, fmax = 0, vmin = 0, vmax = 0, amin = 0, amax = 0, zmin = 0, zmax = 0, range = 0;
    };
    struct CameraFrame : motion::Allocated {
        float fov = 0;
        const char* target = "";
    };
    struct AnchorFrame : motion::Allocated {
        const char* target = "";
    };
    struct FeedbackFrame : motion::Allocated {
        float timespan = 0;
    };
    struct MeshFrame : motion::Allocated {
        EasingRef easing;
        PointList points;
    };

    // Extension records of the layer types (`ext`, owned by the layer).
    struct ObjectParam : motion::Allocated {
        int objTriPriority = 0;
    };
    struct ShapeParam : motion::Allocated {
        int shape = 0;
        float values[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    };
    struct MotionParam : motion::Allocated {
        // A plain pointer: destroying this record does not destroy the child player, so the code
        // that frees the record has to deal with the child first.
        MMotionPlayer* child = nullptr;
    };
    struct CameraParam : motion::Allocated {
        float fov = 0;
    };
    struct ModelParam : motion::Allocated {
        bool active = false;
        const char* motionName = "";
        float modelTime = 0;
        bool hasDirection = false;
        float modelDirection[3] = {0, 0, 0};
    };
    struct ClipParam : motion::Allocated {
        float rect[4] = {0, 0, 0, 0};
    };
    struct AnchorParam : motion::Allocated {
        int anchor = 0;
    };
    struct FeedbackParam : motion::Allocated {
        float screenBounds[4] = {0, 0, 0, 0};
        float timespan = 0;
        float opacityCarry = 1.0f;
        float colorCarry[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    };
    // Declared ahead because StencilParam below stores pointers to layers before LayerInfo is
    // defined.
    struct LayerInfo;
    struct StencilParam : motion::Allocated {
        PSBValue list;
        // Pointers to layer records, not copies. They go stale if the vector holding those layers
        // reallocates or is cleared, and have to be collected again after that.
        motion::vector<LayerInfo*> members;
    };
    struct ParticleParam : motion::Allocated {
        bool emitting = false;
        int particle = 0;
        int particleMaxNum = 0;
        bool particleInheritAngle = false;
        bool particleDeleteOutsideScreen = false;
        bool particleTriVolume = false;
        int particleInheritOpacity = 1;
        int particleInheritVelocity = 0;
        int particleFlyDirection = 0;
        int particleApplyZoomToVelocity = 0;
        float particleAccelRatio = 0;
        PSBValue particleMotionList;
        float fmin = 0, fmax = 0, vmin = 0, vmax = 0, amin = 0, amax = 0, zmin = 0, zmax = 0, range = 0;
        // The vector holds plain pointers, so clearing it drops the particles without destroying
        // them.
        motion::vector<MMotionPlayer*> particles;
        // Begins as the 2x2 identity, so a comparison with or step from the last matrix has a
        // valid starting value.
        float lastMatrix[4] = {1.0f, 0, 0, 1.0f};
        float lastAngle = 0;
        float screenRect[4] = {0, 0, 0, 0};
        float cullRect[4] = {0, 0, 0, 0};
        float emitTimer = 0;
        // Memory of ended particles, reused by the next ones (see StepFrameParticleLayer).
        motion::BlockPool pool;
    };

    // Mesh record of a layer whose "meshTransform" is not 0.
    struct MeshParam : motion::Allocated {
        int meshSyncChildMask = 0;
        int meshDivision = 0;
        // Not freed with this record, which has no destructor of its own; the patch has to be
        // released separately.
        BezierPatchParam* patch = nullptr;
    };

    // A layer frame decoded in two halves: head (time, type, mask) and body (values).
    struct FrameInfo {
        unsigned index = 0;
        float time = 0;
        unsigned step = 0;
        unsigned mask = 0;
        // A new record counts as empty, so an undecoded frame is not mistaken for one with
        // content.
        bool empty = true;
        bool tween = false;
        bool singleColor = false;
        bool opaqueColor = false;
        bool fetched = false;
        const char* src = "";
        const char* icon = "";
        int blendMode = 0;
        float originX = 0;
        float originY = 0;
        unsigned colors[4] = {0, 0, 0, 0};
        unsigned opacity = 0;
        float coord[3] = {0, 0, 0};
        bool flipX = false;
        bool flipY = false;
        float angle = 0;
        // Zoom and opacity start at 0 here, unlike the neutral 1 and 255 in MMotionLayerParam. An
        // undecoded frame is therefore not an identity transform and must not be blended as one.
        float zoomX = 0;
        float zoomY = 0;
        float slantX = 0;
        float slantY = 0;
        EasingRef coordEasing;
        EasingRef colorEasing;
        EasingRef angleEasing;
        EasingRef zoomEasing;
        EasingRef slantEasing;
        BeziersPathRef coordPath;
        const char* act = "";
        MeshFrame* meshFrame = nullptr;
        // Holds one of the per-type frame records above, or null. Nothing in the pointer says
        // which, so the layer's type is what tells them apart.
        void* typeFrame = nullptr;

        // The cast is unchecked. Callers have to know the layer's type first; a null typeFrame
        // stays null through the cast.
        template <class T> T* typeFrameAs() const { return static_cast<T*>(typeFrame); }
    };

    // A layer's resolved image source.
    struct SourceInfo {
        bool found = false;
        bool blank = false;
        const char* src = "";
        const char* icon = "";
        MMotionManager::SourceIconInfo iconInfo;
    };

    // Layers, the target map and timeParameter refer to these by address, so the vector that holds
    // them must not reallocate while such pointers are in use.
    struct Parameter {
        motion::string id;
        bool discretization = false;
        float rangeBegin = 0;
        float rangeEnd = 0;
        float division = 0;
        float frameTime = 0;
        unsigned changeFlags = 0;
    };

    // One node of the layer tree, stored flat and tied to its parent by parentIndex. It joins the
    // source data, the pair of decoded frames, the two parameter records frameParam and userParam,
    // and the owned records for its type. Copying it member by member duplicates the raw pointers,
    // so a copy must not lead to the same record being freed twice.
    struct LayerInfo {
        PSBValue value;
        const char* label = "";
        Parameter* parameter = nullptr;
        unsigned uniqId = 0;
        coordinate_type plane = coordinate_xy;
        layer_type type = layer_object;
        unsigned parentIndex = 0;
        unsigned inheritFlags = 0;
        bool modified = false;
        bool touched = false;
        bool joinTarget = false;
        bool groundCorrection = false;
        bool singleColor = false;
        bool opaqueColor = false;
        int groundState = 0;
        float lastFactor = 0;
        PSBValue frameList;
        unsigned frameCount = 0; // frameList.size(), read every step
        // Four flips is just the cleared state and not a usable order. The player's constructor
        // replaces it for the root layer with the current default.
        transform_method transformOrder[4] = {transform_flip, transform_flip, transform_flip, transform_flip};
        unsigned colors[4] = {0, 0, 0, 0};
        float layerMatrix[4] = {0, 0, 0, 0};
        float displacement[3] = {0, 0, 0};
        float meshOffset[3] = {0, 0, 0};
        SourceInfo source;
        FrameInfo frames[2];
        // Only the lowest bit picks a slot. Adding 1 makes the next frame current and frees the
        // other slot for decoding, with no copying: at 0 the pair is frames[0], frames[1], and at
        // 1 it is frames[1], frames[0].
        unsigned currentSlot = 0;
        LayerParam frameParam;
        LayerParam userParam;
        const float* clip = nullptr;
        int meshType = 0;
        MeshParam* meshParam = nullptr;
        bool meshActive = false;
        bool meshFollow = false;
        bool meshCombine = false;
        LayerInfo* meshChain = nullptr;
        unsigned meshChainId = 0;
        bool compositeMember = false;
        bool stencilActive = false;
        int stencilType = 0;
        LayerInfo* stencilChain = nullptr;
        bool drawn = false;
        MMotionManager::FrameInfo* frameInfo = nullptr;
        MeshCache* meshCache = nullptr;
        // The record chosen by the layer type, such as MotionParam or StencilParam. Deleting
        // through a void pointer is undefined and would skip member destructors, so the code that
        // frees it has to cast to the real type first.
        void* ext = nullptr;

        FrameInfo& current() { return frames[currentSlot & 1]; }
        const FrameInfo& current() const { return frames[currentSlot & 1]; }
        FrameInfo& next() { return frames[(currentSlot + 1) & 1]; }
        const FrameInfo& next() const { return frames[(currentSlot + 1) & 1]; }
        // An unchecked cast like typeFrameAs(). Asking for ParticleParam on a motion layer
        // compiles and reads foreign memory, so test `type` before the call.
        template <class T> T* extAs() const { return static_cast<T*>(ext); }
        // The child player of a motion layer, null otherwise.
        MMotionPlayer* childPlayer() const;
        // The particle players of a particle layer, null otherwise.
        motion::vector<MMotionPlayer*>* particlePlayers() const;
    };

    // The counterpart of FrameInfo for a variable: it too has an index, a time, a tween flag and
    // an easing, and is decoded in a head and a body step, but it carries a single float.
    struct VariableFrameInfo {
        unsigned index = 0;
        float time = 0;
        unsigned interval = 0;
        bool empty = true;
        bool tween = false;
        bool fetched = false;
        float value = 0;
        EasingRef easing;
    };

    struct VariableInfo {
        motion::string name;
        // Picks between the two frames as in LayerInfo, but there are no current() and next()
        // helpers here, so code that reads `frames` has to do the selection itself.
        unsigned currentSlot = 0;
        float value = 0;
        PSBValue frameList;
        VariableFrameInfo frames[2];
    };

    struct VariableScope {
        motion::vector<motion::string> path;
        float value = 0;
        float refresh = 1.0f;
        motion::vector<LayerInfo*> targets;
    };

    struct EventInfo {
        int32_t eventKind = 0; // 0 action, 1 sync
        // Null by default, unlike the empty literals used in the frame records, so these two need
        // a null test before a std::string is built from them.
        const char* eventLabel = nullptr;
        const char* eventAction = nullptr;
    };

    // A frame list walked by index (the tag and priority lists).
    struct TimedList {
        PSBValue list;
        // Taken from list.size() by PlayMotion, which first assigns a fresh TimedList so that
        // index and times return to 0. Replacing the list alone would leave the old count and
        // position in force.
        unsigned count = 0;
        unsigned index = 0;
        float currentTime = 0;
        float nextTime = 0;
    };

    // The recorded look of one layer across a motion switch.
    struct JoinFrameInfo {
        layer_type type = layer_object;
        unsigned mask = 0;
        bool empty = true;
        bool singleColor = false;
        bool opaqueColor = false;
        const char* src = "";
        const char* icon = "";
        int blendMode = 0;
        float originX = 0;
        float originY = 0;
        unsigned colors[4] = {0, 0, 0, 0};
        unsigned opacity = 0;
        float x = 0, y = 0, z = 0;
        bool flipX = false;
        bool flipY = false;
        float angle = 0, zoomX = 1.0f, zoomY = 1.0f, slantX = 0, slantY = 0;
        EasingRef coordEasing, colorEasing, angleEasing, zoomEasing, slantEasing;
        BeziersPathRef coordPath;
        // This and the particle list below are plain pointers, so copying the record shares the
        // players, and one side alone may destroy them.
        MMotionPlayer* savedChild = nullptr;
        motion::vector<MMotionPlayer*> savedParticles;
        motion::vector<float> savedParticleValues;
        PointList patchPoints;

        void save(LayerInfo& layer);
        void restore(LayerInfo& layer);
        bool isAdaptive(const LayerInfo& layer) const;
        static bool isJoinTarget(const LayerInfo& layer);
        void clear();
    };

    // ---- Construction, character and motion selection ----
    MMotionPlayer(MMotionManager* manager, std::string chara);
    // A copy placed under `parent` (null for a top-level copy).
    MMotionPlayer(const MMotionPlayer& source, MMotionPlayer* parent);
    // Virtual because the class is meant to be derived from and deleted through a base pointer. It
    // also makes the sized operator delete below receive the size of the real object.
    virtual ~MMotionPlayer();

    // A class-level operator new hides the global placement form, so building a player in memory
    // obtained elsewhere has to be written with `::new`.
    static void* operator new(size_t size) { return motion::allocateBytes(size); }
    // Gets the size back from the compiler, so the byte count given to freeBytes matches the one
    // passed to allocateBytes, for derived classes too.
    static void operator delete(void* p, size_t size) noexcept { motion::freeBytes(p, size); }

    // The base versions of these four callbacks pass the call to the registered listeners. An
    // override that does not call the base version cuts the listeners off.
    virtual void OnAction(const char* label, const char* action);
    virtual void OnSync();
    virtual void OnCameraModified();
    virtual void OnFindMotion(std::string& chara, std::string& motion);
    // Shares its name with Random(unsigned) below, so a derived class that overrides this one
    // hides the other overload unless it adds a using declaration.
    virtual float Random();

    void SetChara(const std::string& name, unsigned flags);
    void Play(const char* name, unsigned flags);
    void Play(const std::string& name, unsigned flags);
    bool FindMotion(const motion::string& chara, const motion::string& motion, PSBValue* out);
    void PlayMotion(PSBValue motion, unsigned flags);
    // Needs division and motionList from a preceding directional _Play, and returns without doing
    // anything while the sector is unchanged.
    void PlayDirectionalMotion(unsigned flags);
    // While no directional motion is set, the value is merely stored, and the next switch to a
    // directional motion overwrites it with the root angle. SetAngleDeg picks the right target in
    // both states.
    void SetDirection(float degrees);
    float Direction() const { return direction; }
    void SetAngleDeg(float degrees);
    void SetAngleRad(float radians);
    float AngleDeg() const;
    float AngleRad() const;
    void RegisterEventListener(MMotionEventListener* listener);
    void UnregisterEventListener(MMotionEventListener* listener);
    void CoerceThreadSafe();
    // Clears the flag and nothing else: ids, layers and time stay. Since the id is kept, Play("x",
    // 0) after stopping "x" returns early, and a restart needs play_force or play_no_interrupt.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    // Builds a new std::string from the internal string type, so the result stays valid when the
    // player moves on. After a failed Play it still names the last motion that was found.
    std::string PlayingId() const { return std::string(playingId.c_str()); }
    std::string StealthPlayingId() const { return std::string(stealthPlayingId.c_str()); }
    std::string CharaId() const { return std::string(charaId.c_str()); }
    std::string StealthCharaId() const { return std::string(lookupChara.c_str()); }

    // ---- Layer tree ----
    void BuildLayerTree();
    void BuildLayerTreeIn(LayerInfo& work, unsigned parent, PSBValue list);
    void FetchLayerInfo(LayerInfo* record, PSBValue layer);
    void ClearLayerTree();
    void SetMeshChain(const LayerInfo* chain);
    void SetStencilChain(const LayerInfo* chain);

    // ---- Frame records and sources ----
    void FetchFrameInfoHead(const LayerInfo* layer, FrameInfo* frame, PSBValue frameList, unsigned index);
    // Takes no index, unlike the head and the combined call: the head has to fill the record
    // before the body is read into it.
    void FetchFrameInfoBody(const LayerInfo* layer, FrameInfo* frame, PSBValue frameList);
    void FetchFrameInfo(const LayerInfo* layer, FrameInfo* frame, PSBValue frameList, unsigned index);
    void FetchSourceInfo(LayerInfo* layer, SourceInfo* source, FrameInfo* frame);

    // ---- Variables and parameters ----
    void SetVariable(const std::string& name, float value, unsigned flags);
    float Variable(const std::string& name) const;
    float InitialVariable(const motion::string& name) const;
    void UpdateVariable(const motion::string& name, float value, unsigned flags);
    static void SetVariableValue(Parameter* parameter, float value, unsigned flags);
    static bool ParseVariablePath(const motion::string& path, motion::string* name, motion::string* prefix);
    void EnumerateVariableScopeTarget(VariableScope* scope);
    bool GetVariableRange(const std::string& name, float* min, float* max) const;
    void CalcVariableRange(const motion::string& name, float* min, float* max) const;
    void BuildVariableTree();
    void ClearVariableTree();
    void FetchVariableFrameInfo(VariableFrameInfo* frame, PSBValue list, unsigned index);
    void FetchVariableFrameInfoHead(VariableFrameInfo* frame, PSBValue list, unsigned index);
    void FetchVariableFrameInfoBody(VariableFrameInfo* frame, PSBValue list);
    void RegisterParameter(PSBValue list);
    void FetchParameterList(PSBValue list);
    void AppendParameterTarget();
    void RemoveParameterTarget();
    void ReleaseParameter();
    void ClearParameterList();
    // Returns a pointer into the registered parameters, so a result obtained before
    // ReleaseParameter() must not be used after it.
    Parameter* FindParameter(PSBValue index);
    static motion::vector<motion::string> split(const motion::string& text, const motion::string& delimiter);
    static motion::string join(const motion::vector<motion::string>& parts, const motion::string& separator);

    // ---- Properties and queries ----
    void ModifyRoot() { layers[0].userParam.changed = true; }
    void SetCoord(MPointTemplate<float> p);
    void SetCoord(float x, float y);
    void SetCoord(float x, float y, float z);
    void SetCoord(MVectorTemplate<float> v);
    MPointTemplate<float> Coord() const;
    void GetCoord(float& x, float& y, float& z) const;
    void GetCoord(MVectorTemplate<float>& v) const;
    void SetFlip(bool x, bool y);
    bool FlipX() const { return layers[0].userParam.flipX; }
    bool FlipY() const { return layers[0].userParam.flipY; }
    void SetZoom(float x, float y);
    void SetZoom(float z) { SetZoom(z, z); }
    float ZoomX() const { return layers[0].userParam.zoomX; }
    float ZoomY() const { return layers[0].userParam.zoomY; }
    void SetSlant(float x, float y);
    float SlantX() const { return layers[0].userParam.slantX; }
    float SlantY() const { return layers[0].userParam.slantY; }
    void SetOpacity(unsigned opacity);
    unsigned Opacity() const { return layers[0].userParam.opacity; }
    void Show();
    void Hide();
    // Looks at the root's `shown` flag alone; a player with opacity 0 is not reported as hidden.
    bool IsHidden() const { return !layers[0].userParam.shown; }
    // The 4 in the parameter is not enforced, since an array parameter is really a pointer. The
    // caller has to supply four entries.
    void SetTransformOrder(const transform_method order[4]);
    void GetTransformOrder(transform_method out[4]) const;
    static void SetDefaultTransformOrder(const transform_method order[4]);
    static void GetDefaultTransformOrder(transform_method out[4]);
    void SetIndependentLayerInherit(bool independent);
    bool IsIndependentLayerInherit() const { return independentLayerInherit; }
    void SetCoordinate(coordinate_type plane) { layers[0].plane = plane; }
    coordinate_type Coordinate() const { return layers[0].plane; }

    void SetSpeed(float s) { speed = s; }
    float Speed() const { return speed; }
    void SetTickCount(float t);
    float TickCount() const { return tickCount; }
    void SetMeshDivisionRatio(float ratio) { meshDivisionRatio = ratio; }
    float MeshDivisionRatio() const { return meshDivisionRatio; }
    void SetColorWeight(unsigned weight) { colorWeight = weight; }
    unsigned ColorWeight() const { return colorWeight; }
    void SetColorFilter(m_color_filter_t filter, unsigned param);
    void GetColorFilter(m_color_filter_t* filter, unsigned* param) const;
    void SetEmissiveColor(unsigned color);
    unsigned EmissiveColor() const { return emissiveColor; }
    void SetAmbientFactor(float factor);
    float AmbientFactor() const { return ambientFactor; }
    void SetPriority(float p);
    float Priority() const { return priority; }

    // Four floats in the order left, top, right, bottom. The pointer leads to the member itself,
    // so its values change with the next PlayMotion and it dies with the player; the camera
    // getters below work the same way.
    const float* Bounds() const { return bounds; }
    bool IsSyncWaiting() const { return syncWaiting; }
    // Lets go of a sync wait by hand; PlayMotion also clears the flag, so a wait does not carry
    // over into a new motion.
    void ReleaseSyncWait() { syncWaiting = false; }
    bool IsCameraAlive() const { return cameraAlive; }
    const float* CameraOffset() const { return cameraOffset; }
    const float* CameraPosition() const { return cameraPosition; }
    const float* CameraTarget() const { return cameraTarget; }
    float CameraFOV() const { return cameraFOV; }
    bool HasChildMotion() const;

    float RandomRange(float a, float b);
    unsigned Random(unsigned n);

    LayerInfo* FindLayer(const char* label);
    bool FindLayerId(const char* label, unsigned* id, bool family);
    bool FindLayerId(const std::string& label, unsigned* id, bool family);
    void FindLayerIdList(const std::string& label, std::vector<unsigned>* out, bool family);
    void FindTypicalLayerIdList(layer_type type, std::vector<unsigned>* out, bool family);
    LayerInfo* GetLayer(unsigned id, MMotionPlayer** owner = nullptr);
    layer_type GetLayerType(unsigned id);
    LayerParam* GetLayerParam(unsigned id);
    ShapeParam* GetShapeParam(unsigned id);
    MMotionPlayer* GetMotion(unsigned id);
    LayerParam* GetLayerUserParam(unsigned id);
    const char* GetLayerName(unsigned id);
    motion::string GetLayerPath(unsigned id) const;
    void GetLayerNames(std::vector<std::string>* out, const char* filter, bool family);
    void GetLayerNames(std::vector<std::string>* out, const std::string& filter, bool family);
    void GetChildMotionList(motion::vector<MMotionPlayer*>& out) const;
    void GetFamilyMotionList(motion::vector<MMotionPlayer*>& out) const;
    void RequireFamilyMotionList();
    bool IsModified();
    bool Contains(MPointTemplate<float> p, bool family);
    bool Contains(float x, float y, bool family);
    float FindTag(const char* label) const;

    // ---- Copy and teardown ----
    void ClearJoin();

    // ---- Stepping, timing and events ----
    void CalcLayerFrameInfo(float frames);
    void CalcLayerFrameInfo();
    void StepFrame();
    void _StepFrame(float frames);
    void ForwardFrame();
    void BackwardFrame();
    void CueFrame();
    void StepFrameLayerParameter(LayerInfo& layer);
    void InvalidateParameterFrame();
    void FetchPriority();
    void OnEventAction(const char* label, const char* action);
    void OnEventAction(unsigned layerId, const char* action);
    void OnEventSync();
    void ResolveEvent();
    void CollectEvent(MMotionPlayer* child);
    void SetTickCountForTag(const std::string& label);
    float LastTime() const { return lastTime; }
    float LoopTime() const { return loopTime; }

    // ---- Composition and interpolation ----
    void BuildLayerFrameInfo();
    bool BuildFrameParam(LayerInfo* layer, bool force);
    void BuildFrameParams();
    void BuildVariableFrameParams();
    void CalcLayerMatrix(LayerInfo* layer);
    void CalcGroundCorrection(LayerInfo* parent, LayerInfo* layer);
    static void tweenCoord(float* out, unsigned plane, const float* from, const float* to, float t,
                           const BeziersPathRef& path, const EasingRef& easing);

    // ---- Layer-type steppers ----
    void StepFrameAnchorLayer();
    void StepFrameStencilChain();
    void StepFrameCameraLayer();
    void StepFrameClipLayer();
    void StepFrameShapeLayer();
    void StepFrameModelLayer();
    void StepFrameFeedbackLayer();
    void CollectCompositeMaskLayerList(StencilParam* ext);

    // ---- Meshes and bezier patches ----
    void StepFrameMeshChain();
    void CalcMeshSync(LayerInfo* parent, LayerInfo* child);
    static Point BezierPatchTransform(const BezierPatchParam* patch, Point p);
    static void BezierPatchTransform(const BezierPatchParam* patch, PointList& points);
    static Point calcBezierPatch(const PointList& points16, Point uv);

    // ---- Child motions and joins ----
    void StepFrameMotionLayer();
    void PrepareJoin();
    void ResolveJoin();

    // ---- Particles ----
    void StepFrameParticleLayer();

    // ---- Draw list ----
    void DrawLayerFrameInfo();
    void DrawLayerFrameInfoIn(unsigned color, motion::vector<MMotionManager::FrameInfo*>* list);
    static unsigned weightColor(unsigned a, unsigned b, unsigned& cacheA, unsigned& cacheB,
                                unsigned& cacheResult);

    // Deepest nesting of child players and of layers that a motion may build.
    static constexpr unsigned kMaxFamilyDepth = 16;
    // Nesting comes from the motion data, so recursion over layers needs a fixed limit to keep
    // malformed or self-containing data from exhausting the stack.
    static constexpr unsigned kMaxLayerDepth = 64;

    // ---- State. Steppers, the renderer and tests read the records directly. ----
    MMotionManager* manager;
    // Set to the player itself by the public constructor. FindMotion sends OnFindMotion to this
    // player, so its listeners get to rewrite the names, whereas `parent` is the link that
    // familyDepth() climbs.
    MMotionPlayer* owner;
    MMotionPlayer* parent = nullptr;
    // The character that motions are looked up under. An open SetChara sets this and charaId, a
    // stealth one sets this alone.
    motion::string lookupChara;
    motion::string charaId;
    // An empty string means nothing is waiting. One name is held at a time, so a second deferred
    // request replaces the first.
    motion::string pendingChara;
    motion::string stealthPlayingId;
    motion::string playingId;
    // A stealth Play made while lookupChara is empty waits here. Choosing a character does not
    // start it; it runs at the end of the next Play call that is not itself deferred.
    motion::string pendingPlay;
    // Has the same name as the namespace, which is harmless in `motion::string`, because the
    // lookup of a name before `::` ignores variables.
    PSBValue motion;
    // Handed to the manager with every lookup and then replaced by the root of the motion that was
    // found. It is reset when a lookup fails.
    PSBValue archiveRoot;
    bool directional = false;
    // Holds the facing angle while `directional` is true, and the root layer's own angle is set to
    // 0 at that switch so that the turn is not applied twice.
    float direction = 0;
    int directionIndex = -1;
    // Sector limits in degrees, matched by position with motionList. Each value is the inclusive
    // upper end of its sector, and angles past the last limit wrap to entry 0.
    PSBValue division;
    PSBValue motionList;
    bool playing = false;

    // Time state.
    float tickCount = 0;
    float currentTime = 0;
    float speed = 1.0f;
    float stepFrames = 0;
    bool tickHeld = false;
    // Raised by PlayMotion in place of the rewind when play_keep_time is given.
    bool cueRequested = false;
    bool cueFromStart = false;
    bool aligned = false;
    float rootVelocity[3] = {0, 0, 0};
    float velocityDecay = 1.0f;

    float bounds[4] = {0, 0, 0, 0};
    m_color_filter_t colorFilter = 0;
    unsigned colorFilterParam = 0;
    unsigned colorWeight = 0x808080FF;
    unsigned emissiveColor = 0;
    float ambientFactor = 1.0f;
    unsigned layerCount = 1;
    // Holds at least the root at index 0, which the inline getters read without a check. Growing
    // the vector moves the records and invalidates every LayerInfo pointer into it, such as chain
    // links or stencil members.
    motion::vector<LayerInfo> layers;
    float loopTime = 0;
    float lastTime = 0;
    TimedList priorityList;
    // Emptied by PlayMotion, since indices from the former motion's priority list mean nothing for
    // the new layers.
    motion::vector<unsigned> priorityOrder;
    PSBValue layerIndexMap;
    float priority = 0;
    TimedList tagList;

    // Sync and camera state.
    bool syncWaiting = false;
    bool cameraAlive = false;
    float cameraOffset[2] = {0, 0};
    float cameraPosition[3] = {0, 0, 0};
    float cameraTarget[3] = {0, 0, 0};
    float cameraFOV = 0;

    // The listeners are not owned. One that is about to be destroyed has to unregister first, or
    // the next callback would go through a dangling pointer.
    motion::vector<MMotionEventListener*> listeners;
    motion::map<motion::string, JoinFrameInfo> joinLayers;
    motion::map<motion::string, float> joinVariables;
    motion::vector<EventInfo> eventList;

    // Per-type layer ids (creation order), counters and slots of the layer tree.
    unsigned objectLayerCount = 0;
    // These lists hold ids, not pointers, so they survive a reallocation of `layers`.
    motion::vector<unsigned> shapeLayers;
    motion::vector<unsigned> motionLayers;
    motion::vector<unsigned> modelLayers;
    motion::vector<unsigned> particleLayers;
    motion::vector<unsigned> cameraLayers;
    motion::vector<unsigned> anchorLayers;
    motion::vector<unsigned> feedbackLayers;
    motion::vector<unsigned> stencilLayers;
    unsigned typeMask = 0;
    motion::vector<MMotionManager::FrameInfo> drawSlots;
    motion::vector<MMotionManager::ModelInfo> modelSlots;
    motion::vector<MMotionPlayer*> familyList;

    bool independentLayerInherit = false;
    bool childMotion = false;
    bool rebuildAll = false;
    bool builtOnce = false;
    bool enteredScreen = false;

    // Variables and parameters.
    motion::vector<Parameter> parameters;
    // A multimap, because several parameters can be registered under one name. The values are
    // addresses, so entries have to be removed before the parameters they point to go away.
    motion::multimap<motion::string, Parameter*> parameterTargets;
    motion::map<motion::string, float> variableValues;
    motion::map<motion::string, VariableScope> variableScopes;
    unsigned variableCount = 0;
    motion::vector<VariableInfo> variables;
    // Set from the motion's "parameterize" entry after the parameters are registered, and before
    // the layer tree is built.
    Parameter* timeParameter = nullptr;

    float meshDivisionRatio = 1.0f;
    // Null until CoerceThreadSafe() gives the player caches of its own. That call tests this
    // pointer alone, so the three must be set and cleared together.
    MFactorEntityMap* factorCache = nullptr;
    MEasingEntityMap* easingCache = nullptr;
    MBezierPathEntityMap* bezierPathCache = nullptr;

    // The memory of one weighting, laid out to match the cacheA, cacheB and cacheResult arguments
    // of weightColor: two inputs and their result. Keep the three in step, as a result left beside
    // other inputs would be returned for the wrong colour.
    unsigned weightCache[3] = {0, 0x808080FF, 0};
    // Layers visited by the current draw call (reused from call to call).
    motion::vector<unsigned char> drawVisits;

private:
    // Member-wise assignment, the first step of the copy constructor only.
    MMotionPlayer& operator=(const MMotionPlayer& source);

    // Expects that Play has already dealt with deferral, and is given play_stealth alone when it
    // runs a held-back request.
    void _Play(const motion::string& name, unsigned flags);
    void applyChara(const motion::string& name, unsigned flags);
    // Number of players above this one in its family.
    unsigned familyDepth() const;
    void collectLabelIds(const char* label, bool family, bool firstOnly, std::vector<unsigned>* out);
    void freeLayerRecords(LayerInfo& layer);
    // Events and time pins of the tag frame that just became current.
    void passTagFrame(bool cue);
    // A layer whose current frame changed: decode both bodies and refresh its source.
    void refreshPassedLayer(LayerInfo& layer);
    void makeTypeRecords(LayerInfo* record, PSBValue layer);
    // One new particle of a particle layer.
    void emitParticle(LayerInfo& layer, ParticleParam& x);
    // Publishes one layer of the draw visit; fills its record with the colours weighted by `weight`.
    void drawLayer(LayerInfo& layer, unsigned weight, motion::vector<MMotionManager::FrameInfo*>* list);
    void fillFrameInfo(LayerInfo& layer, unsigned weight);
    // The direction of a layer's tween path at the current time; false when it has none.
    bool tweenDirection(const LayerInfo& layer, float* out) const;
    // True when a directional motion carries the lists it needs.
    static bool isPlayableDirectional(PSBValue motion);
};
