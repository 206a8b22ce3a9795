#pragma once
// The player behind IExpressionPlayer: an expression player on its own renderer, the archives
// it was made from, and one reference to its device. Clones share device, renderer and archives.

#include "expression/IExpressionPlayer.h"
#include "motion/MotionAllocator.h"

class AExpressionPlayer;
class AMotionRenderer;
class APSBObject;
class PExpressionDevice;

class PExpressionPlayer : public IExpressionPlayer {
public:
    // Opens each buffer (descrambled) in order; the expression player is built on the last.
    PExpressionPlayer(PExpressionDevice* device, unsigned count, const unsigned char* const* datas,
                      const unsigned* sizes);
    ~PExpressionPlayer() override;
    PExpressionPlayer(const PExpressionPlayer&) = delete;
    PExpressionPlayer& operator=(const PExpressionPlayer&) = delete;

    int AddRef() override { return ++refCount; }
    int Release() override;
    int RefCount() const override { return refCount; }

    IExpressionPlayer* Clone() override;
    void AssignState(IExpressionPlayer* other) override;

    void Show() override;
    void Hide() override;
    bool IsHidden() const override;
    void SetSmoothing(bool on) override;
    bool GetSmoothing() const override;
    void SetMeshDivisionRatio(float ratio) override;
    float GetMeshDivisionRatio() const override;
    void SetQueuing(bool queue) override;
    bool GetQueuing() const override;
    void SetHairScale(float scale) override;
    float GetHairScale() const override;
    void SetPartsScale(float scale) override;
    float GetPartsScale() const override;
    void SetBustScale(float scale) override;
    float GetBustScale() const override;

    void SetCoord(float x, float y, float frames, float easing) override;
    void GetCoord(float& x, float& y) const override;
    void SetScale(float scale, float frames, float easing) override;
    float GetScale() const override;
    void SetRot(float radians, float frames, float easing) override;
    float GetRot() const override;
    void SetColor(unsigned rgba, float frames, float easing) override;
    unsigned GetColor() const override;

    unsigned CountVariables() const override;
    const char* GetVariableLabelAt(unsigned i) const override;
    unsigned CountVariableFrameAt(unsigned i) const override;
    const char* GetVariableFrameLabelAt(unsigned i, unsigned j) const override;
    float GetVariableFrameValueAt(unsigned i, unsigned j) const override;
    void SetVariable(const char* label, float value, float frames, float easing) override;
    float GetVariable(const char* label) const override;

    void SetOuterForce(const char* label, float x, float y, float frames, float easing) override;
    void GetOuterForce(const char* label, float& x, float& y) const override;
    void StartWind(float start, float goal, float speed, float powerMax, float powerMin) override;
    void StopWind() override;

    unsigned CountMainTimelines() const override;
    const char* GetMainTimelineLabelAt(unsigned i) const override;
    unsigned CountDiffTimelines() const override;
    const char* GetDiffTimelineLabelAt(unsigned i) const override;
    unsigned CountPlayingTimelines() const override;
    const char* GetPlayingTimelineLabelAt(unsigned i) const override;
    unsigned GetPlayingTimelineFlagsAt(unsigned i) const override;
    bool IsLoopTimeline(const char* label) const override;
    float GetTimelineTotalFrameCount(const char* label) const override;
    void PlayTimeline(const char* label, unsigned flags) override;
    bool IsTimelinePlaying(const char* label) const override;
    void StopTimeline(const char* label) override;
    void SetTimelineBlendRatio(const char* label, float ratio, float frames, float easing,
                               bool stopAfterBlend) override;
    float GetTimelineBlendRatio(const char* label) const override;
    void FadeInTimeline(const char* label, float frames, float easing) override;
    void FadeOutTimeline(const char* label, float frames, float easing) override;

    bool IsAnimating() const override;
    void Skip() override;
    void Pass() override;
    void Progress(float frames) override;
    bool IsModified() const override;
    void Render() override;

    // For tests and tools of the runtime.
    PExpressionDevice* Device() const { return device; }
    AMotionRenderer* Renderer() const { return renderer; }
    AExpressionPlayer* ExpressionPlayer() const { return player; }
    const motion::vector<APSBObject*>& Archives() const { return archives; }

private:
    // A clone of source.
    explicit PExpressionPlayer(const PExpressionPlayer& source, int);

    int refCount = 1;
    PExpressionDevice* device;
    AMotionRenderer* renderer = nullptr;
    AExpressionPlayer* player = nullptr;
    motion::vector<APSBObject*> archives;
};
