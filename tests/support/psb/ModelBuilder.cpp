/*
 * Fluent builders that assemble a motion archive as a tree of writer values. FrameContent, Layer
 * and Motion collect their parts and convert them in value(), where a Motion also flattens its
 * layers to derive the index map and the priority list. Layer and Motion copy the extra members
 * last, so those replace computed ones, while FrameContent writes its mask last. ModelBuilder
 * writes straight into its root and converts a motion at the moment it is added.
 */
#include "ModelBuilder.h"

#include "psb/PSBObject.h"

namespace psbtest {

// A repeated key replaces the earlier value, but the bits accumulate: once raised, a bit stays in
// the mask.
FrameContent& FrameContent::set(const std::string& key, const PSBWriterValue& value, unsigned bits) {
    members_[key] = value;
    mask_ |= bits;
    return *this;
}

FrameContent& FrameContent::addMask(unsigned bits) {
    mask_ |= bits;
    return *this;
}

FrameContent& FrameContent::origin(float x, float y) {
    set("ox", PSBWriterValue() = x);
    // The mask bit goes in with the second key, so the pair shares one bit. The temporary lives
    // until the end of the full expression, long enough for set to store its value.
    return set("oy", PSBWriterValue() = y, CONTENT_ORIGIN);
}

FrameContent& FrameContent::coord(float x, float y, float z) {
    return set("coord", list({x, y, z}), CONTENT_COORD);
}

FrameContent& FrameContent::flip(bool x, bool y) {
    set("fx", PSBWriterValue() = x);
    return set("fy", PSBWriterValue() = y, CONTENT_FLIP);
}

FrameContent& FrameContent::angle(float degrees) {
    return set("angle", PSBWriterValue() = degrees, CONTENT_ANGLE);
}

FrameContent& FrameContent::zoom(float x, float y) {
    set("zx", PSBWriterValue() = x);
    return set("zy", PSBWriterValue() = y, CONTENT_ZOOM);
}

FrameContent& FrameContent::slant(float x, float y) {
    set("sx", PSBWriterValue() = x);
    return set("sy", PSBWriterValue() = y, CONTENT_SLANT);
}

FrameContent& FrameContent::color(uint32_t rgba) {
    // Widened before it is stored, so that 0xFF0000FF stays the positive number 4278190335; as a
    // 32-bit int it would turn negative.
    return set("color", PSBWriterValue() = static_cast<long long>(rgba), CONTENT_COLOR);
}

FrameContent& FrameContent::colors(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) {
    PSBWriterValue corners;
    for (uint32_t c : {c0, c1, c2, c3})
        corners.append(PSBWriterValue() = static_cast<long long>(c));
    // Uses the same key as color, so whichever of the two is called last wins.
    return set("color", corners, CONTENT_COLOR);
}

FrameContent& FrameContent::opacity(int value) {
    return set("opa", PSBWriterValue() = value, CONTENT_OPACITY);
}

FrameContent& FrameContent::blend(int mode) {
    return set("bm", PSBWriterValue() = mode, CONTENT_BLEND);
}

FrameContent& FrameContent::action(const std::string& text) {
    return set("act", PSBWriterValue() = text, CONTENT_ACTION);
}

FrameContent& FrameContent::source(const std::string& src, const std::string& icon) {
    set("src", PSBWriterValue() = src);
    return set("icon", PSBWriterValue() = icon);
}

PSBWriterValue FrameContent::value() const {
    PSBWriterValue content;
    content.toObject();
    // The null check covers a content on which nothing was set, as members_ is not made an object
    // beforehand; the result then holds just the mask.
    if (const auto* members = members_.members())
        for (const auto& m : *members)
            content[m.first] = *m.second;
    // Written after the copied members, so a "mask" given through set is overwritten; use addMask
    // to change it.
    content["mask"] = static_cast<long long>(mask_);
    return content;
}

PSBWriterValue frame(float time, int type, const FrameContent& content) {
    PSBWriterValue f;
    f["time"] = time;
    f["type"] = type;
    f["content"] = content.value();
    return f;
}

Layer::Layer(std::string label, int type) : label_(std::move(label)), type_(type) {
    // value() dereferences members_.members(), so this must be an object from the start, even if
    // set is never called.
    members_.toObject();
}

Layer& Layer::frame(float time, int type, const FrameContent& content) {
    // Qualified because inside the class the plain name would find Layer::frame.
    frames_.push_back(psbtest::frame(time, type, content));
    return *this;
}

Layer& Layer::child(const Layer& layer) {
    // Stores a copy, so frames or children added to the argument afterwards do not appear here;
    // finish a child before adding it.
    children_.push_back(layer);
    return *this;
}

Layer& Layer::set(const std::string& key, const PSBWriterValue& value) {
    members_[key] = value;
    return *this;
}

PSBWriterValue Layer::value() const {
    PSBWriterValue v;
    v["label"] = label_;
    v["type"] = type_;
    v["transformOrder"] = intList({0, 3, 2, 1});
    // Made an array before the loop, so that a layer without frames still carries the key.
    v["frameList"].toArray();
    for (const PSBWriterValue& f : frames_)
        v["frameList"].append(f);
    v["children"].toArray();
    for (const Layer& c : children_)
        v["children"].append(c.value());
    // Copied after the defaults, so set("transformOrder", ...) replaces the list written above.
    for (const auto& m : *members_.members())
        v[m.first] = *m.second;
    return v;
}

Motion::Motion() {
    members_.toObject();
}

Motion& Motion::layer(const Layer& layer) {
    layers_.push_back(layer);
    return *this;
}

Motion& Motion::lastTime(float t) {
    // A field and not an extra member because value() also times the last priority frame and the
    // closing tag with it. Passing "lastTime" to set would change that one key and leave those two
    // times alone.
    lastTime_ = t;
    return *this;
}

Motion& Motion::loopTime(float t) {
    // Stored as an extra member, which value() copies over its default of -1.
    return set("loopTime", PSBWriterValue() = t);
}

Motion& Motion::bounds(float left, float top, float right, float bottom) {
    PSBWriterValue b;
    b["left"] = left;
    b["top"] = top;
    b["right"] = right;
    b["bottom"] = bottom;
    return set("bounds", b);
}

Motion& Motion::tag(float time, const std::string& label, bool align, bool sync, const std::string& action) {
    PSBWriterValue f;
    f["time"] = time;
    f["type"] = 1;
    f["content"]["label"] = label;
    f["content"]["align"] = align;
    f["content"]["sync"] = sync;
    f["content"]["action"] = action;
    tags_.push_back(f);
    return *this;
}

Motion& Motion::priorityFrame(float time, const std::vector<unsigned>& order) {
    PSBWriterValue f;
    f["time"] = time;
    f["type"] = 1;
    f["content"].toArray();
    for (unsigned n : order)
        f["content"].append(PSBWriterValue() = n);
    priority_.push_back(f);
    return *this;
}

Motion& Motion::set(const std::string& key, const PSBWriterValue& value) {
    members_[key] = value;
    return *this;
}

namespace {

// Puts a layer before its children: A with child B, followed by C, comes out as A, B, C. The
// pointers refer to elements of the layers' own vectors, so adding a layer afterwards can
// invalidate them.
void flatten(const std::vector<Layer>& layers, std::vector<const Layer*>* out) {
    for (const Layer& layer : layers) {
        out->push_back(&layer);
        flatten(layer.children(), out);
    }
}

} // namespace

std::vector<const Layer*> Motion::flatLayers() const {
    std::vector<const Layer*> out;
    flatten(layers_, &out);
    return out;
}

PSBWriterValue Motion::value() const {
    PSBWriterValue m;
    m["type"] = 0;
    m["lastTime"] = lastTime_;
    m["loopTime"] = -1.0f;
    m["layer"].toArray();
    for (const Layer& layer : layers_)
        m["layer"].append(layer.value());

    std::vector<const Layer*> flat = flatLayers();
    m["layerIndexMap"].toObject();
    std::vector<unsigned> order;
    for (unsigned p = 0; p < flat.size(); ++p) {
        // The first layer of a label wins, as a lookup by label would find it.
        if (!m["layerIndexMap"].find(flat[p]->label()))
            m["layerIndexMap"][flat[p]->label()] = static_cast<int>(p);
        // Every layer gets its position here, including one whose repeated label was kept out of
        // the map.
        order.push_back(p);
    }
    if (priority_.empty()) {
        // This throwaway Motion serves as a frame builder, which gives the default list the same
        // shape as explicit frames. With three layers and the default end, it lists 0, 1, 2 at
        // time 0 and again at 60.
        Motion full;
        full.priorityFrame(0, order).priorityFrame(lastTime_, order);
        m["priority"].toArray();
        for (const PSBWriterValue& f : full.priority_)
            m["priority"].append(f);
    } else {
        m["priority"].toArray();
        for (const PSBWriterValue& f : priority_)
            m["priority"].append(f);
    }
    m["tag"].toArray();
    if (!tags_.empty()) {
        for (const PSBWriterValue& f : tags_)
            m["tag"].append(f);
        // Made during conversion, so it picks up a lastTime that was set after the tags were
        // added.
        PSBWriterValue closing;
        closing["time"] = lastTime_;
        closing["type"] = 0;
        closing["content"].toObject();
        m["tag"].append(closing);
    }
    for (const auto& member : *members_.members())
        m[member.first] = *member.second;
    return m;
}

PSBWriterValue rgba8Texture(unsigned width, unsigned height, uint32_t fill) {
    // The cast makes the multiplication run in size_t instead of unsigned.
    return rgba8Texture(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, fill));
}

// The caller supplies width * height words; the size of the stream follows from the vector alone.
PSBWriterValue rgba8Texture(unsigned width, unsigned height, const std::vector<uint32_t>& pixels) {
    std::vector<unsigned char> bytes;
    // Splits each word from its top byte down, so 0x11223344 is stored as 11 22 33 44 whatever the
    // host's byte order.
    for (uint32_t p : pixels)
        for (int shift : {24, 16, 8, 0})
            bytes.push_back(static_cast<unsigned char>(p >> shift));
    PSBWriterValue t;
    t["width"] = static_cast<int>(width);
    t["height"] = static_cast<int>(height);
    t["type"] = "RGBA8";
    // The copy mode matters because bytes is destroyed on return.
    t["pixel"].setStream(bytes.data(), static_cast<unsigned>(bytes.size()), 0, PSB_ALLOC_COPY);
    return t;
}

ModelBuilder::ModelBuilder() {
    root_["id"] = "motion";
    root_["spec"] = "common";
    root_["version"] = 3.03f;
    root_["label"] = "test";
    root_["source"].toObject();
    root_["object"].toObject();
}

ModelBuilder& ModelBuilder::label(const std::string& text) {
    return set("label", PSBWriterValue() = text);
}

ModelBuilder& ModelBuilder::spec(const std::string& text) {
    return set("spec", PSBWriterValue() = text);
}

ModelBuilder& ModelBuilder::screenSize(float width, float height, float originX, float originY) {
    PSBWriterValue s;
    s["width"] = width;
    s["height"] = height;
    s["originX"] = originX;
    s["originY"] = originY;
    return set("screenSize", s);
}

ModelBuilder& ModelBuilder::source(const std::string& name, const PSBWriterValue& texture) {
    PSBWriterValue& s = root_["source"][name];
    s["texture"] = texture;
    // Present even when no icon is ever added to this source.
    s["icon"].toObject();
    return *this;
}

ModelBuilder& ModelBuilder::icon(const std::string& source, const std::string& name, int left, int top,
                                 int width, int height, float originX, float originY, int attr) {
    PSBWriterValue& i = root_["source"][source]["icon"][name];
    i["left"] = left;
    i["top"] = top;
    i["width"] = width;
    i["height"] = height;
    i["originX"] = originX;
    i["originY"] = originY;
    if (attr >= 0)
        i["attr"] = attr;
    return *this;
}

ModelBuilder& ModelBuilder::solidSource(const std::string& name, const std::string& iconName, unsigned width,
                                        unsigned height, uint32_t rgba) {
    source(name, rgba8Texture(width, height, rgba));
    return icon(name, iconName, 0, 0, static_cast<int>(width), static_cast<int>(height));
}

ModelBuilder& ModelBuilder::motion(const std::string& chara, const std::string& name, const Motion& motion) {
    // Converted now, so later changes to the Motion object do not reach the archive. Using the
    // same chara and name again replaces the earlier motion.
    root_["object"][chara]["motion"][name] = motion.value();
    return *this;
}

ModelBuilder& ModelBuilder::set(const std::string& key, const PSBWriterValue& value) {
    root_[key] = value;
    return *this;
}

PSBWriterValue list(const std::vector<float>& values) {
    PSBWriterValue v;
    // Sets the kind before the loop, so an empty input still gives an array; the helpers below do
    // the same.
    v.toArray();
    for (float f : values)
        v.append(PSBWriterValue() = f);
    return v;
}

PSBWriterValue intList(const std::vector<int>& values) {
    PSBWriterValue v;
    v.toArray();
    for (int i : values)
        v.append(PSBWriterValue() = i);
    return v;
}

PSBWriterValue stringList(const std::vector<std::string>& values) {
    PSBWriterValue v;
    v.toArray();
    for (const std::string& s : values)
        v.append(PSBWriterValue() = s);
    return v;
}

PSBWriterValue object(std::initializer_list<std::pair<const char*, PSBWriterValue>> members) {
    PSBWriterValue v;
    v.toObject();
    for (const auto& m : members)
        v[m.first] = m.second;
    return v;
}

PSBWriterValue array(std::initializer_list<PSBWriterValue> elements) {
    PSBWriterValue v;
    v.toArray();
    for (const auto& e : elements)
        v.append(e);
    return v;
}

} // namespace psbtest
