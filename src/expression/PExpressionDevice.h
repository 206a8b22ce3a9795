#pragma once
// The device behind IExpressionDevice: one share of the process's motion device, and the
// maker of players.

#include "expression/IExpressionDevice.h"

class MMotionDevice;

class PExpressionDevice : public IExpressionDevice {
public:
    explicit PExpressionDevice(const InitParam& param);
    ~PExpressionDevice() override;
    PExpressionDevice(const PExpressionDevice&) = delete;
    PExpressionDevice& operator=(const PExpressionDevice&) = delete;

    int AddRef() override { return ++refCount; }
    int Release() override;
    int RefCount() const override { return refCount; }

    void SetMaskMode(mask_mode_t mode) override;
    mask_mode_t GetMaskMode() const override;
    void SetMaskRegionClipping(bool on) override;
    bool GetMaskRegionClipping() const override;

    void CreatePlayer(const unsigned char* data, unsigned size, IExpressionPlayer** out) override;
    void CreatePlayer(unsigned count, const unsigned char* const* datas, const unsigned* sizes,
                      IExpressionPlayer** out) override;

    void OnPause() override;
    void OnResume() override;

    void SetWorldMatrix(_OGLMATRIX& m) override;
    void SetViewMatrix(_OGLMATRIX& m) override;
    void SetProjMatrix(_OGLMATRIX& m) override;
    void ChangeFrameBufferSize(unsigned width, unsigned height) override;
    void ChangeFrameBufferSize(unsigned width, unsigned height, int x, int y) override;

    MMotionDevice* MotionDevice() const { return motionDevice; }
    // The newest device made since a device last went, or null.
    static PExpressionDevice* Current();

private:
    int refCount = 1;
    MMotionDevice* motionDevice = nullptr;
};
