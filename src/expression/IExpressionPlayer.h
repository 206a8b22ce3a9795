#pragma once
// One animated character made from one or more model files. Reference-counted. Times are in
// frames of 1/60 s; "frames, easing" pairs describe a transition (0 frames: at once). Labels
// returned as text stay valid until the player's lists change.

class IExpressionPlayer {
public:
    virtual ~IExpressionPlayer() {}

    virtual int AddRef() = 0;
    virtual int Release() = 0;
    virtual int RefCount() const = 0;

    // A new player (count 1) in this one's state, sharing its device, textures and archives.
    virtual IExpressionPlayer* Clone() = 0;
    // Takes the other player's state; a player of another implementation is ignored.
    virtual void AssignState(IExpressionPlayer* other) = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsHidden() const = 0;
    virtual void SetSmoothing(bool on) = 0;
    virtual bool GetSmoothing() const = 0;
    virtual void SetMeshDivisionRatio(float ratio) = 0;
    virtual float GetMeshDivisionRatio() const = 0;
    virtual void SetQueuing(bool queue) = 0;
    virtual bool GetQueuing() const = 0;
    virtual void SetHairScale(float scale) = 0;
    virtual float GetHairScale() const = 0;
    virtual void SetPartsScale(float scale) = 0;
    virtual float GetPartsScale() const = 0;
    virtual void SetBustScale(float scale) = 0;
    virtual float GetBustScale() const = 0;

    virtual void SetCoord(float x, float y, float frames, float easing) = 0;
    virtual void GetCoord(float& x, float& y) const = 0;
    virtual void SetScale(float scale, float frames, float easing) = 0;
    virtual float GetScale() const = 0;
    virtual void SetRot(float radians, float frames, float easing) = 0;
    virtual float GetRot() const = 0;
    // 0xRRGGBBAA; 0x80 in a colour channel is neutral.
    virtual void SetColor(unsigned rgba, float frames, float easing) = 0;
    virtual unsigned GetColor() const = 0;

    virtual unsigned CountVariables() const = 0;
    virtual const char* GetVariableLabelAt(unsigned i) const = 0;
    virtual unsigned CountVariableFrameAt(unsigned i) const = 0;
    virtual const char* GetVariableFrameLabelAt(unsigned i, unsigned j) const = 0;
    virtual float GetVariableFrameValueAt(unsigned i, unsigned j) const = 0;
    virtual void SetVariable(const char* label, float value, float frames, float easing) = 0;
    virtual float GetVariable(const char* label) const = 0;

    virtual void SetOuterForce(const char* label, float x, float y, float frames, float easing) = 0;
    virtual void GetOuterForce(const char* label, float& x, float& y) const = 0;
    virtual void StartWind(float start, float goal, float speed, float powerMax, float powerMin) = 0;
    virtual void StopWind() = 0;

    virtual unsigned CountMainTimelines() const = 0;
    virtual const char* GetMainTimelineLabelAt(unsigned i) const = 0;
    virtual unsigned CountDiffTimelines() const = 0;
    virtual const char* GetDiffTimelineLabelAt(unsigned i) const = 0;
    virtual unsigned CountPlayingTimelines() const = 0;
    virtual const char* GetPlayingTimelineLabelAt(unsigned i) const = 0;
    virtual unsigned GetPlayingTimelineFlagsAt(unsigned i) const = 0;
    virtual bool IsLoopTimeline(const char* label) const = 0;
    virtual float GetTimelineTotalFrameCount(const char* label) const = 0;
    // Flags: 1 keeps the other timelines playing, 2 plays as a difference timeline.
    virtual void PlayTimeline(const char* label, unsigned flags) = 0;
    // "" asks about / stops every timeline.
    virtual bool IsTimelinePlaying(const char* label) const = 0;
    virtual void StopTimeline(const char* label) = 0;
    virtual void SetTimelineBlendRatio(const char* label, float ratio, float frames, float easing,
                                       bool stopAfterBlend) = 0;
    virtual float GetTimelineBlendRatio(const char* label) const = 0;
    virtual void FadeInTimeline(const char* label, float frames, float easing) = 0;
    virtual void FadeOutTimeline(const char* label, float frames, float easing) = 0;

    virtual bool IsAnimating() const = 0;
    virtual void Skip() = 0;
    virtual void Pass() = 0;
    virtual void Progress(float frames) = 0;
    virtual bool IsModified() const = 0;
    // Draws with the device's current frame size and matrices.
    virtual void Render() = 0;
};
