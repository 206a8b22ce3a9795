// The album: which pages it holds, the pagers, the titles' glyphs, the dialog, playing a
// chapter again, the way home and the first visit's tutorial.

#include "MainSceneFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/SceneExit.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/PageView.h"
#include "engine/Sprite.h"
#include "main/GameLayer.h"
#include "main/HistoryDialog.h"
#include "main/HistoryLayer.h"
#include "main/HistoryTitleSprite.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {

// The sample pack's sizes.
constexpr float kGlyphWidth = 48;
constexpr float kGlyphHeight = 64;

// Fills one number into a printf pattern, so "stage%02d" with 3 gives "stage03". Text past 39
// characters would be cut off; the longest name built here, "album_titlemain12_en", has 20.
std::string numbered(const char* pattern, int n) {
    char text[40];
    std::snprintf(text, sizeof(text), pattern, n);
    return text;
}

// The glyphs of a title sprite from left to right: (tag, x of the right edge, y).
struct Glyph {
    int code;
    float right;
    float y;
    // Exact float comparison works because the glyph widths and shifts in these tests are whole
    // numbers.
    bool operator==(const Glyph& o) const { return code == o.code && right == o.right && y == o.y; }
};

// Child order is not relied on: the glyphs come back sorted by their right edges, so an expected
// list reads as the title does on screen.
std::vector<Glyph> glyphsOf(const HistoryTitleSprite* title) {
    std::vector<Glyph> glyphs;
    for (const engine::Node* child : title->getChildren()) {
        // An anchor of (1, 0.5) is what makes a child's x its right edge, which the field `right`
        // depends on. EXPECT is used since gtest's ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_EQ(child->getAnchorPoint(), engine::Vec2(1.0f, 0.5f));
        glyphs.push_back({child->getTag(), child->getPositionX(), child->getPositionY()});
    }
    std::sort(glyphs.begin(), glyphs.end(), [](const Glyph& a, const Glyph& b) { return a.right < b.right; });
    return glyphs;
}

// gtest picks this up when a comparison of glyph vectors fails, and prints tags and positions
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Glyph& g) {
    return out << "{" << g.code << " at " << g.right << ", " << g.y << "}";
}

class AlbumTest : public MainSceneFixture {
protected:
    // A count, while the package's maxCount is the highest index: SetUp passes 11 for the items 0
    // to 11.
    static constexpr int kKeyItems = 12;

    void SetUp() override {
        MainSceneFixture::SetUp();
        writeHomePackage();
        writeAlbumPackage(kKeyItems - 1);
        writeFont("novel.fnt");
        finishTutorials();
        // Set before any album is entered, so no tutorial lies over the buttons. The first-visit
        // test turns it back off.
        GameSettings::sharedSettings()->setTutorialHistory(true);
    }

    // The album's sheet, and a key item file whose album texts name their page.
    void writeAlbumPackage(int maxCount) {
        // Sizes are width, then height. Several differ on purpose-relevant names, such as 200 by
        // 50 for the prologue's title and 360 by 80 for a chapter's, and the tests tell by size
        // which frame was used.
        std::vector<Frame> frames = {{"back_white", 100, 100},   {"hist_dialog", 300, 360},
                                     {"dialog_close", 80, 80},   {"btnPager", 80, 120},
                                     {"btnBack", 240, 96},       {"btnBack_en", 240, 96},
                                     {"btnHistDecide", 240, 96}, {"btnHistDecide_en", 240, 96},
                                     {"btnHistWatch", 240, 96},  {"btnHistWatch_en", 240, 96},
                                     {"album_title01", 48, 64},  {"album_title02", 40, 64},
                                     {"album_title_en", 120, 64}, {"album_title_pro", 200, 50},
                                     {"album_title_pro_en", 200, 50}};
        for (int page = 0; page <= HistoryLayer::kLastChapter; ++page) {
            frames.push_back({numbered("stage%02d", page), 300, 440});
            frames.push_back({numbered("album_titlemain%02d", page), 360, 80});
            frames.push_back({numbered("album_titlemain%02d_en", page), 360, 80});
        }
        for (int i = 0; i < 6; ++i) {
            frames.push_back({numbered("album_back%03d", i), 320, 60});
        }
        for (int d = 0; d <= 9; ++d) {
            frames.push_back({numbered("albun_num%02d", d), kGlyphWidth, kGlyphHeight});
        }
        writeSheet("Album_Album.plist", frames);
        for (const char* file : {"shop_keyitem.plist", "shop_keyitem_en.plist"}) {
            engine::ValueMap items = {{"maxCount", maxCount}};
            // Runs one past maxCount, because the prologue has a text too: 11 writes album000 to
            // album012, thirteen texts for pages 0 to 12.
            for (int i = 0; i <= maxCount + 1; ++i) {
                items[numbered("value%03d", i)] = kKeyItemPrice;
                // The comma stands for a line break: the dialog test expects "Page 0,its story" to
                // be shown as two lines.
                items[numbered("album%03d", i)] = numbered("Page %d,its story", i);
            }
            writePackageFile(file, items);
        }
    }

    // The story level and the key items exchanged.
    static void exchanged(int storyLevel, std::initializer_list<int> keyItems) {
        // Items not in the list keep whatever state they had; nothing is reset here.
        GameSettings::sharedSettings()->setStoryLevel(storyLevel);
        for (int k : keyItems) {
            FileController::setShop(k, 1);
        }
    }
    static void allExchanged(int storyLevel) {
        GameSettings::sharedSettings()->setStoryLevel(storyLevel);
        // Level n exchanges items 0 to n - 1, which opens n + 1 pages with the prologue: level 2
        // gives pages 0, 1 and 2.
        for (int k = 0; k < storyLevel; ++k) {
            FileController::setShop(k, 1);
        }
    }

    HistoryLayer* enterAlbum() {
        // The album is built from the settings and package files as they are now, so a test has to
        // prepare levels, exchanges and language first. Each call makes a new scene; use the
        // pointer it returns, not one from an earlier call.
        runScene(HistoryLayer::createScene());
        return runningLayer<HistoryLayer>();
    }
    // A tap on a one-item menu's button.
    void tapButton(const engine::Menu* menu) {
        // A failed ASSERT leaves just this helper, and the calling test goes on without the tap.
        ASSERT_NE(menu, nullptr);
        // The menu's position is relative to its parent. Converting it to world space lets the
        // same helper hit buttons on the album and buttons inside the dialog, wherever that has
        // moved.
        const engine::Vec2 at = menu->getParent()->convertToWorldSpace(menu->getPosition());
        tap(at.x, at.y);
    }
    // Next or back, and the glide to the page.
    void turn(HistoryLayer* album, bool forward) {
        tapButton(forward ? album->getNextPager() : album->getBackPager());
        // The extra tenth of a second carries the clock past the end of the glide, so the page has
        // settled before a test looks at it.
        advance(engine::PageView::SCROLL_TIME + 0.1);
    }
    static HistoryTitleSprite* titleOfPage(HistoryLayer* album, int page) {
        engine::Node* layout = album->getPageView()->getPage(page);
        // A page that does not exist gives an empty list, so the caller gets nullptr and can
        // assert on it.
        for (engine::Node* child : layout ? layout->getChildren() : std::vector<engine::Node*>{}) {
            if (auto* title = dynamic_cast<HistoryTitleSprite*>(child)) {
                return title;
            }
        }
        return nullptr;
    }
    int selectSounds() const {
        const std::vector<std::string> effects = soundCalls("playEffect");
        // Counts since the sound calls were last cleared, not since the last tap.
        return static_cast<int>(std::count(effects.begin(), effects.end(), "se_select.mp3"));
    }
    // Through the curtain into the fade through white: its length.
    float leaveAfterCurtain() {
        // The small surplus lands just inside the fade. Much more could run past its end, and
        // there would be no transition left to measure.
        advance(SceneExit::kCurtainFadeIn + SceneExit::kCurtainHold + 0.05);
        EXPECT_EQ(runningLayerName(), "TransitionFade");
        return transitionDuration();
    }
};

TEST_F(AlbumTest, PagesStopAtTheFirstKeyItemNotExchangedAndAtTheStoryLevel) {
    struct Case {
        const char* what;
        int storyLevel;
        std::vector<int> exchanged;
        int maxCount;
        int pages;
    };
    // Page 0 needs no item; page n needs item n - 1 and a story level of at least n, and the first
    // gap ends the album. With level 3 and items 0 and 2, page 1 opens, item 1 is missing, and the
    // count stays at 2 although item 2 is there.
    const Case cases[] = {
        {"a new game", 0, {}, 11, 1},
        {"level 3, items 0 and 2: item 1 ends it", 3, {0, 2}, 11, 2},
        {"level 2, items 0 to 3: the level ends it", 2, {0, 1, 2, 3}, 11, 3},
        {"every chapter", 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11, 13},
        {"a longer file: no page past chapter 12", 15, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 14, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartProcess();
        finishTutorials();
        GameSettings::sharedSettings()->setTutorialHistory(true);
        // Clears exchanges made by earlier cases, past the highest index used here (14), so that a
        // case does not depend on its place in the table.
        for (int k = 0; k < 21; ++k) {
            FileController::setShop(k, 0);
        }
        writeAlbumPackage(c.maxCount);
        GameSettings::sharedSettings()->setStoryLevel(c.storyLevel);
        for (int k : c.exchanged) {
            FileController::setShop(k, 1);
        }
        HistoryLayer* album = enterAlbum();
        ASSERT_NE(album, nullptr);
        EXPECT_EQ(album->getPageCount(), c.pages);
        EXPECT_EQ(album->getPageView()->getPages().size(), static_cast<size_t>(c.pages));
        EXPECT_EQ(album->getCurrentPage(), 0);
        // One description a page the file can name, and the prologue's.
        EXPECT_EQ(album->getDescriptions().size(), static_cast<size_t>(std::min(c.maxCount + 2, 13)));
    }
}

TEST_F(AlbumTest, APageShowsItsChapterOnACardBetweenTwoStrips) {
    exchanged(3, {0, 1});
    HistoryLayer* album = enterAlbum();
    engine::Node* page = album->getPageView()->getPage(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getContentSize(), engine::Size(320, 480));
    int strips = 0;
    const engine::Node* card = nullptr;
    for (engine::Node* child : page->getChildren()) {
        // The parts carry no tags, so they are told apart by shape: the card is the rotated child,
        // the strips are the unrotated ones stretched to 1.3 in height. The title matches neither.
        if (child->getRotation() != 0.0f) {
            card = child;
        } else if (child->getScaleY() == 1.3f) {
            ++strips;
            EXPECT_EQ(child->getLocalZOrder(), 1);
        }
    }
    EXPECT_EQ(strips, 2);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getRotation(), 10.0f);
    EXPECT_EQ(card->getScale(), 0.72f);
    EXPECT_EQ(card->getPosition(), engine::Vec2(160, 240));
    ASSERT_EQ(card->getChildrenCount(), 2u) << "the white border and the picture";
    // Order counts here: the border comes first, so the picture is drawn over it.
    EXPECT_EQ(card->getChildren()[0]->getScaleX(), 3.4f);
    EXPECT_EQ(card->getChildren()[1]->getContentSize(), engine::Size(300, 440));
    EXPECT_EQ(glyphsOf(titleOfPage(album, 2)).size(), 3u) << "D2W";
}

TEST_F(AlbumTest, PagersShowWhereThereIsAPageToTurnTo) {
    // Nothing has been exchanged yet, so the album holds the prologue alone and neither pager has
    // anywhere to lead.
    HistoryLayer* single = enterAlbum();
    EXPECT_FALSE(single->getBackPager()->isVisible());
    EXPECT_FALSE(single->getNextPager()->isVisible());

    allExchanged(2);
    HistoryLayer* album = enterAlbum();
    ASSERT_EQ(album->getPageCount(), 3);
    struct Step {
        bool forward;
        int page;
        bool back;
        bool next;
    };
    EXPECT_FALSE(album->getBackPager()->isVisible());
    EXPECT_TRUE(album->getNextPager()->isVisible());
    // Walks to the last page and back to the first, so each pager is seen both shown and hidden.
    for (const Step& s : {Step{true, 1, true, true}, Step{true, 2, true, false}, Step{false, 1, true, true},
                          Step{false, 0, false, true}}) {
        SCOPED_TRACE(s.page);
        turn(album, s.forward);
        EXPECT_EQ(album->getCurrentPage(), s.page);
        // The layer's page number and the page view's index are kept separately and have to agree
        // after each turn.
        EXPECT_EQ(album->getPageView()->getCurrentPageIndex(), s.page);
        EXPECT_EQ(album->getBackPager()->isVisible(), s.back);
        EXPECT_EQ(album->getNextPager()->isVisible(), s.next);
    }
}

TEST_F(AlbumTest, ADragThatTurnsThePageSetsTheCurrentPageAndThePagers) {
    allExchanged(1);
    HistoryLayer* album = enterAlbum();
    touchDown(250, 300);
    // Eight moves, from 240 down to 100, take the finger 150 to the left of where it went down.
    for (float x = 240; x >= 100; x -= 20) {
        touchMove(x, 300);
    }
    touchUp(100, 300);
    EXPECT_EQ(album->getCurrentPage(), 0) << "until the page has turned";
    advance(engine::PageView::SCROLL_TIME + 0.1);
    EXPECT_EQ(album->getCurrentPage(), 1);
    EXPECT_TRUE(album->getBackPager()->isVisible());
    EXPECT_FALSE(album->getNextPager()->isVisible());
}

TEST_F(AlbumTest, TheJapaneseTitleOfChapter12EndsAtTheOriginWithTheCaptionAroundTheDigits) {
    allExchanged(12);
    HistoryLayer* album = enterAlbum();
    HistoryTitleSprite* title = titleOfPage(album, 12);
    ASSERT_NE(title, nullptr);
    // From the right: "W" (40 wide), 2, 1, then "D".
    const std::vector<Glyph> expected = {{HistoryTitleSprite::kEpisodeStart, -136, 0},
                                         {1, -88, 0},
                                         {2, -40, 0},
                                         {HistoryTitleSprite::kEpisodeEnd, 0, 0}};
    // Each glyph's right edge is the left edge of the one after it: 0 - 40 = -40 for the 2, -40 -
    // 48 = -88 for the 1, -88 - 48 = -136 for "D". The width of "D" itself shifts nothing.
    EXPECT_EQ(glyphsOf(title), expected);
    EXPECT_EQ(title->getScale(), 0.7f);
    EXPECT_EQ(title->getPosition(), engine::Vec2(320 * 0.54f, 480 * 0.76f));
}

TEST_F(AlbumTest, EnglishTitlesOfTwoDigitsSitFurtherRight) {
    // Has to come before the album is entered, since the titles are already in place when the test
    // reads them.
    GameSettings::sharedSettings()->setLanguageNumber(1);
    allExchanged(12);
    HistoryLayer* album = enterAlbum();
    // 9 and 10 lie on either side of the change from one digit to two, where x goes from 230.4 to
    // 256.
    for (int page : {0, 1, 9, 10, 12}) {
        SCOPED_TRACE(page);
        HistoryTitleSprite* title = titleOfPage(album, page);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getScale(), 0.6f);
        EXPECT_EQ(title->getPosition(), engine::Vec2(320 * (page < 10 ? 0.72f : 0.8f), 480 * 0.76f));
    }
    // "E10": 1, 0 at the pen, then "E" shifted 10 left and 5 down.
    const std::vector<Glyph> expected = {{HistoryTitleSprite::kEnglishEpisode, -96 - 10, -5}, {1, -48, 0}, {0, 0, 0}};
    // Two digits of 48 bring the pen to -96; the shift then puts "E" at -106.
    EXPECT_EQ(glyphsOf(titleOfPage(album, 10)), expected);
}

TEST_F(AlbumTest, TheGlyphsOfAnyOtherCharacterAreZerosAndMissingFramesAreLeftOut) {
    HistoryTitleSprite* title = HistoryTitleSprite::create();
    addFrames({{"albun_num00", 30, 10}, {"albun_num07", 20, 10}});
    title->setString("7x");
    // "x" is drawn as a zero, 30 wide and ending at 0, which leaves the 7 ending at -30.
    EXPECT_EQ(glyphsOf(title), (std::vector<Glyph>{{7, -30, 0}, {0, 0, 0}}));
    title->setString("D7");
    // A glyph without a frame takes up no room, and the new string replaces the old glyphs.
    EXPECT_EQ(glyphsOf(title), (std::vector<Glyph>{{7, 0, 0}})) << "no frame for D";
    title->setString("");
    EXPECT_EQ(title->getChildrenCount(), 0u);
}

TEST_F(AlbumTest, WatchFillsTheDialogForThePageShown) {
    allExchanged(1);
    HistoryLayer* album = enterAlbum();
    HistoryDialog* dialog = album->getDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getScale(), 0.0f);
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(-300, 240)) << "parked";

    tapButton(album->getWatchMenu());
    EXPECT_EQ(selectSounds(), 1);
    advance(ModalDialog::kZoomTime + 0.05);
    EXPECT_EQ(dialog->getScale(), 1.0f);
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(160, 240));
    EXPECT_EQ(dialog->getDescription()->getString(), "Page 0\nits story");
    engine::Node* picture = dialog->getChildByTag(HistoryDialog::kPictureTag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), engine::Size(200, 50)) << "the prologue's title picture";
    EXPECT_EQ(picture->getPosition(), engine::Vec2(150, 260));
    EXPECT_EQ(picture->getScale(), 0.5f);
    EXPECT_EQ(glyphsOf(dialog->getTitle()).size(), 3u) << "D0W";

    tapButton(dialog->getCloseMenu());
    advance(ModalDialog::kZoomTime + 0.05);
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(-300, 240));
    turn(album, true);
    tapButton(album->getWatchMenu());
    advance(ModalDialog::kZoomTime + 0.05);
    EXPECT_EQ(dialog->getDescription()->getString(), "Page 1\nits story");
    int pictures = 0;
    for (engine::Node* child : dialog->getChildren()) {
        // The comparison adds 1 for a match and 0 otherwise.
        pictures += child->getTag() == HistoryDialog::kPictureTag;
    }
    EXPECT_EQ(pictures, 1) << "the picture is replaced";
    // The size of a chapter's title frame, not the prologue's 200 by 50, so the picture did change
    // with the page.
    EXPECT_EQ(dialog->getChildByTag(HistoryDialog::kPictureTag)->getContentSize(), engine::Size(360, 80));
}

TEST_F(AlbumTest, ThePicturePlaysTheChapterOfItsPageAfterTwoSecondsThroughWhiteWithoutMusic) {
    struct Case {
        int page;
        const char* chapter;
    };
    for (const Case& c : {Case{0, "StoryLayer00"}, Case{1, "StoryLayer01"}, Case{12, "StoryLayer12"}}) {
        SCOPED_TRACE(c.chapter);
        allExchanged(12);
        // Music has to be playing first, or the later check that it stopped would prove nothing.
        audio()->playBackgroundMusic("bgm_main.mp3", true);
        HistoryLayer* album = enterAlbum();
        // With a duration of zero the page changes at once; no time has to pass before the next
        // check.
        album->getPageView()->scrollToPage(c.page, 0.0f);
        EXPECT_EQ(album->getCurrentPage(), c.page);
        tapButton(album->getWatchMenu());
        advance(ModalDialog::kZoomTime + 0.05);
        // Drops the sound of the Watch button, so that the count of 1 below belongs to the tap on
        // the picture.
        audio()->clearCalls();
        tapButton(album->getDialog()->getWatchMenu());
        EXPECT_TRUE(album->isLeaving());
        EXPECT_EQ(selectSounds(), 1);
        // ASSERT, because back() on an empty list is undefined behaviour.
        ASSERT_FALSE(activity.callsTo("showBannerJni").empty());
        EXPECT_EQ(activity.callsTo("showBannerJni").back().args[0], host::HostValue(0)) << "the banner hidden";
        EXPECT_EQ(leaveAfterCurtain(), HistoryLayer::kChapterFade);
        EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
        finishTransition();
        EXPECT_EQ(runningLayerName(), c.chapter);
        EXPECT_EQ(interstitialCount(), 0);
    }
}

TEST_F(AlbumTest, BackLeadsHomeThroughASecondOfWhiteWithAnInterstitialAndTapsAfterDoNothing) {
    allExchanged(2);
    audio()->playBackgroundMusic("bgm_main.mp3", true);
    HistoryLayer* album = enterAlbum();
    activity.clearRecords();
    tapButton(album->getHomeMenu());
    EXPECT_TRUE(album->isLeaving());
    EXPECT_EQ(selectSounds(), 1);

    tapButton(album->getHomeMenu());
    tapButton(album->getNextPager());
    tapButton(album->getWatchMenu());
    album->buyTapped();
    // Long enough for a page turn to finish, so a pager tap that had got through would show in the
    // current page.
    advance(engine::PageView::SCROLL_TIME + 0.1);
    EXPECT_EQ(selectSounds(), 1) << "nothing more";
    EXPECT_EQ(album->getCurrentPage(), 0);
    EXPECT_EQ(album->getDialog()->getScale(), 0.0f);

    EXPECT_EQ(leaveAfterCurtain(), GameLayer::kExitFade);
    // Going home keeps the music and shows an interstitial, the reverse of playing a chapter.
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    finishTransition();
    EXPECT_EQ(runningLayerName(), "GameLayer");
    EXPECT_EQ(interstitialCount(), 1);
}

TEST_F(AlbumTest, LeavingCountsThePlayTime) {
    HistoryLayer* album = enterAlbum();
    advance(30.0);
    album->finishTapped(nullptr);
    advance(SceneExit::kCurtainFadeIn + SceneExit::kCurtainHold + 0.05);
    // Accepts 31 to 33 seconds: the 30 spent in the album plus the curtain. Counting just up to
    // the tap would give 30 and fail.
    EXPECT_NEAR(GameSettings::sharedSettings()->getPlayTime(), 32.0, 1.0);
}

TEST_F(AlbumTest, TheFirstVisitHasTheTutorialWhoseLastPageStoresItAsDone) {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setTutorialHistory(false);
    allExchanged(1);
    HistoryLayer* album = enterAlbum();
    TutorialDialog* tutorial = album->getTutorialDialog();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->getKind(), TutorialDialog::kAlbum);
    EXPECT_EQ(tutorial->getLocalZOrder(), 20);
    advance(ModalDialog::kZoomTime + 0.05);
    EXPECT_EQ(tutorial->getPosition(), engine::Vec2(160, 144)) << "shown once the scene has entered";

    tapButton(album->getHomeMenu());
    EXPECT_FALSE(album->isLeaving()) << "the tutorial takes every touch";
    // The test file's five pages: four taps turn them, the fifth ends the tutorial.
    for (int tapCount = 1; tapCount <= 5; ++tapCount) {
        // Checked before each tap, so the flag is seen to be still unset after four taps and set
        // by the fifth.
        EXPECT_FALSE(settings->isTutorialHistoryDone());
        tap(160, 144);
    }
    EXPECT_TRUE(settings->isTutorialHistoryDone());
    // Lets the tutorial finish closing before the pager is tapped.
    advance(ModalDialog::kZoomTime + 0.05);
    tapButton(album->getNextPager());
    advance(engine::PageView::SCROLL_TIME + 0.1);
    EXPECT_EQ(album->getCurrentPage(), 1) << "the album takes touches again";

    HistoryLayer* again = enterAlbum();
    EXPECT_EQ(again->getTutorialDialog(), nullptr);
}

} // namespace
