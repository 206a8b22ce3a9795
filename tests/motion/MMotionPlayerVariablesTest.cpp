/*
 * Checks how a variable's value reaches the parameters of a family of players. First come the
 * pieces on their own: turning a value into a frame time, and splitting a path into scope and
 * name. The scope tests then play one "kid" motion in several motion layers and set variables on
 * the top, plain or with a layer path, before or after the children start. The last test reads
 * variable records and their frames from a motion.
 */
#include "MotionTestSupport.h"

#include <gtest/gtest.h>

using namespace motiontest;
using namespace psbtest;

namespace {

PSBWriterValue parameter(const std::string& id, float begin, float end, float division,
                         bool discrete = false) {
    PSBWriterValue p;
    p["id"] = id;
    p["rangeBegin"] = begin;
    p["rangeEnd"] = end;
    p["division"] = division;
    p["discretization"] = discrete;
    return p;
}

TEST(MotionParameter, ValueToFrameTimeTable) {
    // The frame time is (value - begin) / (end - begin) * division, held within 0..division. A
    // reversed range works the same way: (0.25 - 1) / (0 - 1) * 30 = 22.5. Discrete parameters
    // drop the fraction, 2.9 to 2. A range without length, or a division of zero or less, gives 0
    // and no division by zero.
    struct {
        float begin, end, division;
        bool discrete;
        float value, frameTime;
    } cases[] = {
        {0, 1, 30, false, 0.5f, 15},     {0, 1, 30, false, 2.0f, 30}, {0, 1, 30, false, -1, 0},
        {1, 0, 30, false, 0.25f, 22.5f}, {0, 4, 4, true, 2.9f, 2},    {0, 4, 4, true, -0.5f, 0},
        {2, 2, 30, false, 5, 0},         {0, 1, 0, false, 0.5f, 0},   {0, 1, -3, false, 0.5f, 0},
    };
    for (auto c : cases) {
        MMotionPlayer::Parameter p;
        p.rangeBegin = c.begin;
        p.rangeEnd = c.end;
        p.division = c.division;
        p.discretization = c.discrete;
        // A value no case expects, so that a result of 0 proves the field was written.
        p.frameTime = -9;
        MMotionPlayer::SetVariableValue(&p, c.value, 0x4);
        EXPECT_FLOAT_EQ(p.frameTime, c.frameTime) << c.begin << ".." << c.end << " v " << c.value;
        EXPECT_EQ(p.changeFlags, 0x4u);
    }
}

TEST(MotionVariablePath, SplitAndParse) {
    using V = motion::vector<motion::string>;
    struct {
        const char* text;
        const char* delimiter;
        V expected;
    } cases[] = {
        {"a/ b /c", "/", V{"a", "b ", "c"}},
        {"a//b", "/", V{"a", "", "b"}},
        {"  ", "/", V{}},
        {"abc", "", V{"abc"}},
        {"a::b", "::", V{"a", "b"}},
        {"a/", "/", V{"a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MMotionPlayer::split(c.text, c.delimiter), c.expected) << c.text;
    EXPECT_EQ(MMotionPlayer::join(V{"a", "b", "c"}, "/"), "a/b/c");

    // The last separator, "::" or "/", divides scope from name, so "a::b::c" keeps "a::b" as its
    // scope. A name without a separator returns false, and the outputs aren't checked then.
    struct {
        const char* path;
        bool scoped;
        const char* prefix;
        const char* name;
    } paths[] = {{"face/eye::open", true, "face/eye", "open"},
                 {"face/eye/open", true, "face/eye", "open"},
                 {"a::b::c", true, "a::b", "c"},
                 {"open", false, "", ""}};
    for (auto c : paths) {
        motion::string name, prefix;
        EXPECT_EQ(MMotionPlayer::ParseVariablePath(c.path, &name, &prefix), c.scoped) << c.path;
        if (c.scoped) {
            EXPECT_EQ(prefix, c.prefix);
            EXPECT_EQ(name, c.name);
        }
    }
}

// arm (1) { hand (2, motion) { finger (3, motion) } }, hand (4, motion), other (5, motion);
// the "kid" motion declares parameter x over 0..1 in 30 frames.
struct ScopeFixture : ::testing::Test {
    ScopeFixture() {
        ModelBuilder b;
        Layer arm("arm");
        Layer hand("hand", LAYER_MOTION);
        hand.child(Layer("finger", LAYER_MOTION));
        arm.child(hand);
        b.motion("hero", "top",
                 Motion().layer(arm).layer(Layer("hand", LAYER_MOTION)).layer(Layer("other", LAYER_MOTION)));
        Motion kid;
        kid.layer(Layer("k"));
        kid.set("parameter", list({parameter("x", 0, 1, 30), parameter("y", -2, 3, 10)}));
        kid.set("parameterize", wv(7)); // out of range: no time parameter
        b.motion("hero", "kid", kid);
        archive = open(b);
        manager.RegisterArchive(archive.get());
        top = std::make_unique<MMotionPlayer>(&manager, "hero");
        top->Play("top", 0);
    }
    MMotionPlayer* child(unsigned id) { return top->layers[id].childPlayer(); }
    // Kept out of the constructor so that a test can set variables before any child declares
    // parameters.
    void playChildren() {
        for (unsigned id : {2u, 3u, 4u, 5u}) {
            child(id)->SetChara("hero", 0);
            child(id)->Play("kid", 0);
        }
    }
    // Index 0 is x, with 30 divisions over 0..1: a value of 1 reads as 30 and 0.5 as 15. Index 1
    // is y.
    float frameTime(unsigned id) { return child(id)->parameters[0].frameTime; }

    std::unique_ptr<PSBObject> archive;
    FakeManager manager;
    std::unique_ptr<MMotionPlayer> top;
};

TEST_F(ScopeFixture, PlainVariablesReachEveryDescendantThatDeclaresThem) {
    playChildren();
    EXPECT_EQ(child(2)->timeParameter, nullptr);
    // One entry per child: a name maps to as many targets as there are players declaring it.
    EXPECT_EQ(top->parameterTargets.count("x"), 4u);
    top->SetVariable("x", 0.5f, 0);
    for (unsigned id : {2u, 3u, 4u, 5u})
        EXPECT_FLOAT_EQ(frameTime(id), 15.0f) << id;
    EXPECT_FLOAT_EQ(top->Variable("x"), 0.5f);
    EXPECT_EQ(top->Variable("never"), 0.0f);
    float lo, hi;
    EXPECT_TRUE(top->GetVariableRange("y", &lo, &hi));
    EXPECT_EQ(lo, -2.0f);
    EXPECT_EQ(hi, 3.0f);
    EXPECT_FALSE(top->GetVariableRange("z", &lo, &hi));
    // A failed lookup still writes both outputs. They keep the starting values of a min/max
    // search, the largest float as low and its negative as high, so the return value has to be
    // checked before using them.
    EXPECT_EQ(lo, 3.4028235e38f);
    EXPECT_EQ(hi, -3.4028235e38f);
}

TEST_F(ScopeFixture, ScopedPathsReachTheLayersOnTheirLine) {
    playChildren();
    top->SetVariable("arm/hand::x", 1.0f, 0);
    EXPECT_FLOAT_EQ(frameTime(2), 30.0f);
    EXPECT_FLOAT_EQ(frameTime(3), 30.0f); // finger lies under arm/hand
    EXPECT_FLOAT_EQ(frameTime(4), 0.0f);  // a top-level hand does not
    EXPECT_FLOAT_EQ(frameTime(5), 0.0f);
    // Written with "/" before the name, the path leads to the same stored value as with "::".
    EXPECT_FLOAT_EQ(top->Variable("arm/hand/x"), 1.0f);
    EXPECT_FLOAT_EQ(top->Variable("x"), 0.0f); // the player's own values are untouched
    // Scopes are stored under the "::" form of the path. The two targets are x in hand and in
    // finger.
    auto& scope = top->variableScopes["arm/hand::x"];
    EXPECT_EQ(scope.targets.size(), 2u);
    // A path that matches no layer is still recorded as a scope, just without targets.
    top->SetVariable("nowhere/x", 1.0f, 0);
    EXPECT_TRUE(top->variableScopes["nowhere::x"].targets.empty());
}

TEST_F(ScopeFixture, AnEmptyScopeReachesEveryMotionLayer) {
    playChildren();
    top->SetVariable("::x", 1.0f, 0);
    for (unsigned id : {2u, 3u, 4u, 5u})
        EXPECT_FLOAT_EQ(frameTime(id), 30.0f) << id;
    EXPECT_EQ(top->variableScopes["::x"].targets.size(), 4u);
    // The value belongs to the scope "::" and is kept apart from the plain x, which stays 0 even
    // though both reach the same children.
    EXPECT_FLOAT_EQ(top->Variable("::x"), 1.0f);
    EXPECT_FLOAT_EQ(top->Variable("x"), 0.0f);
}

TEST_F(ScopeFixture, NewChildParametersStartFromTheScopeThatTargetsThem) {
    // Set before any child plays, so there are no parameters to write to yet. The values are
    // remembered, and Play applies them to the new parameters.
    top->SetVariable("arm/hand::x", 1.0f, 0);
    top->SetVariable("y", 3.0f, 0);
    playChildren();
    EXPECT_FLOAT_EQ(frameTime(2), 30.0f);
    EXPECT_FLOAT_EQ(frameTime(3), 30.0f);
    EXPECT_FLOAT_EQ(frameTime(4), 0.0f);
    // (3 + 2) / 5 * 10 = 10.
    EXPECT_FLOAT_EQ(child(4)->parameters[1].frameTime, 10.0f); // y from the top's plain value
}

TEST_F(ScopeFixture, ListenersMayChangeTheValue) {
    RecordingListener l;
    // The listener doubles each value, and the result is what gets stored and passed on: 0.25
    // becomes 0.5, which is frame 15 of 30.
    l.scale = 2.0f;
    top->RegisterEventListener(&l);
    playChildren();
    top->SetVariable("x", 0.25f, 0);
    EXPECT_FLOAT_EQ(top->Variable("x"), 0.5f);
    EXPECT_FLOAT_EQ(frameTime(2), 15.0f);
    // Child players report to the owner's listeners.
    child(2)->SetVariable("x", 0.1f, 0);
    EXPECT_FLOAT_EQ(child(2)->Variable("x"), 0.2f);
}

TEST_F(ScopeFixture, MotionVariableRecordsAndTheirFrames) {
    ModelBuilder b;
    Motion m;
    PSBWriterValue vars;
    PSBWriterValue v0;
    v0["label"] = "open";
    v0["scope"] = "";
    PSBWriterValue f;
    f["time"] = 2.0f;
    f["type"] = 3;
    f["content"]["value"] = 0.75f;
    f["content"]["interval"] = 2;
    v0["frameList"] = list({f});
    PSBWriterValue v1;
    v1["label"] = "blink";
    v1["scope"] = "face/eye";
    vars = list({v0, v1});
    m.set("variable", vars);
    b.motion("hero", "vars", m);
    auto a = open(b);
    manager.RegisterArchive(a.get());
    top->Play("vars", 0);
    // Stops the test here if the count is wrong, since both records are indexed below.
    ASSERT_EQ(top->variableCount, 2u);
    EXPECT_EQ(top->variables[0].name, "open");
    // A scoped record gets scope, "::" and label as its name, the same form that scoped paths are
    // stored under.
    EXPECT_EQ(top->variables[1].name, "face/eye::blink");
    auto& rec = top->variables[0];
    top->FetchVariableFrameInfo(&rec.frames[0], rec.frameList, 0);
    EXPECT_TRUE(rec.frames[0].fetched);
    // The frame's type 3 comes back as a tweened frame that isn't empty.
    EXPECT_TRUE(rec.frames[0].tween);
    EXPECT_FALSE(rec.frames[0].empty);
    EXPECT_EQ(rec.frames[0].interval, 2u);
    EXPECT_FLOAT_EQ(rec.frames[0].value, 0.75f);
    EXPECT_FLOAT_EQ(rec.frames[0].time, 2.0f);
    // The list holds one frame, so index 1 must give a frame marked empty and not read beyond the
    // list.
    top->FetchVariableFrameInfo(&rec.frames[1], rec.frameList, 1); // past the end
    EXPECT_TRUE(rec.frames[1].empty);
}

} // namespace
