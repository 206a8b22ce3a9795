// Particle systems read from particle property lists: emission, life, motion, the end of a
// finite system, textures from files or embedded in the list, and the embedded-image decoding.
#include "DrawTest.h"

#include "engine/EmbeddedImage.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/TextureCache.h"

#include "system/System.h"

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace engine {
namespace test {
namespace {

constexpr uint32_t kGreen = 0x00ff00ff, kBlack = 0x000000ff;

// Packs three bytes into 24 bits and writes them as four 6-bit letters, marking each missing byte
// of the last group with '='. The bytes 'M', 'a' give n = 0x4d6100, so the letters 19, 22 and 4,
// then the padding: "TWE=".
std::string base64(const std::vector<uint8_t>& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            n |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            n |= bytes[i + 2];
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
    }
    return out;
}

// windowBits 15 + 16 makes a gzip stream, 15 a zlib stream.
std::vector<uint8_t> deflateBytes(const std::vector<uint8_t>& in, int windowBits) {
    z_stream s;
    // Zeroing the struct leaves zalloc, zfree and opaque null, which makes zlib use its own
    // allocator; deflateInit2 reads them, so this has to come first.
    std::memset(&s, 0, sizeof s);
    deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound needs an initialised stream. A buffer of at least that size lets the single
    // deflate call with Z_FINISH complete, so no output loop is needed.
    std::vector<uint8_t> out(deflateBound(&s, in.size()) + 32);
    s.next_in = const_cast<Bytef*>(in.data());
    s.avail_in = uInt(in.size());
    s.next_out = out.data();
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    // total_out is the real compressed length; it cuts off the unused tail and is read before
    // deflateEnd releases the stream.
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// One particle of `size` units that stays where it is born, white and opaque, living 10 s.
ValueMap stillParticle(float size) {
    // The base list that the particle tests copy and then change key by key. It sets no speed,
    // gravity or angle, so a test that wants motion adds them itself.
    ValueMap d;
    d["maxParticles"] = 1;
    d["duration"] = -1.0;
    d["particleLifespan"] = 10.0;
    // At 100 a second, 100 / 60 ≈ 1.67 particles are due in the first frame, so one frame is
    // enough to fill the maximum of 1 and tests can look at the picture straight away.
    d["emissionRate"] = 100.0;
    d["startParticleSize"] = double(size);
    d["finishParticleSize"] = -1.0;
    for (const char* c : {"Red", "Green", "Blue", "Alpha"}) {
        d[std::string("startColor") + c] = 1.0;
        d[std::string("finishColor") + c] = 1.0;
    }
    // 770 and 771 are GL_SRC_ALPHA and GL_ONE_MINUS_SRC_ALPHA written as the plain numbers a list
    // holds.
    d["blendFuncSource"] = 770;
    d["blendFuncDestination"] = 771;
    // The pixel checks at design point (16, 24) rely on this position; change both together.
    d["sourcePositionx"] = 16.0;
    d["sourcePositiony"] = 24.0;
    return d;
}

// Gives each test a layer in the scene, a way to put a list into the data folder and a way to step
// the main loop by hand. The usual order is writeList, create by bare file name, addChild, run,
// then frames; particle counts and pixels mean something after that.
class ParticleSystemTest : public DrawTest {
protected:
    void SetUp() override {
        // The base set-up has to run before scene_ is used below.
        DrawTest::SetUp();
        sys::test::fixSeed(7);
        layer_ = Layer::create();
        scene_->addChild(layer_);
    }
    std::string writeList(const std::string& name, const ValueMap& d) {
        const std::string path = data_->folder() + name;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so
        // cannot stand in a function that returns a string.
        EXPECT_TRUE(FileUtils::getInstance()->writeToFile(d, path));
        return path;
    }
    void run() { Director::getInstance()->runWithScene(scene_); }
    // Advances by n fixed steps of 1/60 s, independent of the real clock, so 30 frames stand for
    // half a second however fast the machine is.
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    sys::test::Scope fixedSeed_;
    Layer* layer_ = nullptr;
};

TEST_F(ParticleSystemTest, FiniteSystemStopsAfterItsDurationAndRemovesItselfAfterTheLastLife) {
    ValueMap d = stillParticle(2);
    d["maxParticles"] = 10;
    d["duration"] = 0.5;
    d["particleLifespan"] = 0.25;
    d.erase("emissionRate"); // ten over a quarter second: 40 a second
    writeList("burst.plist", d);
    // Two systems from one list: this one keeps the default and acts as the control for the
    // self-removal of the other.
    ParticleSystem* kept = ParticleSystemQuad::create("burst.plist");
    ParticleSystem* burst = ParticleSystemQuad::create("burst.plist");
    ASSERT_NE(burst, nullptr);
    // Without an emission rate in the list it is derived as maximum over life, 10 / 0.25 = 40, the
    // rate that keeps the system just full.
    EXPECT_FLOAT_EQ(burst->getEmissionRate(), 40.0f);
    burst->setAutoRemoveOnFinish(true);
    layer_->addChild(burst);
    layer_->addChild(kept);
    run();
    int most = 0;
    // Thirty steps of 1/60 s bring the clock to the 0.5 s duration, where the system is still
    // expected to emit. The count is sampled after each frame because the peak may fall on any of
    // them.
    for (int i = 0; i < 30; ++i) {
        frames(1);
        most = std::max(most, burst->getParticleCount());
    }
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(most, 10) << "never more than the file's maximum";
    // Frame 32 is at 0.533 s, past the duration, while particles born in the last quarter second
    // are still alive.
    frames(2);
    EXPECT_FALSE(burst->isActive()) << "stopped once its 0.5 s are over";
    EXPECT_GT(burst->getParticleCount(), 0) << "living particles finish their life";
    EXPECT_EQ(burst->getParent(), layer_);
    // Frame 44 is at 0.733 s. A particle born close to 0.5 s lives until about 0.75 s, so the
    // system must still be in the layer.
    frames(12);
    EXPECT_EQ(burst->getParent(), layer_);
    // Frame 48 is at 0.8 s, when the last particle has died and the removal must have happened.
    frames(4);
    // From here the test reads layer_ and kept alone: burst has left the tree and nothing in the
    // test holds on to it.
    EXPECT_EQ(layer_->getChildrenCount(), 1u) << "removed itself; the one without auto-remove stays";
    EXPECT_EQ(kept->getParent(), layer_);
    EXPECT_EQ(kept->getParticleCount(), 0);
    EXPECT_FALSE(kept->isActive());

    kept->resetSystem();
    EXPECT_TRUE(kept->isActive());
    // Three frames are 0.05 s, in which a rate of 40 makes two particles due.
    frames(3);
    EXPECT_GT(kept->getParticleCount(), 0) << "a reset system emits again";
    kept->stopSystem();
    // Remembered after stopSystem, since particles may still die in the next frame; the count may
    // fall or stay, but not grow.
    const int living = kept->getParticleCount();
    frames(1);
    EXPECT_LE(kept->getParticleCount(), living) << "no more emission once stopped";
}

TEST_F(ParticleSystemTest, EmbeddedGzipTextureDrawsAndIsSharedByName) {
    // Four pixels wide, so the width check below recognises the decoded picture.
    gl::Image dot = makeImage(4, 4, [](int, int) { return kGreen; });
    ValueMap d = stillParticle(8);
    d["textureFileName"] = std::string("embedded_dot.png"); // no such file: the data is used
    // The layers are PNG, then gzip, then base64; loading has to undo them in the reverse order.
    d["textureImageData"] = base64(deflateBytes(gl::encodePng(dot), 15 + 16));
    writeList("dot.plist", d);
    ParticleSystem* system = ParticleSystem::create("dot.plist");
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4);
    // The cache key is the name from the list, even though no file of that name was read. The
    // second create below therefore gets the same texture object.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("embedded_dot.png"), system->getTexture());
    EXPECT_EQ(ParticleSystem::create("dot.plist")->getTexture(), system->getTexture());
    EXPECT_EQ(system->getPosition(), Vec2(16, 24)) << "the file's source position";
    layer_->addChild(system);
    run();
    frames(1);
    // The pixel checks would say little without a particle, hence ASSERT.
    ASSERT_EQ(system->getParticleCount(), 1);
    EXPECT_TRUE(nearColour(designPixel(16, 24), kGreen, 4));
    // Eight units centred on (16, 24) cover x 12 … 20 and y 20 … 28, so (19, 27) lies just inside
    // a corner and (22, 24) outside. The size comes from the list, not from the 4-pixel texture.
    EXPECT_TRUE(nearColour(designPixel(19, 27), kGreen, 4)) << "an 8-unit square";
    EXPECT_TRUE(nearColour(designPixel(22, 24), kBlack));
}

TEST_F(ParticleSystemTest, TextureFileBesideTheListWinsAndAnUnknownTextureDrawsPlainSquares) {
    // Two pixels wide to tell the file from anything else; the embedded text beside it could not
    // give a picture at all.
    writeImage("red.png", makeImage(2, 2, [](int, int) { return 0xff0000ffu; }));
    ValueMap d = stillParticle(6);
    d["textureFileName"] = std::string("red.png");
    d["textureImageData"] = std::string("not an image");
    writeList("red.plist", d);
    ParticleSystem* system = ParticleSystem::create("red.plist");
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 2);

    ValueMap plain = stillParticle(6);
    plain["textureFileName"] = std::string("absent.png");
    // '@' is no base64 letter, so with the file absent too there is no source for a texture. The
    // system must still be created, with a null texture.
    plain["textureImageData"] = std::string("@@@@");
    // With red and blue at zero the particle starts green. It fades to white over 10 s, but one
    // frame is 1/600 of that, about 0.4 of 255, well within the tolerance of 4.
    plain["startColorRed"] = 0.0;
    plain["startColorBlue"] = 0.0;
    writeList("plain.plist", plain);
    ParticleSystem* square = ParticleSystem::create("plain.plist");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->getTexture(), nullptr);
    square->setPosition(Vec2(8, 8)); // the caller's position wins over the file's
    layer_->addChild(square);
    run();
    frames(1);
    EXPECT_TRUE(nearColour(designPixel(8, 8), kGreen, 4)) << "starts green";
    // The list's source position has to stay empty: the 6-unit square now covers 5 … 11 on both
    // axes.
    EXPECT_TRUE(nearColour(designPixel(16, 24), kBlack));
}

TEST_F(ParticleSystemTest, AHalfTransparentParticleFadesUnderTheFilesBlend) {
    // A green particle at alpha 0.5 over black, as blended by the file's factors: its colour is
    // premultiplied like every quad's, so a source factor of source alpha applies the alpha again.
    struct Case {
        int src, dst;
        uint32_t expected;
    };
    // The source is (0, 0.5, 0, 0.5) over opaque black. A destination colour of 0 makes the
    // inverted factor 1, so the first three cases all give 0.5, or 0x80; source alpha gives 0.5 ×
    // 0.5 = 0.25, or 0x40. The background keeps the resulting alpha at 1, by clamping where the
    // sum goes beyond it.
    const Case cases[] = {
        {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, 0x008000ff},
        {GL_ONE, GL_ONE, 0x008000ff},
        {GL_ONE_MINUS_DST_COLOR, GL_ONE, 0x008000ff},
        {GL_SRC_ALPHA, GL_ONE, 0x004000ff},
    };
    run();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.src) + ", " + std::to_string(c.dst));
        ValueMap d = stillParticle(6);
        for (const char* channel : {"Red", "Blue"})
            d[std::string("startColor") + channel] = d[std::string("finishColor") + channel] = 0.0;
        // Start and finish alpha are equal, as are the colours, so the value under test does not
        // drift with age.
        d["startColorAlpha"] = d["finishColorAlpha"] = 0.5;
        d["blendFuncSource"] = c.src;
        d["blendFuncDestination"] = c.dst;
        // Each pair of factors gets its own file name, so every system reads its own list.
        const std::string name = "half" + std::to_string(c.src) + "-" + std::to_string(c.dst) + ".plist";
        writeList(name, d);
        ParticleSystem* system = ParticleSystem::create(name);
        ASSERT_NE(system, nullptr);
        // The system of the previous case has to go, or its particle would be drawn under the new
        // one and change the background.
        layer_->removeAllChildren();
        layer_->addChild(system);
        frames(1);
        EXPECT_TRUE(nearColour(designPixel(16, 24), c.expected, 3));
    }
}

TEST_F(ParticleSystemTest, ReadsTheFileAndGuardsAgainstBadValues) {
    // edit changes a copy of the base list before it is written; check looks at the system that
    // was read from it.
    struct Case {
        const char* name;
        std::function<void(ValueMap&)> edit;
        std::function<void(ParticleSystem*)> check;
    };
    const Case cases[] = {
        {"the file's blend as it stands",
         [](ValueMap& d) {
             d["blendFuncSource"] = 1;
             d["blendFuncDestination"] = 1;
         },
         [](ParticleSystem* s) {
             EXPECT_EQ(s->getBlendFunc(), (BlendFunc{GL_ONE, GL_ONE}));
         }},
        {"additive", [](ValueMap& d) { d["blendFuncDestination"] = 1; },
         [](ParticleSystem* s) { EXPECT_EQ(s->getBlendFunc(), BlendFunc::ADDITIVE); }},
        {"blend factors that are no factors",
         [](ValueMap& d) {
             // Neither number is an OpenGL blend factor, and the pair is replaced as a whole by
             // the premultiplied default.
             d["blendFuncSource"] = 12345;
             d["blendFuncDestination"] = -3;
         },
         [](ParticleSystem* s) { EXPECT_EQ(s->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED); }},
        {"huge particle count", [](ValueMap& d) { d["maxParticles"] = 2000000000; },
         [](ParticleSystem* s) { EXPECT_EQ(s->getTotalParticles(), ParticleSystem::MAX_TOTAL_PARTICLES); }},
        {"negative count and life",
         [](ValueMap& d) {
             d["maxParticles"] = -4;
             d["particleLifespan"] = -1.0;
             // Without a rate in the list it is derived from count and life. The raw values would
             // give -4 / -1 = 4, a plausible rate for a system that may hold nothing, so 0 shows
             // that the guards come before the division.
             d.erase("emissionRate");
         },
         [](ParticleSystem* s) {
             EXPECT_EQ(s->getTotalParticles(), 0);
             EXPECT_FLOAT_EQ(s->getEmissionRate(), 0.0f);
         }},
        {"text where numbers belong", [](ValueMap& d) { d["speed"] = std::string("fast"); },
         [](ParticleSystem* s) { EXPECT_FLOAT_EQ(s->getSpeed(), 0.0f); }},
        {"missing duration runs for ever", [](ValueMap& d) { d.erase("duration"); },
         [](ParticleSystem* s) { EXPECT_FLOAT_EQ(s->getDuration(), ParticleSystem::DURATION_INFINITY); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValueMap d = stillParticle(2);
        c.edit(d);
        const std::string name = "case" + std::to_string(n++) + ".plist";
        writeList(name, d);
        ParticleSystem* s = ParticleSystem::create(name);
        // A bad value is corrected and still gives a system; null is kept for a list that cannot
        // be read, as the cut-off and the absent file below show.
        ASSERT_NE(s, nullptr);
        c.check(s);
    }
    FileUtils::getInstance()->writeStringToFile("<plist><dict><key>", data_->folder() + "broken.plist");
    EXPECT_EQ(ParticleSystem::create("broken.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("nowhere.plist"), nullptr);
}

TEST_F(ParticleSystemTest, GravityAndRadiusModesMoveParticles) {
    ValueMap falling = stillParticle(2);
    // At angle 0 the speed of 30 points along x, so the x result shows speed alone and the y
    // result gravity alone.
    falling["gravityy"] = -60.0;
    falling["speed"] = 30.0;
    falling["angle"] = 0.0;
    writeList("fall.plist", falling);
    ValueMap circling = stillParticle(2);
    circling["emitterType"] = 1;
    // Equal radii keep the distance from the centre constant, leaving rotation as the only change.
    circling["maxRadius"] = 10.0;
    circling["minRadius"] = 10.0;
    circling["rotatePerSecond"] = 90.0;
    circling["angle"] = 0.0;
    writeList("circle.plist", circling);
    ParticleSystem* fall = ParticleSystem::create("fall.plist");
    ParticleSystem* circle = ParticleSystem::create("circle.plist");
    ASSERT_EQ(circle->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    layer_->addChild(fall);
    layer_->addChild(circle);
    run();
    // The birth frame is stepped separately because the expected values count 60 full steps after
    // it.
    frames(1); // emitted
    frames(60);
    ASSERT_EQ(fall->getParticleCount(), 1);
    // Positions are relative to the system: the list's source position of (16, 24) does not appear
    // in them.
    const Vec2 fell = fall->getParticles()[0].pos;
    EXPECT_NEAR(fell.x, 30.0f, 0.01f) << "one second at 30 a second";
    // Each frame first changes the velocity by -60 / 60 = -1 and then moves by velocity / 60, so
    // the sum is -(1 + 2 + … + 60) / 60 = -1830 / 60 = -30.5, not the -30 of the exact formula.
    EXPECT_NEAR(fell.y, -30.5f, 0.01f) << "gravity, stepped once per frame";
    const Vec2 turned = circle->getParticles()[0].pos;
    EXPECT_NEAR(turned.length(), 10.0f, 0.01f);
    EXPECT_NEAR(turned.x, 0.0f, 0.01f) << "a quarter turn in one second";
    EXPECT_NEAR(turned.y, -10.0f, 0.01f);
}

TEST(EmbeddedImage, Base64AndInflate) {
    struct Case {
        const char* text;
        std::vector<uint8_t> bytes;
    };
    // Line breaks and spaces are skipped. A lone letter carries 6 bits, less than a byte, and
    // gives nothing. Decoding ends at the first foreign character and keeps what came before, so
    // "TWFu*TWFu" gives one "Man".
    const Case cases[] = {
        {"TWFu", {'M', 'a', 'n'}},
        {"TWE=", {'M', 'a'}},
        {"TQ==", {'M'}},
        {"TW\nFu\r\n TWE", {'M', 'a', 'n', 'M', 'a'}},
        {"", {}},
        {"T", {}},
        {"TWFu*TWFu", {'M', 'a', 'n'}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeBase64(c.text), c.bytes) << c.text;

    const std::vector<uint8_t> plain(5000, 'x');
    // The same call takes gzip here and zlib below, with no argument that names the format.
    EXPECT_EQ(inflateMemory(deflateBytes(plain, 15 + 16).data(), deflateBytes(plain, 15 + 16).size()), plain);
    const std::vector<uint8_t> zlib = deflateBytes(plain, 15);
    EXPECT_EQ(inflateMemory(zlib.data(), zlib.size()), plain);
    // An incomplete stream gives nothing at all rather than the part that could be unpacked.
    EXPECT_TRUE(inflateMemory(zlib.data(), zlib.size() / 2).empty()) << "cut short";
    // The third argument limits the unpacked size: 5000 bytes do not fit into 1000, and the result
    // is empty, not shortened.
    EXPECT_TRUE(inflateMemory(zlib.data(), zlib.size(), 1000).empty()) << "over the limit";
    // The bytes "xx" are 0x78 0x78. The first could begin a zlib stream, but 0x7878 is not a
    // multiple of 31, as the zlib header requires.
    EXPECT_TRUE(inflateMemory(plain.data(), plain.size()).empty()) << "not a stream";

    // Unequal sides and a first column that differs from the others make swapped dimensions or
    // mirrored rows visible in the comparison.
    const gl::Image dot = makeImage(3, 2, [](int x, int) { return x ? 0x123456ffu : 0xffffffffu; });
    const gl::Image raw = decodeEmbeddedImage(base64(gl::encodePng(dot)));
    EXPECT_EQ(raw.width, 3) << "a PNG stored without compression";
    EXPECT_EQ(raw.rgba, dot.rgba);
    // This is well-formed base64, but the decoded bytes are neither a picture nor a compressed
    // stream.
    EXPECT_TRUE(decodeEmbeddedImage(base64(plain)).empty());
}

} // namespace
} // namespace test
} // namespace engine
