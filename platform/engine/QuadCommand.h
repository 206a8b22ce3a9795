#pragma once
// Quads in a node's space with one texture and blend function. The drawing renderer moves them
// into world space with the command's model-view and batches them with neighbouring quad
// commands of the same texture and blend function.

#include "engine/BlendFunc.h"
#include "engine/QuadBatcher.h"
#include "engine/RenderCommand.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace engine {

class QuadCommand : public RenderCommand {
public:
    QuadCommand() : RenderCommand(Type::QUAD) {}

    // `quads` must stay valid until the render; texture 0 draws the vertex colour alone.
    void init(float globalOrder, GLuint texture, const BlendFunc& blend, const V3F_C4B_T2F_Quad* quads,
              size_t count, const Mat4& modelView) {
        setBase(globalOrder, modelView);
        texture_ = texture;
        blend_ = blend;
        quads_ = quads;
        count_ = count;
    }

    GLuint getTextureName() const { return texture_; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    const V3F_C4B_T2F_Quad* getQuads() const { return quads_; }
    size_t getQuadCount() const { return count_; }

private:
    GLuint texture_ = 0;
    BlendFunc blend_;
    const V3F_C4B_T2F_Quad* quads_ = nullptr;
    size_t count_ = 0;
};

} // namespace engine
