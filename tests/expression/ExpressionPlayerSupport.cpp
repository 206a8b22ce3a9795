/*
 * Builds small expression models out of writer values and opens them in a rig that needs no GL
 * context. The value helpers wrap plain numbers and strings, and the key, gap, track and timeline
 * builders nest them into the entries of a timeline. A base model supplies the motion that the
 * metadata names, and Rig opens the finished model, registers it with a manager and makes the
 * player on top. The rig owns all three and takes them down in reverse.
 */
#include "ExpressionPlayerSupport.h"

#include <cmath>

namespace xtest {

PSBWriterValue value(float f) {
    PSBWriterValue v;
    v = f;
    return v;
}

PSBWriterValue value(int i) {
    PSBWriterValue v;
    v = i;
    return v;
}

PSBWriterValue value(bool b) {
    PSBWriterValue v;
    v = b;
    return v;
}

PSBWriterValue value(const char* s) {
    PSBWriterValue v;
    v = s;
    return v;
}

PSBWriterValue value(const std::string& s) {
    return value(s.c_str());
}

PSBWriterValue strings(std::initializer_list<const char*> elements) {
    PSBWriterValue v;
    v.toArray();
    for (const char* e : elements)
        v.append(value(e));
    return v;
}

PSBWriterValue key(float time, float v, float easing) {
    return object({{"time", value(time)},
                   {"type", value(1)},
                   {"content", object({{"value", value(v)}, {"easing", value(easing)}})}});
}

PSBWriterValue gap(float time) {
    return object({{"time", value(time)}, {"type", value(0)}});
}

PSBWriterValue track(const char* label, std::initializer_list<PSBWriterValue> frames) {
    return object({{"label", value(label)}, {"frameList", array(frames)}});
}

PSBWriterValue timeline(const char* label, float loopBegin, float loopEnd, float lastTime,
                        std::initializer_list<PSBWriterValue> tracks, bool diff) {
    PSBWriterValue t = object({{"label", value(label)}, {"variableList", array(tracks)}});
    // NaN marks a number to leave out, because zero is a real frame time. Passing 0 writes the
    // entry, while passing NaN leaves the key absent from the object.
    if (!std::isnan(loopBegin))
        t["loopBegin"] = loopBegin;
    if (!std::isnan(loopEnd))
        t["loopEnd"] = loopEnd;
    if (!std::isnan(lastTime))
        t["lastTime"] = lastTime;
    if (diff)
        t["diff"] = true;
    return t;
}

namespace {

PSBWriterValue parameter(const char* id, float begin, float end) {
    return object({{"id", value(id)},
                   {"rangeBegin", value(begin)},
                   {"rangeEnd", value(end)},
                   {"division", value(10.0f)},
                   {"discretization", value(false)}});
}

} // namespace

psbtest::Motion baseMotion() {
    using namespace psbtest;
    Motion motion;
    motion.lastTime(60);
    motion.layer(Layer("anchor", LAYER_SHAPE)
                     .set("shape", value(0))
                     .frame(0, FRAME_KEY, FrameContent().coord(10, 20)));
    motion.set("parameter", array({parameter("depth", 0, 100), parameter("flat", 5, 5)}));
    return motion;
}

psbtest::ModelBuilder baseModel() {
    psbtest::ModelBuilder model;
    model.motion("chara", "base", baseMotion());
    PSBWriterValue& metadata = model.metadata();
    metadata["base"] = object({{"chara", value("chara")}, {"motion", value("base")}});
    metadata["scale"] = 1.0f;
    return model;
}

// The player comes last because it is given both the manager and the archive, and the archive is
// registered before the player is made.
Rig::Rig(const psbtest::ModelBuilder& model, unsigned flags) {
    archive = std::make_unique<PSBObject>(model.image(), nullptr);
    manager = new TestManager;
    manager->RegisterArchive(archive.get());
    player = DUdodoVariri::Create<TestPlayer>(manager, archive.get(), flags);
}

// The player goes first because it was built on the other two. The archive is unregistered while
// the manager still exists, and its unique_ptr frees it only after this body has run.
Rig::~Rig() {
    delete player;
    manager->UnregisterArchive(archive.get());
    delete manager;
}

float Rig::motionVariable(const char* label) const {
    return player->MainMotion()->Variable(label);
}

} // namespace xtest
