#pragma once
// Motion archives for tests, built on PSBWriterValue: a layer tree with its frames, the
// computed "layerIndexMap" and full "priority" lists, small RGBA8 sources and their icons.
// Every builder keeps a writer value of extra members (set) so that tests can add any key
// the runtime reads without a new helper.

#include "ImageWriter.h"
#include "psb/PSBWriterValue.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class PSBFilter;

namespace psbtest {

enum LayerType : int {
    LAYER_OBJECT = 0,
    LAYER_SHAPE = 1,
    LAYER_MOTION = 3,
    LAYER_PARTICLE = 4,
    LAYER_CAMERA = 5,
    LAYER_MODEL = 6,
    LAYER_CLIP = 7,
    LAYER_ANCHOR = 9,
    LAYER_FEEDBACK = 10,
    LAYER_STENCIL = 12,
};

enum FrameType : int { FRAME_EMPTY = 0, FRAME_KEY = 1, FRAME_TWEEN = 3 };

// Content mask bits of a layer frame.
enum ContentBit : unsigned {
    CONTENT_ORIGIN = 0x1,
    CONTENT_COORD = 0x2,
    CONTENT_FLIP = 0x4 | 0x8,
    CONTENT_ANGLE = 0x10,
    CONTENT_ZOOM = 0x20 | 0x40,
    CONTENT_SLANT = 0x80 | 0x100,
    CONTENT_COLOR = 0x200,
    CONTENT_OPACITY = 0x400,
    CONTENT_COORD_EASING = 0x800,
    CONTENT_ANGLE_EASING = 0x1000,
    CONTENT_ZOOM_EASING = 0x2000,
    CONTENT_SLANT_EASING = 0x4000,
    CONTENT_COLOR_EASING = 0x8000,
    CONTENT_COORD_PATH = 0x10000,
    CONTENT_BLEND = 0x20000,
    CONTENT_ACTION = 0x40000,
    CONTENT_MOTION = 0x80000,
    CONTENT_PARTICLE = 0x100000,
    CONTENT_CAMERA = 0x200000,
    CONTENT_ANCHOR = 0x800000,
    CONTENT_MODEL = 0x1000000,
    CONTENT_MESH = 0x2000000,
    CONTENT_STEP = 0x4000000,
    CONTENT_FEEDBACK = 0x8000000,
};

// The "content" object of one layer frame; each setter also sets its mask bit.
class FrameContent {
public:
    FrameContent& origin(float x, float y);
    FrameContent& coord(float x, float y, float z = 0);
    FrameContent& flip(bool x, bool y);
    FrameContent& angle(float degrees);
    FrameContent& zoom(float x, float y);
    FrameContent& slant(float x, float y);
    FrameContent& color(uint32_t rgba);
    FrameContent& colors(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3);
    FrameContent& opacity(int value);
    FrameContent& blend(int mode);
    FrameContent& action(const std::string& text);
    // "src" and "icon" (no mask bit: read by layer type).
    FrameContent& source(const std::string& src, const std::string& icon);
    // Any other key, with the mask bits it needs (0 for none).
    FrameContent& set(const std::string& key, const PSBWriterValue& value, unsigned bits = 0);
    FrameContent& addMask(unsigned bits);

    unsigned mask() const { return mask_; }
    // The content object, "mask" included.
    PSBWriterValue value() const;

private:
    PSBWriterValue members_;
    unsigned mask_ = 0;
};

// A frame object: "time", "type" and "content".
PSBWriterValue frame(float time, int type, const FrameContent& content = FrameContent());

class Layer {
public:
    explicit Layer(std::string label, int type = LAYER_OBJECT);

    Layer& frame(float time, int type, const FrameContent& content = FrameContent());
    Layer& emptyFrame(float time) { return frame(time, FRAME_EMPTY); }
    Layer& child(const Layer& layer);
    // Any layer key ("inheritMask", "meshTransform", "particle", ...); overrides the defaults.
    Layer& set(const std::string& key, const PSBWriterValue& value);

    const std::string& label() const { return label_; }
    const std::vector<Layer>& children() const { return children_; }
    // The layer object; "transformOrder" defaults to flip, slant, zoom, rotate (0, 3, 2, 1).
    PSBWriterValue value() const;

private:
    std::string label_;
    int type_;
    std::vector<PSBWriterValue> frames_;
    std::vector<Layer> children_;
    PSBWriterValue members_;
};

class Motion {
public:
    Motion();

    Motion& layer(const Layer& layer);
    Motion& lastTime(float t);
    Motion& loopTime(float t);
    Motion& bounds(float left, float top, float right, float bottom);
    // A tag frame of type 1; a closing frame at "lastTime" is appended when tags exist.
    Motion& tag(float time, const std::string& label, bool align = false, bool sync = false,
                const std::string& action = std::string());
    // An explicit "priority" list replaces the computed one.
    Motion& priorityFrame(float time, const std::vector<unsigned>& order);
    Motion& set(const std::string& key, const PSBWriterValue& value);

    // Layers in depth-first pre-order: position p is layer id p + 1.
    std::vector<const Layer*> flatLayers() const;
    // The motion object: "layer", "layerIndexMap", "priority" (all layers in pre-order, at time 0
    // and at "lastTime", unless given), "tag", "lastTime", "loopTime", "bounds", "type".
    PSBWriterValue value() const;

private:
    std::vector<Layer> layers_;
    float lastTime_ = 60;
    std::vector<PSBWriterValue> tags_;
    std::vector<PSBWriterValue> priority_;
    PSBWriterValue members_;
};

// A texture record of type "RGBA8"; pixels are 0xRRGGBBAA words, row by row.
PSBWriterValue rgba8Texture(unsigned width, unsigned height, uint32_t fill);
PSBWriterValue rgba8Texture(unsigned width, unsigned height, const std::vector<uint32_t>& pixels);

class ModelBuilder {
public:
    // "id" "motion", "spec" "common", "version" 3.03, "label" "test", empty "source" and "object".
    ModelBuilder();

    ModelBuilder& label(const std::string& text);
    ModelBuilder& spec(const std::string& text);
    ModelBuilder& screenSize(float width, float height, float originX, float originY);
    ModelBuilder& source(const std::string& name, const PSBWriterValue& texture);
    // attr < 0 leaves "attr" out.
    ModelBuilder& icon(const std::string& source, const std::string& name, int left, int top, int width,
                       int height, float originX = 0, float originY = 0, int attr = -1);
    // A source with one RGBA8 texture of one colour and one icon covering it.
    ModelBuilder& solidSource(const std::string& name, const std::string& iconName, unsigned width,
                              unsigned height, uint32_t rgba);
    ModelBuilder& motion(const std::string& chara, const std::string& name, const Motion& motion);
    ModelBuilder& set(const std::string& key, const PSBWriterValue& value);

    // The expression model's "metadata" object, made on first use.
    PSBWriterValue& metadata() { return root_["metadata"]; }

    // The root, for any further member.
    PSBWriterValue& root() { return root_; }
    const PSBWriterValue& root() const { return root_; }
    std::vector<unsigned char> image(PSBFilter* filter = nullptr, unsigned flags = 0) const {
        return writeImage(root_, filter, flags);
    }

private:
    PSBWriterValue root_;
};

// Small writer values.
PSBWriterValue list(const std::vector<float>& values);
PSBWriterValue intList(const std::vector<int>& values);
PSBWriterValue stringList(const std::vector<std::string>& values);
PSBWriterValue object(std::initializer_list<std::pair<const char*, PSBWriterValue>> members);
PSBWriterValue array(std::initializer_list<PSBWriterValue> elements);

} // namespace psbtest
