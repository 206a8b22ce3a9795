#include "expression/PExpressionDevice.h"

#include "expression/PExpressionPlayer.h"
#include "motion/MotionAllocator.h"
#include "ogl/MMotionDevice.h"

#include <cstdio>

namespace {
// Used only to warn about a second device; any device's end clears it.
PExpressionDevice* gCurrentDevice = nullptr;
} // namespace

PExpressionDevice::PExpressionDevice(const InitParam& param) {
    if (gCurrentDevice)
        std::fputs("ERR: IExpressionDevice has already initialized.\n", stdout);
    gCurrentDevice = this;
    // Blocks already made by the old pair must go back to it: swap only while the runtime is empty.
    if (param.alloc && param.free && !gMotionDevice) {
        MotionAllocator pair = {param.alloc, param.free};
        SetMotionAllocator(&pair);
    }
    MMotionDevice::InitParam init;
    MMotionDevice::Initialize(init);
    motionDevice = MMotionDevice::GetInstance();
}

PExpressionDevice::~PExpressionDevice() {
    if (motionDevice)
        motionDevice->Release();
    MMotionDevice::Finalize();
    gCurrentDevice = nullptr;
}

PExpressionDevice* PExpressionDevice::Current() {
    return gCurrentDevice;
}

int PExpressionDevice::Release() {
    int count = --refCount;
    if (count == 0)
        delete this;
    return count;
}

void PExpressionDevice::SetMaskMode(mask_mode_t mode) {
    if (motionDevice)
        motionDevice->SetMaskMode(static_cast<unsigned>(mode));
}

IExpressionDevice::mask_mode_t PExpressionDevice::GetMaskMode() const {
    return motionDevice ? static_cast<mask_mode_t>(motionDevice->GetMaskMode()) : mask_mode_stencil;
}

void PExpressionDevice::SetMaskRegionClipping(bool on) {
    if (motionDevice)
        motionDevice->SetMaskRegionClipping(on);
}

bool PExpressionDevice::GetMaskRegionClipping() const {
    return motionDevice && motionDevice->GetMaskRegionClipping();
}

void PExpressionDevice::CreatePlayer(const unsigned char* data, unsigned size, IExpressionPlayer** out) {
    CreatePlayer(1, &data, &size, out);
}

void PExpressionDevice::CreatePlayer(unsigned count, const unsigned char* const* datas, const unsigned* sizes,
                                     IExpressionPlayer** out) {
    if (!out)
        return;
    // The expression player is built on the last archive: without one there is nothing to build.
    if (count == 0 || !datas || !sizes || !motionDevice) {
        *out = nullptr;
        return;
    }
    *out = new PExpressionPlayer(this, count, datas, sizes);
}

void PExpressionDevice::OnPause() {
    if (motionDevice)
        motionDevice->OnPause();
}

void PExpressionDevice::OnResume() {
    if (motionDevice)
        motionDevice->OnResume();
}

void PExpressionDevice::SetWorldMatrix(_OGLMATRIX& m) {
    if (motionDevice)
        motionDevice->SetWorldMatrix(m);
}

void PExpressionDevice::SetViewMatrix(_OGLMATRIX& m) {
    if (motionDevice)
        motionDevice->SetViewMatrix(m);
}

void PExpressionDevice::SetProjMatrix(_OGLMATRIX& m) {
    if (motionDevice)
        motionDevice->SetProjMatrix(m);
}

void PExpressionDevice::ChangeFrameBufferSize(unsigned width, unsigned height) {
    ChangeFrameBufferSize(width, height, 0, 0);
}

void PExpressionDevice::ChangeFrameBufferSize(unsigned width, unsigned height, int x, int y) {
    if (motionDevice)
        motionDevice->ChangeFrameBufferSize(width, height, x, y);
}
