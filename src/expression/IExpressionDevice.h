#pragma once
// The runtime's face to its host: the one GL device of the process, which makes players from
// model-file bytes. Reference-counted; made by ExpressionCreate (ExpressionCreate.h).

#include "ogl/OglMatrix.h"

#include <cstddef>

class IExpressionPlayer;

class IExpressionDevice {
public:
    // An allocation pair for the runtime; both null keeps the default pair.
    struct InitParam {
        void* (*alloc)(size_t size);
        void (*free)(void* pointer);
    };

    enum mask_mode_t {
        mask_mode_stencil = 0,
        mask_mode_alpha = 1, // alpha-mask textures
    };

    virtual ~IExpressionDevice() {}

    virtual int AddRef() = 0;
    virtual int Release() = 0;
    virtual int RefCount() const = 0;

    virtual void SetMaskMode(mask_mode_t mode) = 0;
    virtual mask_mode_t GetMaskMode() const = 0;
    virtual void SetMaskRegionClipping(bool on) = 0;
    virtual bool GetMaskRegionClipping() const = 0;

    // A player from one model file, or from several whose last one holds the expression model.
    // The buffers are not read after the call returns. No buffers yield null.
    virtual void CreatePlayer(const unsigned char* data, unsigned size, IExpressionPlayer** out) = 0;
    virtual void CreatePlayer(unsigned count, const unsigned char* const* datas, const unsigned* sizes,
                              IExpressionPlayer** out) = 0;

    // Background: GL programs are dropped and textures marked for upload; foreground rebuilds.
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;

    virtual void SetWorldMatrix(_OGLMATRIX& m) = 0;
    virtual void SetViewMatrix(_OGLMATRIX& m) = 0;
    virtual void SetProjMatrix(_OGLMATRIX& m) = 0;
    virtual void ChangeFrameBufferSize(unsigned width, unsigned height) = 0;
    virtual void ChangeFrameBufferSize(unsigned width, unsigned height, int x, int y) = 0;
};
