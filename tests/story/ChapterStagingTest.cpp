// The chapters' own rows on the sample pack: chapter 02's fade-in that a step back finds done,
// chapter 03's costume going back and forth, chapter 04's blind and its caption's language,
// chapter 05's picture that grows and shakes, chapter 06's picture shown and hidden.

#include "StoryDriver.h"

#include "core/GameSettings.h"
#include "engine/Director.h"
#include "engine/GLRenderer.h"
#include "engine/GLStateCache.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "expression-node/ExpressionNode.h"
#include "expression/IExpressionPlayer.h"
#include "story/NovelExpressionRender.h"
#include "story/StoryLayer02.h"
#include "story/StoryLayer03.h"
#include "story/StoryLayer04.h"
#include "story/StoryLayer05.h"
#include "story/StoryLayer06.h"

#include <cstdlib>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ChapterStagingTest : public StoryDriver {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        useSamplePack();
    }

    StoryChapter* chapter() const { return runningLayer<StoryChapter>(); }
    NovelExpressionRender* hero() const { return chapter() ? chapter()->getHeroine() : nullptr; }
    bool playing(const char* timeline) const {
        IExpressionPlayer* p = hero() && hero()->getHeroine() ? hero()->getHeroine()->player() : nullptr;
        return p && p->IsTimelinePlaying(timeline);
    }
    // The chapter's child that is a plain sprite showing `frame`.
    engine::Sprite* spriteShowing(const char* frame) const {
        engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        for (engine::Node* child : chapter()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && f && sprite->isFrameDisplayed(f)) {
                return sprite;
            }
        }
        return nullptr;
    }
};

TEST_F(ChapterStagingTest, Chapter02Line13AfterAStepBackLeavesHerAsSheIs) {
    startStory(StoryLayer02::createScene());
    playTo(13);
    next(); // line 13: she fades in, then "ki04"
    advance(0.6);
    ASSERT_TRUE(hero()->checkTimeLine("ki04"));
    EXPECT_EQ(hero()->getPictureOpacity(), 255);
    playTo(16);
    press(StoryTalkWindow::Button::Back);
    press(StoryTalkWindow::Button::Back);
    EXPECT_EQ(chapter()->getLineIndex(), 14) << "line 13 shown again";
    EXPECT_EQ(hero()->getPicture()->getNumberOfRunningActions(), 0u) << "no fade";
    EXPECT_EQ(hero()->getPictureOpacity(), 255);
    // "ki04" (1.5 s) began before the steps back; started again it would still play.
    advance(1.7);
    EXPECT_FALSE(playing("ki04"));
}

class CostumeTest : public ChapterStagingTest {
protected:
    enum class Shown { Standing, Uniform, Nobody };

    void SetUp() override {
        ChapterStagingTest::SetUp();
        // Drawn for real: her picture is read back to tell her costume.
        engine::Director::getInstance()->setRenderer(new engine::GLRenderer());
        engine::GLStateCache::invalidate();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setRenderer(new engine::Renderer());
        ChapterStagingTest::TearDown();
    }
    StoryLayer03* chapter03() const { return runningLayer<StoryLayer03>(); }

    // Her body's colour in her picture: the standing model's blue or the uniform's navy.
    Shown costumeShown() {
        advance(0.6); // past any fade, her picture drawn anew
        const gl::Image image = hero()->getTexture()->newImage();
        int standing = 0;
        int uniform = 0;
        auto near = [](const uint8_t* p, int r, int g, int b) {
            return std::abs(p[0] - r) < 8 && std::abs(p[1] - g) < 8 && std::abs(p[2] - b) < 8 && p[3] == 255;
        };
        for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
            standing += near(&image.rgba[i], 0x5A, 0x7B, 0xD0);
            uniform += near(&image.rgba[i], 0x26, 0x30, 0x5A);
        }
        constexpr int kBody = 1000;
        return standing > kBody ? Shown::Standing : uniform > kBody ? Shown::Uniform : Shown::Nobody;
    }
};

TEST_F(CostumeTest, Chapter03ChangesHerCostumeOnlyWhenItsStateCallsForIt) {
    startStory(StoryLayer03::createScene());
    playTo(28);
    EXPECT_EQ(chapter03()->getCostume(), StoryLayer03::kStanding) << "line 27 had nothing to change";
    next(); // line 28: the uniform, fading in
    EXPECT_EQ(chapter03()->getCostume(), StoryLayer03::kUniform);
    EXPECT_EQ(costumeShown(), Shown::Uniform);

    playTo(30);
    press(StoryTalkWindow::Button::Back); // line 28 again: she wears it already
    EXPECT_EQ(hero()->getPicture()->getNumberOfRunningActions(), 0u) << "no fade";
    press(StoryTalkWindow::Button::Back); // line 27: back in the standing model
    EXPECT_EQ(chapter03()->getCostume(), StoryLayer03::kStanding);
    EXPECT_EQ(hero()->getCurrTimeLine(), "odoroki03");
    EXPECT_EQ(costumeShown(), Shown::Standing);
    next(); // line 28: the uniform once more
    EXPECT_EQ(costumeShown(), Shown::Uniform);

    playTo(37); // line 36 found her in it
    EXPECT_EQ(chapter03()->getCostume(), StoryLayer03::kUniform);
    next(); // line 37: the standing model, always
    EXPECT_EQ(chapter03()->getCostume(), StoryLayer03::kStanding);
    EXPECT_EQ(costumeShown(), Shown::Standing);
    next();
    press(StoryTalkWindow::Button::Back); // line 37 again
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(costumeShown(), Shown::Standing);
    EXPECT_TRUE(runUntilUnlocked());
    press(StoryTalkWindow::Button::Back); // line 36: into the uniform at once
    EXPECT_EQ(chapter03()->getCostume(), StoryLayer03::kUniform);
    EXPECT_EQ(hero()->getPictureOpacity(), 255);
    EXPECT_EQ(hero()->getCurrTimeLine(), "sample_ai00");
    EXPECT_EQ(costumeShown(), Shown::Uniform);
}

TEST_F(ChapterStagingTest, Chapter04ShowsHerFromTheStartAndUnlocksLine14WithThePicture) {
    runScene(StoryLayer04::createScene());
    EXPECT_EQ(hero()->getPictureOpacity(), 255) << "during the title card already";
    finishTransition();
    runUntilUnlocked();
    playTo(14);
    engine::Sprite* blind = spriteShowing("back_sudare");
    engine::Sprite* picture = spriteShowing("vod_cg_picture00");
    ASSERT_NE(blind, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(blind->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(blind->getOpacity(), 0);
    // The blind's fade has no U; the picture's growth unlocks, 0.5 s later.
    EXPECT_NEAR(lockedAfterTap(), 0.5, 1.5 * kFrame);
    EXPECT_NEAR(picture->getScale(), 0.6f, 1e-4f);
    EXPECT_GT(blind->getOpacity(), 240);
}

TEST_F(ChapterStagingTest, Chapter04sCaptionFollowsTheLanguageItIsBuiltIn) {
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        GameSettings::sharedSettings()->setLanguageNumber(language);
        runScene(StoryLayer04::createScene());
        engine::Sprite* picture = spriteShowing("vod_cg_picture00");
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->getChildren().size(), 1u);
        auto* caption = dynamic_cast<engine::Sprite*>(picture->getChildren().front());
        const char* frame = language == 0 ? "vod_cg_picture00_font" : "vod_cg_picture00_font_en";
        EXPECT_TRUE(caption->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)));
        // Switched later, the chapter keeps the caption it was built with.
        GameSettings::sharedSettings()->setLanguageNumber(1 - language);
        advance(0.1);
        EXPECT_TRUE(caption->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)));
    }
}

TEST_F(ChapterStagingTest, Chapter05sPictureGrowsThenShakesThenUnlocks) {
    startStory(StoryLayer05::createScene());
    playTo(48);
    engine::Sprite* picture = spriteShowing("vod_cg_picture01");
    ASSERT_NE(picture, nullptr);
    const engine::Vec2 at = picture->getPosition();
    const int buzzes = hostCallCount("makeVibrationJni");
    tapWindow();
    advance(0.25);
    EXPECT_NEAR(picture->getScale(), 0.6f, 0.03f) << "grown in 0.25 s";
    EXPECT_TRUE(inputLocked()) << "shaking";
    EXPECT_TRUE(runUntilUnlocked(0.3));
    EXPECT_EQ(picture->getPosition(), at) << "back where it stood";
    EXPECT_EQ(hostCallCount("makeVibrationJni"), buzzes + 1);
}

TEST_F(ChapterStagingTest, Chapter06HidesItsPictureAtLine8AndShowsItAgainBeforeItGrows) {
    startStory(StoryLayer06::createScene());
    playTo(9);
    engine::Sprite* picture = spriteShowing("vod_cg_picture03");
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(picture->getScale(), 0.0f);
    tapWindow();
    EXPECT_TRUE(picture->isVisible());
    EXPECT_TRUE(runUntilUnlocked(0.6));
    EXPECT_NEAR(picture->getScale(), 0.7f, 1e-4f);
    press(StoryTalkWindow::Button::Back); // line 8 again
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(picture->getScale(), 0.0f);
}

} // namespace
