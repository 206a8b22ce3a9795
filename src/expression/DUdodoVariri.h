/*
 * Declares the state of an expression player: the records built from a model's metadata, the
 * controls those records own, the label maps that connect them, and the motion players they act
 * on. Records sit by value in vectors and maps but hold their controls through raw pointers
 * without destructors, so copying or erasing a record neither copies nor frees its control. Labels
 * are the common key between timelines, variables and controls. Most concerns come as Init,
 * Progress, Skip and Clear methods over one list, and Init and InitPhysics bring those lists to
 * their starting state.
 */
#pragma once
// The expression player: owns the motion players of one character and drives their variables,
// position, scale, rotation and colour from timelines, controls and commands. One header; the
// definitions are split by concern into DUdodoVariri*.cpp.
//
// Built in two phases so that the most derived GenerateMotion makes the main motion player:
// DUdodoVariri::Create<T>(args...) constructs T, then runs Construct() on the finished object.

#include "expression/EPBustControl.h"
#include "expression/EPControlType.h"
#include "expression/EPEyeControl.h"
#include "expression/EPEyebrowControl.h"
#include "expression/EPLoopControl.h"
#include "expression/EPMouthControl.h"
#include "expression/EPPendControl.h"
#include "expression/EPRotateControl.h"
#include "expression/EPSelectorControl.h"
#include "expression/EPTransitionControl.h"
#include "expression/EPVec.h"
#include "expression/EPWindControl.h"
#include "motion/MotionAllocator.h"
#include "psb/PSBValue.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Forward declarations are enough because the header just holds and passes pointers to these
// classes. Code that deletes or calls one needs its full header, or the destructor would not be
// known.
class MMotionManager;
class MMotionPlayer;
class PSBObject;

class DUdodoVariri : public motion::Allocated {
public:
    using control_type_t = expression::control_type_t;

    // Byte-wise label order; looks up std::string and motion::string keys alike.
    struct LabelLess {
        using is_transparent = void;
        // Bytes compare as unsigned values and a prefix sorts first, so "Z" comes before "a" and
        // "ab" before "abc".
        bool operator()(std::string_view a, std::string_view b) const { return a < b; }
    };
    // The transparent comparator lets find() take a std::string_view directly, without building a
    // motion::string key.
    template <class V> using LabelMap = motion::map<motion::string, V, LabelLess>;
    using LabelSet = motion::set<motion::string, LabelLess>;

    // ---- Variables ----
    struct VariableFrame {
        motion::string label;
        float value = 0;
    };
    struct VariableInfo {
        motion::string label;
        motion::vector<VariableFrame> frames;
    };
    struct Transition {
        // The record has no destructor, so the control must be deleted before the record is
        // dropped; a copied record shares the same control.
        expression::EPTransitionControl* control = nullptr; // owned
        motion::string label;
        bool directSet = true;
    };
    // Refers to its variables by label and owns no control, so a copied Clamp is independent of
    // the first.
    struct Clamp {
        int type = 0;
        float min = 0, max = 0;
        motion::string var_lr, var_ud;
    };

    // ---- Timelines ----
    struct TimelineVariableFrame {
        float time = 0;
        // Starts true, so a frame that was never filled in can be told from one whose value really
        // is 0.
        bool empty = true;
        float value = 0;
        float easing = 0;
    };
    struct TimelineVariable {
        motion::string label;
        bool instant = false;
        motion::vector<TimelineVariableFrame> frames;
        // Null by default, and not freed with the record: whoever drops a TimelineVariable has to
        // delete this first.
        expression::EPTransitionControl* difference = nullptr; // owned
        float differenceValue = 0;
    };
    struct Timeline {
        // Null until the timeline is first played, so code that gets a Timeline from a lookup must
        // test this before walking the variables.
        motion::vector<TimelineVariable>* variables = nullptr; // owned; set once played
        expression::EPTransitionControl* blend = nullptr;      // owned
        unsigned flags = 0;
        PSBValue definition;
        float loopBegin = 0, loopEnd = 0, lastTime = 0;
        float time = 0;
        float blendRatio = 1;
        bool stopAfterBlend = false;
        // sendRemainingKeys starts at the frame after a cursor: with a cursor of 2, the next frame
        // to send is 3.
        motion::vector<unsigned> cursors;
    };
    // Each value is its own bit, so they combine: timeline_keep_others with timeline_difference is
    // 0x3. The unsigned base type lets them be masked against the flags arguments directly.
    enum : unsigned {
        timeline_keep_others = 0x1,
        timeline_difference = 0x2,
        timeline_passing = 0x4,
    };

    // ---- Stereovision ----
    struct StereovisionScreen {
        // The defaults are neutral: multiplying by 1 and adding 0 leaves a value as it was.
        float scale = 1, offset = 0;
    };
    struct Stereovision {
        float min = 0, max = 0;
        motion::vector<StereovisionScreen> screens;
    };

    // ---- Control records (each owns its control) ----
    struct Bust {
        expression::EPBustControl* control = nullptr;
        // Marks that no step has run yet. Until one has, lastBase holds its zero defaults and not
        // a real earlier position.
        bool firstStep = true;
        // Held by value beside the control, so changes inside the control do not reach it.
        expression::EPBustControl::InternalParam initial;
        std::string baseLayer; // handed to the motion player's lookups as it is
        motion::string var_lr, var_ud;
        float lastBase[2] = {0, 0};
    };
    // One record type serves both the hair and the parts lists. It differs from Bust in its
    // control type and in having a third output label, var_lrm.
    struct Pend {
        expression::EPPendControl* control = nullptr;
        bool firstStep = true;
        expression::EPPendControl::InternalParam initial;
        std::string baseLayer; // handed to the motion player's lookups as it is
        motion::string var_lr, var_lrm, var_ud;
        float lastBase[2] = {0, 0};
    };
    struct Eye {
        expression::EPEyeControl* control = nullptr;
        motion::string label;
    };
    struct Eyebrow {
        expression::EPEyebrowControl* control = nullptr;
        motion::string label;
    };
    struct Mouth {
        expression::EPMouthControl* control = nullptr;
        motion::string label, talkLabel;
    };
    struct Selector {
        expression::EPSelectorControl* control = nullptr; // ordinary heap
        motion::string label;
    };
    struct Loop {
        expression::EPLoopControl* control = nullptr;
        motion::string var_loop;
    };

    // ---- Construction ----
    // Makes a T (DUdodoVariri or a subclass) and finishes it: the main motion player from T's
    // GenerateMotion, then Init().
    template <class T = DUdodoVariri, class... Args> static T* Create(Args&&... args) {
        // The protected constructor is reachable here for DUdodoVariri itself. A subclass has to
        // make its own constructor public, as this class is not its friend.
        T* player = new T(std::forward<Args>(args)...);
        // T's constructor has finished, so the virtual GenerateMotion inside Construct reaches T's
        // override. Calling new directly would leave mainMotion null, and methods such as IsHidden
        // dereference it.
        player->Construct();
        return player;
    }
    // A copy of source: its motion players duplicated by source's DuplicateMotion, Init(), then
    // AssignState(source). Needs no second phase.
    explicit DUdodoVariri(DUdodoVariri* source);
    // Virtual, so deleting a subclass object through a DUdodoVariri pointer also runs the
    // subclass's destructor.
    virtual ~DUdodoVariri();
    // A member-wise copy would leave two players deleting the same controls and motion players.
    // Copying goes through the constructor that takes a pointer.
    DUdodoVariri(const DUdodoVariri&) = delete;
    DUdodoVariri& operator=(const DUdodoVariri&) = delete;

    // The result joins motionPlayers and is deleted from there, so an override must return an
    // object made with new and keep no ownership of it.
    virtual MMotionPlayer* GenerateMotion(MMotionManager* manager, const std::string& chara);
    // While a copy is being built this runs on the source player, so an override sees a finished
    // object. The new player belongs to the copy.
    virtual MMotionPlayer* DuplicateMotion(MMotionPlayer* source);

    // Needs mainMotion to be set. It resets scales, mirror flags, wind and round-robin state and
    // replaces the base controls, so state to be kept has to be assigned afterwards.
    void Init();
    // Drops the earlier lists first, so they end up reflecting this metadata alone. scaleControl
    // must already exist, because the inverse scale is computed from it.
    void InitPhysics(PSBValue metadata);
    // Empties what InitPhysics fills; the motion players, the base controls and the wind are left
    // in place.
    void ClearPhysics();

    // ---- Pass-throughs ----
    void Show();
    void Hide();
    // Asks the main motion player alone, though Show and Hide reach every player in the list.
    bool IsHidden() const;
    void SetMeshDivisionRatio(float ratio);
    float MeshDivisionRatio() const;
    bool IsModified();
    void DrawLayerFrameInfo();
    static expression::Vec PSBToVec(PSBValue v);
    // Uses layerIds as scratch space, so the ids left there by an earlier lookup do not survive
    // the call.
    bool FetchPointShape(const std::string& layer, float* x, float* y) const;
    bool Contains(const std::string& layer, float x, float y) const;

    // Lent, not owned: the destructor leaves the archive alone, and a copied player holds the same
    // pointer, so the archive has to outlive them both.
    const PSBObject* Archive() const { return archive; }
    // The same object as the first entry of MotionPlayers(). Null before Construct has run and in
    // a copy of a player that had none.
    MMotionPlayer* MainMotion() const { return mainMotion; }
    // Refers to the live list. The players stay owned by this object, so callers must not delete
    // them.
    const motion::vector<MMotionPlayer*>& MotionPlayers() const { return motionPlayers; }
    float ModelScale() const { return modelScale; }
    // One divided by model scale times current scale, or 1 where that is not finite: scales of 2
    // and 2 give 0.25.
    float InverseTotalScale() const { return inverseTotalScale; }
    static float Easing2Exponent(float easing) { return expression::Easing2Exponent(easing); }

    // ---- Control registry ----
    // The first registration of a label wins.
    void RegisterControl(const motion::string& label, control_type_t type, unsigned index);
    // False for a label no control registered.
    bool FindControl(const std::string& label, control_type_t* type, unsigned* index) const;

    // ---- Timelines ----
    void InitTimelineControl(PSBValue list);
    void ClearTimelineControl();
    void PlayTimeline(const std::string& label, unsigned flags);
    void StopTimeline(const std::string& label);
    bool IsTimelinePlaying(const std::string& label) const;
    void SetTimelineBlendRatio(const std::string& label, float ratio, float frames, float easing,
                               bool stopAfterBlend);
    float TimelineBlendRatio(const std::string& label) const;
    void FadeInTimeline(const std::string& label, float frames, float easing);
    void FadeOutTimeline(const std::string& label, float frames, float easing);
    unsigned CountMainTimelines() const { return static_cast<unsigned>(mainTimelines.size()); }
    std::string MainTimelineLabelAt(unsigned i) const;
    unsigned CountDiffTimelines() const { return static_cast<unsigned>(diffTimelines.size()); }
    std::string DiffTimelineLabelAt(unsigned i) const;
    // Counts the list as it stands now. Playing or stopping a timeline can change it, so an index
    // should not be kept across such calls.
    unsigned CountPlayingTimelines() const { return static_cast<unsigned>(playingTimelines.size()); }
    std::string PlayingTimelineLabelAt(unsigned i) const;
    unsigned PlayingTimelineFlagsAt(unsigned i) const;
    bool IsLoopTimeline(const std::string& label) const;
    float TimelineTotalFrameCount(const std::string& label) const;
    void AddTimelineDifference(const std::string_view& label, float* value) const;
    // The record of a label, null when the model has none.
    const Timeline* FindTimeline(const std::string& label) const;

    void InitTimeline(Timeline& timeline);
    void InitTimelineFlags(Timeline& timeline, unsigned flags);
    void CueTimeline(Timeline& timeline, float t);
    void ForwardTimeline(Timeline& timeline, float t, bool inclusive);
    void ProgressTimelineControl(float dt);
    void ProgressTimelineDifference(Timeline& timeline, float dt);
    void SkipTimelineControl();
    void PassTimelineControl();

    // ---- Variables ----
    void SetVariable(const std::string& label, float value, float frames, float easing);
    // A string literal matches this overload exactly, so it is chosen over the std::string one and
    // no temporary string is made by the call.
    void SetVariable(const char* label, float value, float frames, float easing);
    void SetVariableBuffer(const std::string_view& label, float value);
    float Variable(const char* label) const;
    unsigned CountVariables() const { return static_cast<unsigned>(variableList.size()); }
    std::string VariableLabelAt(unsigned i) const;
    unsigned CountVariableFrameAt(unsigned i) const;
    std::string VariableFrameLabelAt(unsigned i, unsigned j) const;
    float VariableFrameValueAt(unsigned i, unsigned j) const;
    void RemoveVariable(const std::string_view& label);
    void InitVariable(PSBValue list);
    void InitInstantVariable(PSBValue list);
    void InitTransitionControl(PSBValue list);
    void InitClampControl(PSBValue list);
    void InitMirrorControl(PSBValue control);
    void ProgressTransitionControl(float dt);
    void SkipTransitionControl();
    void ClearTransitionControl();
    void ClearClampControl();
    void ClearMirrorControl();
    void ReflectVariableValue();
    void ReflectClampControl();
    bool MatchMirrorVariable(const std::string_view& label) const;
    void SetMotionValue(const std::string_view& label, float value);
    void InitMirrorState();
    void SetMirror(bool mirror);
    // Reports userMirror alone. The model's own setting and the effective state are separate
    // flags, so this is not the place to learn whether the picture is mirrored.
    bool Mirror() const { return userMirror; }
    void ClearVariable();
    void ClearVariableBuffer();
    // A reference to the live map, whose contents change as variables are set; copy it to keep a
    // snapshot.
    const LabelMap<float>& VariableBuffer() const { return variableBuffer; }
    const motion::vector<Clamp>& Clamps() const { return clamps; }

    // ---- Frame step, base control, outer force ----
    void CalcLayerFrameInfo(float frames);
    void SetRoundRobin(unsigned period, unsigned phase);
    // Just stores the flag; Init puts it back to false.
    void SetQueuing(bool queue) { queuing = queue; }
    bool IsQueuing() const { return queuing; }
    void SetCoord(float x, float y, float frames, float easing);
    void SetScale(float scale, float frames, float easing);
    void SetRot(float radians, float frames, float easing);
    void SetColor(unsigned rgba, float frames, float easing);
    void Coord(float* x, float* y) const;
    float Scale() const;
    float Rot() const;
    unsigned Color() const;
    void SetOuterForce(const std::string& label, float x, float y, float frames, float easing);
    void SetOuterForce(const char* label, float x, float y, float frames, float easing);
    void OuterForce(const std::string& label, float* x, float* y) const;
    void OuterForce(const char* label, float* x, float* y) const;
    void Skip();
    void Pass();
    void ProgressBaseControl(float s);
    void ProgressOuterForce(float t);

    // ---- Stereovision ----
    void InitStereovisionControl(PSBValue control);
    void UpdateStereovisionParameter();
    void ProgressStereovisionControl();
    void ClearStereovisionControl();
    // Just stores the flag and leaves stereovisionChanged as it was.
    void SetStereovisionEnabled(bool enabled) { stereovisionEnabled = enabled; }
    bool IsStereovisionEnabled() const { return stereovisionEnabled; }
    void SetStereovisionVolume(float volume);
    float StereovisionVolume() const { return stereovisionVolume; }
    void SetStereovisionParallaxRatio(float ratio);
    float StereovisionParallaxRatio() const { return parallaxRatio; }
    void SetStereovisionRenderScreen(unsigned screen) { renderScreen = screen; }
    unsigned StereovisionRenderScreen() const { return renderScreen; }
    const LabelMap<Stereovision>& StereovisionVariables() const { return stereovisionVariables; }

    // ---- Bust, hair and parts physics ----
    unsigned InitBustControl(PSBValue list);
    unsigned InitHairControl(PSBValue list);
    unsigned InitPartsControl(PSBValue list);
    // Shared by hair and parts: the caller passes the list to fill and the control type that goes
    // with it.
    unsigned InitPendControl(motion::vector<Pend>& pends, PSBValue list, control_type_t type);
    static void BustPSBToInternal(PSBValue param, expression::EPBustControl::InternalParam* out);
    static void PendPSBToInternal(PSBValue param, expression::EPPendControl::InternalParam* out);
    static expression::EPBustControl* NewBustControl(PSBValue entry);
    static expression::EPPendControl* NewPendControl(PSBValue entry);
    void ProgressBustControl(float frames);
    void ProgressHairControl(float frames);
    void ProgressPartsControl(float frames);
    // Force, list and scale come in as arguments, so hair and parts can run through the same code
    // with their own values.
    void ProgressPendControl(const expression::EPTransitionControl* force, motion::vector<Pend>& pends,
                             float scale, float frames);
    void SkipBustControl();
    void SkipHairControl();
    void SkipPartsControl();
    // Static, so it works on the list it is given and touches no state of a player.
    static void SkipPendControl(motion::vector<Pend>& pends);
    void ClearBustControl();
    void ClearHairControl();
    void ClearPartsControl();
    static void ClearPendControl(motion::vector<Pend>& pends);
    // Init puts the bust, hair and parts scales back to 1, so a value set before it is lost.
    void SetBustScale(float s) { bustScale = s; }
    float BustScale() const { return bustScale; }
    void SetHairScale(float s) { hairScale = s; }
    float HairScale() const { return hairScale; }
    void SetPartsScale(float s) { partsScale = s; }
    float PartsScale() const { return partsScale; }

    // ---- Eye, eyebrow, mouth, selector, loop, wind ----
    void InitEyeControl(PSBValue list);
    void InitEyebrowControl(PSBValue list);
    void ProgressEyeControl(float frames);
    void ProgressEyebrowControl(float frames);
    void SkipEyeControl();
    void SkipEyebrowControl();
    void ClearEyeControl();
    void ClearEyebrowControl();
    void InitMouthControl(PSBValue list);
    void ProgressMouthControl(float frames);
    void SkipMouthControl();
    void ClearMouthControl();
    void InitSelectorControl(PSBValue list);
    void ProgressSelectorControl(float frames);
    void SkipSelectorControl();
    void ClearSelectorControl();
    void InitLoopControl(PSBValue list);
    void ProgressLoopControl(float frames);
    void ClearLoopControl();
    void StartWind(float start, float goal, float speed, float powerMax, float powerMin);
    // Five zeros are also what Init gives the wind fields, so stopping passes the same values as a
    // fresh player holds.
    void StopWind() { StartWind(0, 0, 0, 0, 0); }
    void ProgressWindControl(float frames);
    // Null when there is no wind, as after Init. The object stays owned by the player, and Init or
    // the destructor deletes it.
    const expression::EPWindControl* Wind() const { return wind; }

    // ---- State copy and animation check ----
    void AssignState(const DUdodoVariri* source);
    bool IsAnimating() const;

    // The control lists, for the glue's callers and tests.
    const motion::vector<Bust>& BustControls() const { return bustControls; }
    const motion::vector<Pend>& HairControls() const { return hairControls; }
    const motion::vector<Pend>& PartsControls() const { return partsControls; }
    const motion::vector<Eye>& EyeControls() const { return eyeControls; }
    const motion::vector<Eyebrow>& EyebrowControls() const { return eyebrowControls; }
    const motion::vector<Mouth>& MouthControls() const { return mouthControls; }
    const motion::vector<Transition>& TransitionVariables() const { return transitions; }
    const motion::vector<Selector>& SelectorControls() const { return selectorControls; }
    const motion::vector<Loop>& LoopControls() const { return loopControls; }

protected:
    // First phase: stores the archive; no motion player yet (see Create).
    DUdodoVariri(MMotionManager* manager, const PSBObject* archive, unsigned flags);
    // Second phase: the main motion player from the most derived GenerateMotion, then Init().
    void Construct();

    // State; subclasses (and tests through them) read it directly.
    Timeline* findTimeline(const std::string_view& label);
    void removePlaying(size_t at);
    // Frame cursor+1 onward of every variable (instant ones only when onlyInstant), sent as
    // commands whose duration is the frame's own time.
    void sendRemainingKeys(Timeline& timeline, bool onlyInstant);
    void applyKey(Timeline& timeline, TimelineVariable& variable, unsigned key, float t);
    // Sets mainMotion to null as well, so methods that dereference it must not be called until a
    // new player is in place.
    void deleteMotionPlayers();
    // Deletes without resetting the pointers. Init assigns new controls straight afterwards and
    // the destructor never uses them again; another caller would have to do one or the other.
    void deleteBaseControls();
    // Deletes the control of every record and empties the list.
    template <class Records> static void deleteControls(Records& records) {
        // Works for any record type with a control pointer. A null control is fine, since delete
        // then does nothing.
        for (auto& record : records)
            delete record.control;
        // Follows the deletions directly, so no record is left holding a dead pointer.
        records.clear();
    }
    expression::EPTransitionControl* outerForce(std::string_view label) const;

    const PSBObject* archive;
    // Null in a copied player, which gets its motion players from DuplicateMotion and needs no
    // manager here.
    MMotionManager* pendingManager; // used by Construct only
    // Bit 0 makes Construct call CoerceThreadSafe on the main player; a copy holds 0.
    unsigned pendingFlags;
    // A second pointer to motionPlayers[0], not a second owner: it must not be deleted on its own.
    MMotionPlayer* mainMotion = nullptr;
    motion::vector<MMotionPlayer*> motionPlayers;
    float modelScale = 1;
    // Derived from modelScale and the value of scaleControl, so it goes stale when either changes
    // and has to be computed again.
    float inverseTotalScale = 1;
    float bustScale = 1, hairScale = 1, partsScale = 1;
    bool queuing = false;
    bool changedSinceStep = false;
    // Init restores these same values: a period of 1 with phase and counter at 0.
    unsigned roundRobinPeriod = 1, roundRobinPhase = 0, roundRobinCounter = 0;
    float accumulatedFrames = 0;

    motion::vector<VariableInfo> variableList;
    // Maps a label to a control type and an index. The entries fit the lists they were registered
    // for, so ClearPhysics empties both together.
    LabelMap<std::pair<control_type_t, unsigned>> controlRegistry;
    LabelMap<float> variableBuffer;
    LabelSet instantVariables;
    motion::vector<Bust> bustControls;
    motion::vector<Pend> hairControls;
    motion::vector<Pend> partsControls;
    motion::vector<Eye> eyeControls;
    motion::vector<Eyebrow> eyebrowControls;
    motion::vector<Mouth> mouthControls;
    motion::vector<Transition> transitions;
    motion::vector<Selector> selectorControls;
    motion::vector<Loop> loopControls;
    motion::vector<Clamp> clamps;

    float windStart = 0, windGoal = 0, windSpeed = 0, windPowerMin = 0, windPowerMax = 0;
    expression::EPWindControl* wind = nullptr;

    // The seven controls from here to partsForce are owned and stay null until Init makes them.
    // Coordinates and forces have 2 components, scale 1 and colour 4.
    expression::EPTransitionControl* coordControl = nullptr;
    expression::EPTransitionControl* scaleControl = nullptr;
    expression::EPTransitionControl* colorControl = nullptr;
    expression::EPRotateControl* rotControl = nullptr;
    expression::EPTransitionControl* bustForce = nullptr;
    expression::EPTransitionControl* hairForce = nullptr;
    expression::EPTransitionControl* partsForce = nullptr;

    // Init clears all three; InitPhysics then reads modelMirror from the metadata before it calls
    // InitMirrorState.
    bool effectiveMirror = false, userMirror = false, modelMirror = false;
    motion::vector<motion::string> mirrorPatterns;
    // Mutable, so that const methods such as MatchMirrorVariable may add to these two sets.
    mutable LabelSet mirroredLabels;
    mutable LabelSet unmirroredLabels;

    // Reused by the per-frame lookups into the motion players, so a frame allocates nothing.
    mutable std::vector<unsigned> layerIds;
    std::string motionLabel;

    LabelMap<Timeline> timelines;
    // Holds labels and not pointers, so a record has to be looked up in timelines before use.
    motion::vector<motion::string> playingTimelines;
    motion::vector<motion::string> mainTimelines;
    motion::vector<motion::string> diffTimelines;

    bool stereovisionEnabled = false;
    float stereovisionVolume = 1;
    // Init assigns the same starting values to the stereovision settings, so a changed default has
    // to be changed there too.
    float parallaxRatio = 0.2f;
    unsigned renderScreen = 0;
    unsigned screenCount = 2;
    // Starts true, and Init sets it again, so the parameters count as changed before the first
    // step.
    bool stereovisionChanged = true;
    LabelMap<Stereovision> stereovisionVariables;
};
