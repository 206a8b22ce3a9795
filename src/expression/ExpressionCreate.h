#pragma once
// Entry points of the expression runtime.

#include "expression/IExpressionDevice.h"
#include "expression/IExpressionPlayer.h"

// The device, with one reference for the caller. The allocation pair of the parameter is
// installed only while no runtime object exists.
IExpressionDevice* ExpressionCreate(const IExpressionDevice::InitParam& param);

// Hands every RGBA8 texture of the model file in `data` (and its mip levels) to fn, which may
// rewrite the pixels in place; the caller's buffer can then go to CreatePlayer.
void ExpressionFilterTexture(unsigned char* data, unsigned size,
                             void (*fn)(unsigned char* pixels, unsigned size));
