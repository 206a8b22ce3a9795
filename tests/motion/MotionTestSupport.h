#pragma once
// Writer-built motion archives and a fake manager for the motion runtime's tests.

#include "ModelBuilder.h"
#include "motion/MMotionManager.h"
#include "motion/MMotionPlayer.h"
#include "psb/PSBObject.h"
#include "psb/PSBWriterObject.h"
#include "psb/PSBWriterValue.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace motiontest {

// Records texture calls, hands out increasing texture ids, scripted frames and random numbers.
class FakeManager : public MMotionManager {
public:
    int OnNewTex(PSBValue) override {
        created.push_back(nextTexture);
        return nextTexture++;
    }
    void OnDeleteTex(int texture) override { deleted.push_back(texture); }
    void OnDrawLayer() override { ++drawCalls; }
    float PassedFrame() override { return passed; }
    float Random() override {
        if (randoms.empty())
            return 0.5f;
        float r = randoms.front();
        randoms.pop_front();
        return r;
    }

    int nextTexture = 100;
    std::vector<int> created;
    std::vector<int> deleted;
    int drawCalls = 0;
    float passed = 1.0f;
    std::deque<float> randoms;
};

// Listener that records what the player tells it.
class RecordingListener : public MMotionEventListener {
public:
    void OnAction(const MMotionPlayer*, const char* label, const char* action) override {
        events.push_back(std::string("action:") + label + ":" + action);
    }
    void OnSync(const MMotionPlayer*) override { events.push_back("sync"); }
    void OnNewLayer(const MMotionPlayer* player, const char* label, MMotionLayerParam*) override {
        newLayers.push_back(std::string(label));
        players.push_back(player);
    }
    void OnFindMotion(const MMotionPlayer*, std::string& chara, std::string& motion) override {
        if (!renameFrom.empty() && motion == renameFrom)
            motion = renameTo;
        (void)chara;
    }
    void OnSetVariable(const MMotionPlayer*, const char*, float* value) override { *value *= scale; }

    std::vector<std::string> events;
    std::vector<std::string> newLayers;
    std::vector<const MMotionPlayer*> players;
    std::string renameFrom, renameTo;
    float scale = 1.0f;
};

PSBWriterValue list(std::initializer_list<PSBWriterValue> items);
PSBWriterValue floats(std::initializer_list<float> items);
PSBWriterValue ints(std::initializer_list<int> items);

// A layer object with the default transform order.
PSBWriterValue layer(const std::string& label, int type, std::initializer_list<PSBWriterValue> children = {});

// A motion archive under construction.
class ArchiveBuilder {
public:
    explicit ArchiveBuilder(const std::string& label = "test");

    PSBWriterValue root;

    // The motion object of chara/name (created empty, type 0, lastTime 100, loopTime -1).
    PSBWriterValue& motion(const std::string& chara, const std::string& name);
    // A motion holding these layers in order; fills "layerIndexMap" in pre-order.
    PSBWriterValue& motionWithLayers(const std::string& chara, const std::string& name,
                                     std::initializer_list<PSBWriterValue> layers);
    // A source with one icon per entry.
    void source(const std::string& name, std::initializer_list<std::string> icons, bool withAttr = false);

    std::unique_ptr<PSBObject> build();
};

// Opens a builder's image as an archive.
std::unique_ptr<PSBObject> open(const psbtest::ModelBuilder& builder);

// Plays one motion "m" of "hero" on a shown player, stepped once; start again to replace it.
// The archive is `base` (sources, other motions) with "m" added.
struct OneMotion {
    MMotionPlayer& start(const psbtest::Motion& m);

    psbtest::ModelBuilder base;

    std::unique_ptr<PSBObject> archive;
    FakeManager manager;
    std::unique_ptr<MMotionPlayer> player;
};

// A writer value of one scalar.
template <class T> PSBWriterValue wv(T v) {
    PSBWriterValue w;
    w = v;
    return w;
}

// Pre-order labels of a layer list, for "layerIndexMap".
void indexLayers(PSBWriterValue& motion);

} // namespace motiontest
