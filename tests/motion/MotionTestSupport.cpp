/*
 * Builds motion archives in memory for tests, as trees of writer values that are written to an
 * image and opened again as a PSBObject. The value helpers make arrays and layer objects,
 * ArchiveBuilder gathers them under one root, and build() turns that root into the opened archive.
 * OneMotion takes a second route: it adds a motion to a copy of its base builder, registers the
 * result with its fake manager and starts a player on it.
 */
#include "MotionTestSupport.h"

namespace motiontest {

PSBWriterValue list(std::initializer_list<PSBWriterValue> items) {
    return psbtest::array(items);
}

PSBWriterValue floats(std::initializer_list<float> items) {
    PSBWriterValue v;
    // Turned into an array before the loop, so an empty list still gives an array value.
    v.toArray();
    for (float f : items) {
        PSBWriterValue e;
        e = f;
        v.append(e);
    }
    return v;
}

PSBWriterValue ints(std::initializer_list<int> items) {
    PSBWriterValue v;
    v.toArray();
    for (int i : items) {
        PSBWriterValue e;
        e = i;
        v.append(e);
    }
    return v;
}

PSBWriterValue layer(const std::string& label, int type, std::initializer_list<PSBWriterValue> children) {
    PSBWriterValue v;
    v["label"] = label;
    v["type"] = type;
    v["transformOrder"] = ints({0, 3, 2, 1});
    v["frameList"].toArray();
    // A layer without children gets no "children" key at all, which indexIn reads as the end of
    // that branch.
    if (children.size())
        v["children"] = list(children);
    return v;
}

ArchiveBuilder::ArchiveBuilder(const std::string& label) {
    root["id"] = "motion";
    root["spec"] = "common";
    root["version"] = 3.03f;
    root["label"] = label;
    root["source"].toObject();
    root["object"].toObject();
}

PSBWriterValue& ArchiveBuilder::motion(const std::string& chara, const std::string& name) {
    PSBWriterValue& m = root["object"][chara]["motion"][name];
    // A motion already of kind 12 is returned with its contents kept; for other kinds the defaults
    // are filled in first.
    if (m.kind() != 12) {
        m["type"] = 0;
        m["lastTime"] = 100.0f;
        m["loopTime"] = -1.0f;
        m["layer"].toArray();
    }
    return m;
}

namespace {

// Numbers the layers depth first. The position is shared by reference through the recursion, so a
// layer "a" with child "b", followed by "c", gives a = 0, b = 1, c = 2. A layer without a label
// still uses up a number, and a repeated label keeps its last position.
void indexIn(const PSBWriterValue& layers, PSBWriterValue& map, int& position) {
    const auto* elements = layers.elements();
    if (!elements)
        return;
    for (const PSBWriterValue& l : *elements) {
        const PSBWriterValue* label = l.find("label");
        if (label && label->stringValue())
            map[*label->stringValue()] = position;
        ++position;
        if (const PSBWriterValue* children = l.find("children"))
            indexIn(*children, map, position);
    }
}

} // namespace

void indexLayers(PSBWriterValue& motion) {
    PSBWriterValue map;
    map.toObject();
    int position = 0;
    indexIn(motion["layer"], map, position);
    motion["layerIndexMap"] = map;
}

PSBWriterValue& ArchiveBuilder::motionWithLayers(const std::string& chara, const std::string& name,
                                                 std::initializer_list<PSBWriterValue> layers) {
    PSBWriterValue& m = motion(chara, name);
    m["layer"] = list(layers);
    indexLayers(m);
    return m;
}

void ArchiveBuilder::source(const std::string& name, std::initializer_list<std::string> icons,
                            bool withAttr) {
    PSBWriterValue& s = root["source"][name];
    s["texture"]["type"] = "RGBA8";
    int i = 0;
    for (const std::string& icon : icons) {
        PSBWriterValue& v = s["icon"][icon];
        // Left edges are 4 apart while the width is 16, so neighbouring icons overlap: the third
        // one spans 8 to 24.
        v["left"] = 4 * i;
        v["top"] = 8;
        v["width"] = 16;
        v["height"] = 32;
        v["originX"] = 0.5f;
        v["originY"] = 1.5f;
        if (withAttr)
            v["attr"] = 2;
        ++i;
    }
}

std::unique_ptr<PSBObject> open(const psbtest::ModelBuilder& builder) {
    return std::make_unique<PSBObject>(builder.image(), nullptr);
}

MMotionPlayer& OneMotion::start(const psbtest::Motion& m) {
    // Order matters: the old player goes first, then its archive is unregistered, because the
    // manager was given a raw pointer and the assignment to archive below frees the object.
    player.reset();
    if (archive)
        manager.UnregisterArchive(archive.get());
    // Works on a copy, so base stays without "m" and repeated starts do not pile up motions.
    psbtest::ModelBuilder b = base;
    b.motion("hero", "m", m);
    archive = open(b);
    manager.RegisterArchive(archive.get());
    player = std::make_unique<MMotionPlayer>(&manager, "hero");
    player->Play("m", 0);
    player->Show();
    player->CalcLayerFrameInfo(0);
    return *player;
}

std::unique_ptr<PSBObject> ArchiveBuilder::build() {
    PSBWriterObject writer;
    std::vector<unsigned char> image = writer.createImage(root, nullptr, 0);
    return std::make_unique<PSBObject>(image, nullptr);
}

} // namespace motiontest
