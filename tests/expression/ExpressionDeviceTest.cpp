// The public device and players on a real GL context, with the sample heroine.

#include "ModelBuilder.h"
#include "SampleHeroine.h"

#include "GlFixture.h"
#include "expression/AExpressionPlayer.h"
#include "expression/AMotionPlayer.h"
#include "expression/AMotionRenderer.h"
#include "expression/APSBObject.h"
#include "expression/ExpressionCreate.h"
#include "expression/PExpressionDevice.h"
#include "expression/PExpressionPlayer.h"
#include "expression/StructCryptFilter.h"
#include "motion/MotionAllocator.h"
#include "ogl/MMotionDevice.h"
#include "system/System.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 160, kHeight = 240;

// The file is built on the first call and then kept until the process ends, so the data pointers
// handed to CreatePlayer stay valid in whichever test uses them. It is const because the tests
// share one buffer; a test that rewrites bytes has to build its own.
const std::vector<unsigned char>& heroineFile() {
    static const std::vector<unsigned char> file = samples::sampleHeroineFile();
    return file;
}

// Both words are null, so making a device this way asks for no change of allocation functions. The
// caller gets one reference and has to release it.
IExpressionDevice* newDevice() {
    IExpressionDevice::InitParam none = {nullptr, nullptr};
    return ExpressionCreate(none);
}

// The caller owns the one reference of the returned player. The result starts as null and stays so
// if CreatePlayer stores nothing, which is why Show is guarded. Bytes that are no valid model
// still give a player, one that has no timelines and draws nothing.
IExpressionPlayer* newPlayer(IExpressionDevice* device,
                             const std::vector<unsigned char>& file = heroineFile()) {
    IExpressionPlayer* player = nullptr;
    device->CreatePlayer(file.data(), static_cast<unsigned>(file.size()), &player);
    // Players start hidden; hosts show them.
    if (player)
        player->Show();
    return player;
}

// The cast gives null for a player of another class. The tests dereference the result without a
// check, so pass only players that came from a device's CreatePlayer or from Clone.
PExpressionPlayer* impl(IExpressionPlayer* player) {
    return dynamic_cast<PExpressionPlayer*>(player);
}

class ExpressionDeviceTest : public testsupport::GlFixture {
protected:
    ExpressionDeviceTest() : GlFixture(kWidth, kHeight) {}
    // This runs after each test of the fixture, so a reference left out anywhere fails the test
    // even when its own expectations held. An ASSERT that returns early skips the releases at the
    // end of a test and therefore reports here as well.
    void TearDown() override { EXPECT_EQ(gMotionDevice, nullptr) << "every device and player released"; }

    // Clears the frame, draws one frame of the player a quarter size (the 640 x 960 model onto
    // 160 x 240 pixels) and counts the pixels it covered.
    int drawnPixels(IExpressionDevice* device, IExpressionPlayer* player) {
        // Alpha is cleared to zero so that a pixel with any alpha afterwards must have been drawn
        // by the player.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        device->ChangeFrameBufferSize(kWidth, kHeight);
        // The matrix scales without moving anything, and the negative factor turns the y axis
        // over: the model point (320, 480) goes to (80, -120).
        _OGLMATRIX view = {{0.25f, 0, 0, 0, 0, -0.25f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
        device->SetViewMatrix(view);
        // The step has to come before Render because commands such as SetCoord only land at a
        // step. It also moves playing timelines on by one frame, so counting pixels changes the
        // player's state.
        player->Progress(1);
        player->Render();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        std::vector<uint8_t> rgba = gl::readPixels(0, 0, kWidth, kHeight);
        int covered = 0;
        // Each pixel is four bytes with alpha last, so the loop looks at bytes 3, 7, 11 and so on.
        // The frame has 160 x 240 = 38400 pixels, which is the highest count possible.
        for (size_t i = 3; i < rgba.size(); i += 4)
            covered += rgba[i] != 0;
        return covered;
    }
};

// The device's count goes from 1 to 2 when the player is made and back to 1 when the test lets go.
// The player's final release then takes it to zero, and the shared motion device goes with it.
TEST_F(ExpressionDeviceTest, CountsDeleteAtZeroAndPlayersKeepTheirDevice) {
    IExpressionDevice* device = newDevice();
    EXPECT_EQ(device->RefCount(), 1);
    IExpressionPlayer* player = newPlayer(device);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->RefCount(), 1);
    EXPECT_EQ(device->RefCount(), 2) << "the player holds its device";

    EXPECT_EQ(player->AddRef(), 2);
    EXPECT_EQ(player->Release(), 1);
    EXPECT_EQ(device->Release(), 1) << "released by its maker, kept by its player";
    EXPECT_NE(gMotionDevice, nullptr);
    // The test has given up its own reference, so the device is fetched through the player, which
    // is what keeps it alive now. After the player's last release neither pointer may be used.
    EXPECT_GT(drawnPixels(impl(player)->Device(), player), 500) << "the player still draws";
    EXPECT_EQ(player->Release(), 0);
    EXPECT_EQ(gMotionDevice, nullptr) << "the last player took the device with it";
}

TEST_F(ExpressionDeviceTest, CloneSurvivesItsSourceAndStillDraws) {
    IExpressionDevice* device = newDevice();
    IExpressionPlayer* source = newPlayer(device);
    // The timeline is started and stepped before cloning so that the copy has running state to
    // carry over.
    source->PlayTimeline("ki00", 0);
    source->Progress(10);
    IExpressionPlayer* clone = source->Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->RefCount(), 1);
    // A clone shares the renderer and the archives by reference count, 2 each while both players
    // live, but gets an expression player of its own. The device reaches 3: one reference for the
    // test and one for each player.
    EXPECT_EQ(impl(clone)->Renderer(), impl(source)->Renderer());
    EXPECT_EQ(impl(clone)->Renderer()->RefCount(), 2);
    EXPECT_EQ(impl(clone)->Archives()[0]->RefCount(), 2);
    EXPECT_NE(impl(clone)->ExpressionPlayer(), impl(source)->ExpressionPlayer());
    EXPECT_TRUE(clone->IsTimelinePlaying("ki00")) << "the copy carries the source's timelines";
    EXPECT_EQ(device->RefCount(), 3);

    const int sourcePixels = drawnPixels(device, source);
    EXPECT_GT(sourcePixels, 500);
    // The shared objects must drop to one reference and survive here. Drawing the clone afterwards
    // shows that nothing it needs belonged to the source alone.
    source->Release();
    EXPECT_EQ(impl(clone)->Renderer()->RefCount(), 1);
    EXPECT_EQ(impl(clone)->Archives()[0]->RefCount(), 1);
    EXPECT_GT(drawnPixels(device, clone), 500);
    clone->Release();
    device->Release();
}

// Buffer order matters to callers: the archives are kept and registered in the order given, and
// the last one supplies the expression data. With "extra" first and the heroine second, the
// timelines counted are the heroine's.
TEST_F(ExpressionDeviceTest, TwoBuffersRegisterInOrderAndTheLastHoldsTheExpression) {
    psbtest::ModelBuilder extra;
    extra.label("extra").solidSource("extra", "extra", 8, 8, 0x20C020FFu);
    StructCryptFilter scrambler;
    scrambler.Seed();
    const std::vector<unsigned char> first = extra.image(&scrambler, 3);
    // The two arrays run in parallel, so entry i of the sizes belongs to entry i of the data
    // pointers. The vectors behind them have to outlive the CreatePlayer call.
    const unsigned char* datas[] = {first.data(), heroineFile().data()};
    const unsigned sizes[] = {static_cast<unsigned>(first.size()),
                              static_cast<unsigned>(heroineFile().size())};

    IExpressionDevice* device = newDevice();
    IExpressionPlayer* player = nullptr;
    device->CreatePlayer(2, datas, sizes, &player);
    ASSERT_NE(player, nullptr);
    PExpressionPlayer* p = impl(player);
    ASSERT_EQ(p->Archives().size(), 2u);
    EXPECT_STREQ(p->Archives()[0]->root()["label"].asString(), "extra");
    EXPECT_STREQ(p->Archives()[1]->root()["label"].asString(), "vod");
    const auto& registered = p->Renderer()->Archives();
    ASSERT_EQ(registered.size(), 2u);
    EXPECT_EQ(registered[0].archive, p->Archives()[0]);
    EXPECT_EQ(registered[1].archive, p->Archives()[1]);
    EXPECT_EQ(p->ExpressionPlayer()->Archive(), p->Archives()[1]);
    EXPECT_EQ(player->CountMainTimelines(), samples::sampleHeroineTimelines().size());
    player->Release();
    device->Release();
}

TEST_F(ExpressionDeviceTest, NoBuffersYieldNullAndAnInvalidFileAPlayerThatDrawsNothing) {
    IExpressionDevice* device = newDevice();
    // The pointer starts as a non-null junk value so that finding null afterwards proves that
    // CreatePlayer wrote to it. It must never be dereferenced.
    IExpressionPlayer* player = reinterpret_cast<IExpressionPlayer*>(&device);
    device->CreatePlayer(0, nullptr, nullptr, &player);
    EXPECT_EQ(player, nullptr);

    const std::vector<unsigned char> garbage(300, 0xA5);
    // Two kinds of bad input take the same path: 300 bytes that form no model, and a buffer of
    // size zero. Both must yield a real player that accepts calls and has to be released like any
    // other.
    for (const std::vector<unsigned char>& bytes : {garbage, std::vector<unsigned char>()}) {
        player = newPlayer(device, bytes);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->CountMainTimelines(), 0u);
        player->PlayTimeline("ki00", 0);
        EXPECT_FALSE(player->IsTimelinePlaying(""));
        EXPECT_EQ(drawnPixels(device, player), 0);
        player->Release();
    }
    device->Release();
}

TEST_F(ExpressionDeviceTest, SecondDeviceWarnsOnceAndBothWork) {
    // The capture spans both creations and the text is compared whole, so the test also fails if
    // the first device prints something or the warning appears twice.
    testing::internal::CaptureStdout();
    IExpressionDevice* older = newDevice();
    IExpressionDevice* newer = newDevice();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "ERR: IExpressionDevice has already initialized.\n");
    EXPECT_EQ(PExpressionDevice::Current(), newer);

    IExpressionPlayer* a = newPlayer(older);
    IExpressionPlayer* b = newPlayer(newer);
    EXPECT_GT(drawnPixels(older, a), 500);
    // The player goes before its device because it holds a reference to it; released in the other
    // order, the device would live on until the player went.
    a->Release();
    older->Release();
    EXPECT_NE(gMotionDevice, nullptr) << "the newer device keeps the shared motion device";
    // The current pointer is null once the older device is gone, although the newer one is alive
    // and still draws below. Current() is therefore no test for whether a device exists.
    EXPECT_EQ(PExpressionDevice::Current(), nullptr);
    EXPECT_GT(drawnPixels(newer, b), 500);
    b->Release();
    newer->Release();
}

// Only allocations are counted, not frees, so the number never falls and a reset to zero marks the
// start of a measurement.
int64_t gCounted = 0;
void* countedAlloc(size_t size) {
    ++gCounted;
    return std::malloc(size);
}
void countedFree(void* p) {
    std::free(p);
}
// This pair does the same work as the counted one but has different addresses, which is how the
// test tells which pair is installed.
void* otherAlloc(size_t size) {
    return std::malloc(size);
}
void otherFree(void* p) {
    std::free(p);
}

TEST_F(ExpressionDeviceTest, AllocationPairIsTakenOnlyWhileNoRuntimeObjectExists) {
    // The allocation functions are process-wide, so the pair found here is remembered and put back
    // at the end; otherwise later tests would go on allocating through the counter.
    void* (*savedAlloc)(size_t) = MotionAlloc;
    void (*savedFree)(void*) = MotionFree;

    IExpressionDevice::InitParam half = {countedAlloc, nullptr};
    // The device is released at once so that no runtime object is left when the next one is
    // created. A device still alive here would keep the full pair below from being taken.
    ExpressionCreate(half)->Release();
    EXPECT_EQ(MotionAlloc, savedAlloc) << "both words are needed";

    IExpressionDevice::InitParam counting = {countedAlloc, countedFree};
    IExpressionDevice* device = ExpressionCreate(counting);
    EXPECT_EQ(MotionAlloc, &countedAlloc);
    // The reset comes after the device is made, so whatever is counted next was allocated for the
    // player.
    gCounted = 0;
    IExpressionPlayer* player = newPlayer(device);
    EXPECT_GT(gCounted, 0) << "the player's objects come from the installed pair";

    // A second device prints a warning, which is captured and dropped here because another test
    // checks its text.
    testing::internal::CaptureStdout();
    IExpressionDevice::InitParam other = {otherAlloc, otherFree};
    IExpressionDevice* second = ExpressionCreate(other);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(MotionAlloc, &countedAlloc) << "blocks of the first pair are still out";

    second->Release();
    player->Release();
    device->Release();
    // The old pair can return only after the three releases above. While blocks from the counted
    // pair are still out the change would be refused, and the counting functions would stay
    // installed.
    MotionAllocator restore = {savedAlloc, savedFree};
    SetMotionAllocator(&restore);
}

TEST_F(ExpressionDeviceTest, AssignStateTakesOnlyPlayersOfThisImplementation) {
    IExpressionDevice* device = newDevice();
    IExpressionPlayer* a = newPlayer(device);
    IExpressionPlayer* b = newPlayer(device);
    a->PlayTimeline("raku05", 0);
    a->Progress(30);
    a->SetCoord(12, 34, 0, 0);
    a->Progress(0); // commands land at the next step

    // Null and the player itself are both accepted and change nothing, so no timeline may be
    // playing on b before the real assignment.
    b->AssignState(nullptr);
    b->AssignState(b);
    EXPECT_FALSE(b->IsTimelinePlaying(""));
    b->AssignState(a);
    EXPECT_TRUE(b->IsTimelinePlaying("raku05"));
    // One more step on b shows that the copied position holds when the player runs on. Both 12 and
    // 34 are exact in a float, so equality is a fair check.
    b->Progress(1);
    float x = 0, y = 0;
    b->GetCoord(x, y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
    a->Release();
    b->Release();
    device->Release();
}

// A player of another implementation: claims a playing timeline and a moved coordinate.
class ForeignPlayer : public IExpressionPlayer {
public:
    // The counts are constant and Release deletes nothing, so an instance can live on the stack.
    // The getters that matter to the test return values unlike those set on the real player.
    int AddRef() override { return 1; }
    int Release() override { return 1; }
    int RefCount() const override { return 1; }
    IExpressionPlayer* Clone() override { return nullptr; }
    void AssignState(IExpressionPlayer*) override {}
    void Show() override {}
    void Hide() override {}
    bool IsHidden() const override { return false; }
    void SetSmoothing(bool) override {}
    bool GetSmoothing() const override { return true; }
    void SetMeshDivisionRatio(float) override {}
    float GetMeshDivisionRatio() const override { return 1; }
    void SetQueuing(bool) override {}
    bool GetQueuing() const override { return true; }
    void SetHairScale(float) override {}
    float GetHairScale() const override { return 2; }
    void SetPartsScale(float) override {}
    float GetPartsScale() const override { return 2; }
    void SetBustScale(float) override {}
    float GetBustScale() const override { return 2; }
    void SetCoord(float, float, float, float) override {}
    void GetCoord(float& x, float& y) const override { x = y = 99; }
    void SetScale(float, float, float) override {}
    float GetScale() const override { return 2; }
    void SetRot(float, float, float) override {}
    float GetRot() const override { return 1; }
    void SetColor(unsigned, float, float) override {}
    unsigned GetColor() const override { return 0; }
    unsigned CountVariables() const override { return 0; }
    const char* GetVariableLabelAt(unsigned) const override { return ""; }
    unsigned CountVariableFrameAt(unsigned) const override { return 0; }
    const char* GetVariableFrameLabelAt(unsigned, unsigned) const override { return ""; }
    float GetVariableFrameValueAt(unsigned, unsigned) const override { return 0; }
    void SetVariable(const char*, float, float, float) override {}
    float GetVariable(const char*) const override { return 0; }
    void SetOuterForce(const char*, float, float, float, float) override {}
    void GetOuterForce(const char*, float& x, float& y) const override { x = y = 0; }
    void StartWind(float, float, float, float, float) override {}
    void StopWind() override {}
    unsigned CountMainTimelines() const override { return 1; }
    const char* GetMainTimelineLabelAt(unsigned) const override { return "raku05"; }
    unsigned CountDiffTimelines() const override { return 0; }
    const char* GetDiffTimelineLabelAt(unsigned) const override { return ""; }
    unsigned CountPlayingTimelines() const override { return 1; }
    const char* GetPlayingTimelineLabelAt(unsigned) const override { return "raku05"; }
    unsigned GetPlayingTimelineFlagsAt(unsigned) const override { return 1; }
    bool IsLoopTimeline(const char*) const override { return true; }
    float GetTimelineTotalFrameCount(const char*) const override { return 0; }
    void PlayTimeline(const char*, unsigned) override {}
    bool IsTimelinePlaying(const char*) const override { return true; }
    void StopTimeline(const char*) override {}
    void SetTimelineBlendRatio(const char*, float, float, float, bool) override {}
    float GetTimelineBlendRatio(const char*) const override { return 1; }
    void FadeInTimeline(const char*, float, float) override {}
    void FadeOutTimeline(const char*, float, float) override {}
    bool IsAnimating() const override { return true; }
    void Skip() override {}
    void Pass() override {}
    void Progress(float) override {}
    bool IsModified() const override { return true; }
    void Render() override {}
};

TEST_F(ExpressionDeviceTest, AssignStateIgnoresAPlayerOfAnotherImplementation) {
    IExpressionDevice* device = newDevice();
    IExpressionPlayer* player = newPlayer(device);
    player->SetCoord(12, 34, 0, 0);
    player->SetHairScale(0.5f);
    player->Progress(0);

    ForeignPlayer foreign;
    // Had any state been taken over, the hair scale would read 2 instead of 0.5 and the coordinate
    // 99, 99 instead of 12, 34.
    player->AssignState(&foreign);
    player->Progress(1);
    EXPECT_FALSE(player->IsTimelinePlaying(""));
    float x = 0, y = 0;
    player->GetCoord(x, y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
    EXPECT_EQ(player->GetHairScale(), 0.5f);
    player->Release();
    device->Release();
}

TEST_F(ExpressionDeviceTest, ForwardsLabelsAndSettingsToTheExpressionPlayer) {
    IExpressionDevice* device = newDevice();
    device->SetMaskMode(IExpressionDevice::mask_mode_alpha);
    EXPECT_EQ(device->GetMaskMode(), IExpressionDevice::mask_mode_alpha);
    device->SetMaskRegionClipping(true);
    EXPECT_TRUE(device->GetMaskRegionClipping());

    IExpressionPlayer* player = newPlayer(device);
    const std::vector<std::string>& labels = samples::sampleHeroineTimelines();
    ASSERT_EQ(player->CountMainTimelines(), labels.size());
    for (unsigned i = 0; i < labels.size(); ++i)
        EXPECT_EQ(player->GetMainTimelineLabelAt(i), labels[i]);
    // An index past the end gives an empty string and not null; EXPECT_STREQ would fail on a null
    // pointer.
    EXPECT_STREQ(player->GetMainTimelineLabelAt(99), "");
    EXPECT_STREQ(player->GetDiffTimelineLabelAt(0), "");
    EXPECT_STREQ(player->GetVariableLabelAt(0), "");

    player->PlayTimeline("ki00", 0);
    ASSERT_EQ(player->CountPlayingTimelines(), 1u);
    EXPECT_STREQ(player->GetPlayingTimelineLabelAt(0), "ki00");
    EXPECT_EQ(player->GetTimelineTotalFrameCount("ki00"), 60);
    EXPECT_TRUE(player->IsLoopTimeline("raku05"));
    player->StopTimeline("");
    EXPECT_FALSE(player->IsTimelinePlaying(""));

    player->SetVariable("free_var", 0.75f, 10, 0);
    // The new value is read back before any step, unlike colour and scale below, which are read
    // only after Progress(0) has applied them.
    EXPECT_EQ(player->GetVariable("free_var"), 0.75f);
    player->SetColor(0x808080C0u, 0, 0);
    player->SetScale(2, 0, 0);
    player->Progress(0);
    EXPECT_EQ(player->GetColor(), 0x808080C0u);
    EXPECT_EQ(player->GetScale(), 2);
    player->SetBustScale(0.5f);
    EXPECT_EQ(player->GetBustScale(), 0.5f);
    player->SetMeshDivisionRatio(0.4f);
    EXPECT_EQ(player->GetMeshDivisionRatio(), 0.4f);
    EXPECT_TRUE(player->GetSmoothing());
    player->SetSmoothing(false);
    EXPECT_FALSE(player->GetSmoothing());
    player->Hide();
    EXPECT_TRUE(player->IsHidden());
    EXPECT_EQ(drawnPixels(device, player), 0) << "a hidden player draws nothing";
    player->Show();
    EXPECT_GT(drawnPixels(device, player), 500);
    player->Release();
    device->Release();
}

TEST_F(ExpressionDeviceTest, FilterTextureHandsOverEveryRgba8LevelInOrder) {
    psbtest::ModelBuilder model;
    model.solidSource("plain", "plain", 2, 2, 0x102030FFu);
    PSBWriterValue& mipped = model.root()["source"]["mipped"];
    mipped["texture"] = psbtest::rgba8Texture(4, 4, 0x405060FFu);
    mipped["texture"]["mipMap"] =
        psbtest::array({psbtest::object({{"pixel", psbtest::rgba8Texture(2, 2, 0x11111111u)["pixel"]}}),
                        psbtest::object({{"pixel", psbtest::rgba8Texture(1, 1, 0x22222222u)["pixel"]}})});
    // Only the type string sets this source apart, since its pixels are built like the others. If
    // it were handed over, a fifth size would appear in the list.
    PSBWriterValue other = psbtest::rgba8Texture(2, 2, 0);
    other["type"] = "A8";
    model.source("skipped", other);
    StructCryptFilter scrambler;
    scrambler.Seed();
    std::vector<unsigned char> file = model.image(&scrambler, 3);

    // The callback is a lambda without captures, and such a lambda can reach a static local but
    // not an ordinary one. Being static, the list outlives the test, so it is cleared in case the
    // test runs again in the same process.
    static std::vector<unsigned> seen;
    seen.clear();
    ExpressionFilterTexture(file.data(), static_cast<unsigned>(file.size()),
                            [](unsigned char* pixels, unsigned size) {
                                seen.push_back(size);
                                for (unsigned i = 0; i < size; ++i)
                                    pixels[i] = static_cast<unsigned char>(~pixels[i]);
                            });
    // Sources in name order: "mipped" (16 texels, then 4 and 1), "plain" (4); "skipped" is not RGBA8.
    EXPECT_EQ(seen, (std::vector<unsigned>{64, 16, 4, 16}));

    StructCryptFilter reader;
    reader.Seed();
    // The changed buffer is opened again with a filter seeded like the writer's. It could not be
    // read if the callback had been given anything besides pixels.
    PSBObject archive(file.data(), static_cast<unsigned>(file.size()), PSB_ALLOC_TABLES_BORROWED, &reader);
    ASSERT_TRUE(archive.isValid()) << "the tables are untouched";
    const unsigned char* plain = archive.root()["source"]["plain"]["texture"]["pixel"].asStream();
    ASSERT_NE(plain, nullptr);
    // The callback inverts each byte, so the first byte 0x10 of the colour 0x102030FF becomes 0xEF
    // and the alpha 0xFF becomes 0x00.
    EXPECT_EQ(plain[0], 0xEF) << "the pixels were rewritten in the caller's buffer";
    EXPECT_EQ(plain[3], 0x00);
}

TEST_F(ExpressionDeviceTest, MotionPlayersOwnASeededGeneratorThatCopiesCarry) {
    sys::test::Scope fixed;
    // The clock has to be fixed before the player is made, because the motion player is expected
    // to hold this very reading. The scope object is declared first and so is destroyed last.
    sys::test::fixClock(1234567);
    IExpressionDevice* device = newDevice();
    IExpressionPlayer* player = newPlayer(device);
    auto* motion = dynamic_cast<AMotionPlayer*>(impl(player)->ExpressionPlayer()->MainMotion());
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(motion->w, 1234567u);
    {
        // The copy is taken before the first draw, so both must give the same 200 numbers in step.
        // The inner block destroys it before the player and device are released.
        AMotionPlayer copy(*motion);
        for (int i = 0; i < 200; ++i) {
            float r = motion->Random();
            EXPECT_GE(r, 0.0f);
            EXPECT_LT(r, 1.0f);
            EXPECT_EQ(copy.Random(), r);
        }
    }
    player->Release();
    device->Release();
}

} // namespace
