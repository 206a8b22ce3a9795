// The heroine of the story scenes (NovelExpressionRender) on a main-story layer: her texture,
// what she draws into it and when, her timelines, her fades and their notice, a second model,
// her end, and a model that cannot be read.

#include "SampleHeroine.h"
#include "StoryDriver.h"
#include "TestChapter.h"

#include "engine/Director.h"
#include "engine/GLRenderer.h"
#include "engine/GLStateCache.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "expression-node/ExpressionNode.h"
#include "expression/IExpressionPlayer.h"
#include "story/NovelExpressionRender.h"
#include "story/StoryPlayer.h"

#include <cstdlib>
#include <fstream>

namespace {

constexpr const char* kModel = "pelorin_vod_stand.psb";
constexpr const char* kCostume = "pelorin_novel_seifuku.psb";
constexpr float kFrame = 1.0f / 60.0f;

// Runs the real renderer on a small story scene, so that the tests can read back pixels. Her node
// is not part of that scene: a test adds it through heroine() and moves her through frames().
class HeroineRenderTest : public StoryDriver {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        // Drawn for real: her texture, and the backdrops the tests compare her on.
        engine::Director::getInstance()->setRenderer(new engine::GLRenderer());
        // The cache may still remember GL state from before this renderer. Dropping it makes the
        // next state changes reach GL instead of being skipped as already set.
        engine::GLStateCache::invalidate();
        const std::vector<unsigned char> model = samples::sampleHeroineFile();
        // Both names get the same bytes, so a change of model shows in the player's pointer and
        // not in her looks.
        for (const char* name : {kModel, kCostume}) {
            std::ofstream(package + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(model.data()), static_cast<std::streamsize>(model.size()));
        }
        // The script has to be on disk before the scene that reads it is created.
        writeScript("novel03", sampleScript("novel03", 3));
        startStory(NovelChapter::createScene("novel03"));
    }

    void TearDown() override {
        // The director is reset while the GL renderer is still in place. The plain renderer
        // follows, so that later tests in the same process do not draw for real.
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setRenderer(new engine::Renderer());
        StoryDriver::TearDown();
    }

    // Her node on the story layer, as a chapter builds it.
    NovelExpressionRender* heroine(const std::string& model = kModel) {
        NovelExpressionRender* render = NovelExpressionRender::create(model);
        // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT. A null
        // render therefore goes back to the caller.
        EXPECT_NE(render, nullptr);
        if (render) {
            player()->addChild(render, 1);
        }
        return render;
    }

    static bool playing(NovelExpressionRender* render, const char* timeline) {
        // Needs a heroine whose model could be read, as getHeroine() is not checked. A null
        // player, as after end(), counts as not playing.
        IExpressionPlayer* p = render->getHeroine()->player();
        return p && p->IsTimelinePlaying(timeline);
    }

    // Frames of the scene's update, each advancing her as a chapter's per-frame update does.
    void frames(NovelExpressionRender* render, double seconds) {
        // Rounded and not cut, so that a product just under a whole number does not lose a frame:
        // 0.5 s gives 30 rounds.
        for (long i = std::lround(seconds * 60.0); i > 0; --i) {
            render->progress(kFrame);
            advance(kFrame);
        }
    }

    // How many pixels of her texture are not transparent.
    static int coveredPixels(engine::RenderTexture* texture) {
        const gl::Image image = texture->newImage();
        int covered = 0;
        // Starts at the fourth byte and goes on by four, so it reads the alpha of each RGBA pixel.
        for (size_t i = 3; i < image.rgba.size(); i += 4) {
            covered += image.rgba[i] != 0;
        }
        return covered;
    }
};

// Width and height are chosen apart, as the larger of the frame's own and 640 or 960. A frame of
// 1080x800 keeps its 1080 and is raised to 960. The 200 pixels more are not part of this result;
// the next test finds them in the texture itself.
TEST(HeroineTextureSize, CoversTheFrameAndTwoHundredPixelsMore) {
    struct Case {
        engine::Size frame;
        engine::Size texture;
    };
    const Case cases[] = {
        {{480, 800}, {640, 960}},   // small frames take the reference size
        {{720, 1280}, {720, 1280}}, // larger ones their own
        {{1080, 800}, {1080, 960}}, // wide but short: the reference height
        {{600, 1000}, {600, 1000}}, // narrow but tall: its own
        {{640, 960}, {640, 960}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NovelExpressionRender::textureSize(c.frame), c.texture) << c.frame.width << "x" << c.frame.height;
    }
}

TEST_F(HeroineRenderTest, PictureIsATexturePixelPerFramePixelJustBelowTheCentre) {
    NovelExpressionRender* render = heroine();
    engine::RenderTexture* texture = render->getTexture();
    EXPECT_EQ(texture->getPixelsWide(), 640);
    // The 960 that textureSize gives as height, and 200 more. At half scale the texture covers 320
    // by 580 units.
    EXPECT_EQ(texture->getPixelsHigh(), 1160);
    EXPECT_EQ(texture->getScaleX(), 0.5f);
    EXPECT_EQ(texture->getScaleY(), 0.5f);
    EXPECT_EQ(texture->getPosition(), engine::Vec2(160, 230));
    EXPECT_EQ(texture->getLocalZOrder(), 1);
    EXPECT_EQ(render->getPicture()->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_TRUE(render->isCascadeOpacityEnabled());
}

TEST_F(HeroineRenderTest, HeroineStaysOutOfTheSceneGraphWithOneReference) {
    NovelExpressionRender* render = heroine();
    // The references are counted after a frame has passed, so the one that is left must be what
    // keeps her alive without a parent.
    advance(kFrame);
    ExpressionNode* node = render->getHeroine();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getReferenceCount(), 1u);
    EXPECT_EQ(node->getViewShiftY(), 285.0f) << "drawn lower, by 285 units at this frame";
    EXPECT_EQ(render->getHeroinePosition(), node->getPosition());
}

TEST_F(HeroineRenderTest, DrawsAndMovesOnlyInProgressAndOnlyWhileThePictureShows) {
    NovelExpressionRender* render = heroine();
    // Picture transparent: "ki00" (one second long) does not move, nothing is drawn.
    render->setPictureOpacity(0);
    render->setTimeLine("ki00");
    // Twice the length of "ki00". Had she moved at all during these frames, the timeline would be
    // over.
    frames(render, 2.0);
    EXPECT_TRUE(playing(render, "ki00"));
    EXPECT_EQ(coveredPixels(render->getTexture()), 0);

    // The frame loop alone neither moves nor draws her.
    render->setPictureOpacity(255);
    // The same two seconds, but without progress(): the picture shows now, and still nothing may
    // move or be drawn.
    advance(2.0);
    EXPECT_TRUE(playing(render, "ki00"));
    EXPECT_EQ(coveredPixels(render->getTexture()), 0);

    // Both conditions hold at last, so the timeline runs out and her pixels appear. This also
    // proves that the two checks before did not pass because of a broken model.
    frames(render, 2.0);
    EXPECT_FALSE(playing(render, "ki00"));
    EXPECT_GT(coveredPixels(render->getTexture()), 1000);
}

// The runtime blends her parts over the cleared texture in the usual way, so the texture holds
// her colour premultiplied by her coverage. Shown over a backdrop, the picture must look as she
// would drawn straight onto it: the same pixels, soft edges included.
TEST_F(HeroineRenderTest, PictureShowsHerAsSheWouldBeDrawnStraightOntoTheBackdrop) {
    NovelExpressionRender* render = heroine();
    frames(render, 0.5);
    engine::RenderTexture* her = render->getTexture();
    const int w = her->getPixelsWide(), h = her->getPixelsHigh();
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    // Draws into a new white texture of her size. What is drawn between begin and end is carried
    // out by render(), so the image must be read after that call.
    const auto overWhite = [&](const std::function<void()>& draw) {
        engine::RenderTexture* backdrop = engine::RenderTexture::create(w, h);
        backdrop->beginWithClear(1, 1, 1, 1);
        draw();
        backdrop->end();
        renderer->render();
        return backdrop->newImage();
    };
    // There is no progress() between the three images, so she keeps the same pose and they differ
    // in nothing but the way she is drawn.
    const gl::Image straight = overWhite([&] { render->getHeroine()->visit(); });
    engine::Sprite* picture = render->getPicture();
    // Moves the picture's origin from the corner to the middle of the backdrop, so that its pixels
    // fall on those of the straight drawing and can be compared one by one.
    const engine::Mat4 centred = engine::Mat4::translation(w / 2.0f, h / 2.0f);
    const gl::Image shown = overWhite([&] { picture->visit(renderer, centred, 0); });
    // This changes the live picture and is not undone, so it has to come after the image with her
    // own blending is taken.
    picture->setBlendFunc(engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    const gl::Image twice = overWhite([&] { picture->visit(renderer, centred, 0); });

    ASSERT_EQ(straight.rgba.size(), shown.rgba.size());
    int worst = 0, worstTwice = 0, covered = 0;
    for (size_t i = 0; i < straight.rgba.size(); ++i) {
        // The bytes are widened to int before the subtraction, so a negative difference reaches
        // abs() intact.
        worst = std::max(worst, std::abs(straight.rgba[i] - shown.rgba[i]));
        worstTwice = std::max(worstTwice, std::abs(straight.rgba[i] - twice.rgba[i]));
        // Looks at the red byte alone. On the white backdrop a red below 255 means that something
        // was drawn there.
        covered += i % 4 == 0 && straight.rgba[i] != 255;
    }
    EXPECT_GT(covered, 1000) << "she is in the picture";
    // Leaves room for the rounding to 8 bits, which happens once more on the way through her
    // texture.
    EXPECT_LE(worst, 2);
    // Straight-alpha blending would apply her coverage twice, darkening her soft edges.
    EXPECT_GT(worstTwice, 20);
}

// Two things are kept apart here: the timeline that plays and the one recorded as current.
// checkTimeLine() asks for the recorded one, playing() asks the player. setTimeLine(),
// setMovieKi() and setMoviePoor() change what plays and leave the record alone, while
// setWaitTimeLine() changes both.
TEST_F(HeroineRenderTest, IdleIsCurrentAfterBuildingAndSetTimeLineDoesNotRecord) {
    NovelExpressionRender* render = heroine();
    EXPECT_TRUE(render->checkTimeLine("raku05"));
    EXPECT_TRUE(playing(render, "raku05"));
    render->setTimeLine("ki01");
    EXPECT_TRUE(render->checkTimeLine("raku05"));
    EXPECT_FALSE(render->checkTimeLine("ki01"));
    EXPECT_TRUE(playing(render, "ki01"));
    EXPECT_FALSE(playing(render, "raku05")) << "the new timeline plays alone";

    render->setCurrTimeLine("ki01");
    EXPECT_EQ(render->getCurrTimeLine(), "ki01");
    render->setMovieKi();
    EXPECT_TRUE(playing(render, "ki03"));
    render->setMoviePoor();
    EXPECT_TRUE(playing(render, "ai04"));
    EXPECT_FALSE(playing(render, "ki03"));
    EXPECT_EQ(render->getCurrTimeLine(), "ki01");
    render->setWaitTimeLine();
    EXPECT_TRUE(render->checkTimeLine("raku05"));
    EXPECT_TRUE(playing(render, "raku05"));
}

TEST_F(HeroineRenderTest, FadesRunOnThePictureAndUnlockTheWindowAtTheirEnd) {
    struct Case {
        const char* name;
        void (NovelExpressionRender::*fade)();
        uint8_t from;
        uint8_t to;
    };
    // The opacity is set to the opposite end before the fade starts, so reaching the target proves
    // that the fade ran.
    const Case cases[] = {
        {"fade-in", &NovelExpressionRender::makeFadeIn, 0, 255},
        {"fade-out", &NovelExpressionRender::makeFadeOut, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NovelExpressionRender* render = heroine();
        render->setPictureOpacity(c.from);
        player()->setLocks(true);
        (render->*c.fade)();
        // Stops two frames short of the end, and the next advance goes one frame past it. The
        // margins keep the rounding of 1/60 from deciding on which side the check falls.
        advance(NovelExpressionRender::kFade - 2 * kFrame);
        EXPECT_TRUE(inputLocked());
        EXPECT_NE(render->getPictureOpacity(), c.to);
        EXPECT_EQ(render->getOpacity(), 255) << "the node itself keeps its opacity";
        advance(3 * kFrame);
        EXPECT_FALSE(inputLocked());
        EXPECT_FALSE(windowLocked());
        EXPECT_EQ(render->getPictureOpacity(), c.to);
        // Takes her off the layer, so that in the next round the unlocking can come from the new
        // heroine alone.
        render->removeFromParent();
    }
}

// Unlike setTimeLine(), these fades also record their timeline as current. Playing, recording and
// unlocking come together at the end of the fade; until then the idle stays current.
TEST_F(HeroineRenderTest, FadeBeforeMotionPlaysItsTimelineWhenTheFadeEnds) {
    NovelExpressionRender* render = heroine();
    render->setPictureOpacity(0);
    player()->setLocks(true);
    render->makeFadeInBeforeMotion("ki00");
    advance(NovelExpressionRender::kFade - 2 * kFrame);
    EXPECT_FALSE(playing(render, "ki00"));
    EXPECT_TRUE(render->checkTimeLine("raku05"));
    EXPECT_TRUE(inputLocked());
    advance(3 * kFrame);
    EXPECT_TRUE(playing(render, "ki00"));
    EXPECT_TRUE(render->checkTimeLine("ki00"));
    EXPECT_FALSE(inputLocked());

    // The first fade has released the locks, so they are set again; otherwise the check after the
    // second fade would prove nothing.
    player()->setLocks(true);
    render->makeFadeOutBeforeMotion("ki01");
    advance(NovelExpressionRender::kFade + kFrame);
    EXPECT_EQ(render->getPictureOpacity(), 0);
    EXPECT_TRUE(render->checkTimeLine("ki01"));
    EXPECT_FALSE(inputLocked());
}

// The notice goes to her direct parent. With a plain node in between, the fade still runs to its
// end, but the story layer above is not told and the input stays locked.
TEST_F(HeroineRenderTest, FadesTellNoOtherParent) {
    NovelExpressionRender* render = NovelExpressionRender::create(kModel);
    ASSERT_NE(render, nullptr);
    engine::Node* holder = engine::Node::create();
    player()->addChild(holder);
    holder->addChild(render);
    player()->setLocks(true);
    render->makeFadeOut();
    advance(1.0);
    EXPECT_EQ(render->getPictureOpacity(), 0);
    EXPECT_TRUE(inputLocked());
}

TEST_F(HeroineRenderTest, ChangePlayerPutsHerBackWhereSheStood) {
    NovelExpressionRender* render = heroine();
    ExpressionNode* node = render->getHeroine();
    const engine::Vec2 stood = node->getPosition();
    IExpressionPlayer* before = node->player();
    // Moved away from where she was built, so that the position can match afterwards only if
    // changePlayer() puts it back.
    node->setPosition(40, 25);
    render->changePlayer(kCostume);
    EXPECT_NE(node->player(), nullptr);
    EXPECT_NE(node->player(), before);
    EXPECT_EQ(node->getPosition(), stood);

    // A file that cannot be read changes nothing.
    IExpressionPlayer* costume = node->player();
    render->changePlayer("missing.psb");
    // The old player is given up only once the new model has been read, so a failed change leaves
    // her with the costume she wears.
    EXPECT_EQ(node->player(), costume);
}

TEST_F(HeroineRenderTest, EndStopsHerAndHerFadesForGood) {
    NovelExpressionRender* render = heroine();
    render->setPictureOpacity(0);
    player()->setLocks(true);
    render->makeFadeIn();
    render->end();
    // The heroine's node stays and just loses its player, so callers must expect null from
    // player() after the end.
    EXPECT_EQ(render->getHeroine()->player(), nullptr);
    // Long enough for the fade to have finished and unlocked the input, had end() not stopped it.
    advance(1.0);
    EXPECT_TRUE(inputLocked()) << "no notice after the end";
    // A second end() must do no harm. The picture is then made opaque, so that a transparent one
    // cannot be the reason why nothing is drawn.
    render->end();
    render->setPictureOpacity(255);
    frames(render, 0.1);
    EXPECT_EQ(coveredPixels(render->getTexture()), 0);
}

// A missing model leaves getHeroine() null, but the render itself is created and keeps its record
// of the current timeline, starting with the idle. A chapter can thus run its steps without asking
// whether she could be read.
TEST_F(HeroineRenderTest, WithoutAModelTheNodeStandsAndItsFadesStillTell) {
    NovelExpressionRender* render = heroine("missing.psb");
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->getHeroine(), nullptr);
    EXPECT_TRUE(render->checkTimeLine("raku05"));
    render->setTimeLine("ki00");
    render->setCurrTimeLine("ki00");
    EXPECT_TRUE(render->checkTimeLine("ki00"));
    // A readable file does not help later on: changePlayer() swaps the player of an existing
    // heroine and does not build a missing one.
    render->changePlayer(kCostume);
    EXPECT_EQ(render->getHeroine(), nullptr);
    frames(render, 0.1);

    render->setPictureOpacity(0);
    player()->setLocks(true);
    render->makeFadeInBeforeMotion("ki01");
    advance(NovelExpressionRender::kFade + kFrame);
    // The window must be released even though there is nobody to play "ki01"; otherwise the player
    // would be stuck on this line.
    EXPECT_FALSE(inputLocked());
    EXPECT_TRUE(render->checkTimeLine("ki01"));
    render->end();
}

} // namespace
