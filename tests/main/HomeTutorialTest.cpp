// The home screen's first visit, played through as a player plays it: the tutorial's pages with
// their pointers, the bubble exercise failed by a timeout and by a close before an answer, the
// stroking exercise up to the full gauge, and the home screen's own timers after the last page.

#include "MainSceneFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "engine/MenuItemSprite.h"
#include "engine/UserDefault.h"
#include "main/BubbleSprite.h"
#include "main/ExpressionHuman.h"
#include "main/FeelSprite.h"
#include "main/FukidashiQuesSprite.h"
#include "main/GameLayer.h"
#include "main/TouchTimeSprite.h"
#include "main/TutorialHandSprite.h"
#include "main/TutorialRectSprite.h"

#include <string>
#include <vector>

namespace {

// The rectangle's kind on each page shown by a tap, 1 … 25 (−1: none).
const int kPointerKinds[] = {-1, 1, 7, 7, 7, 7, 2, 2, 2, 0, 0, 0, 0, 0, -1, -1, -1,
                             -1, -1, -1, -1, -1, -1, -1, 8};

std::string lines(std::string text) {
    for (char& c : text) {
        c = c == ',' ? '\n' : c;
    }
    return text;
}

class HomeTutorialTest : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        writeHomePackage();
        writeHeroine();
        // The first key item is released after three strokes of the first touch level.
        writePackageFile("shop_keyitem.plist", {{"maxCount", 0}, {"value000", std::to_string(3 * kTouchPower)}});
        settings = GameSettings::sharedSettings();
        settings->setPrologue(true);
        settings->setLanguageNumber(1);
        runScene(GameLayer::createScene());
        finishTransition();
        home = runningLayer<GameLayer>();
        ASSERT_NE(home, nullptr);
        dialog = home->getTutorialDialog();
        ASSERT_NE(dialog, nullptr);
        advance(0.25); // zoomed in
    }

    void tapDialog() {
        tap(dialog->getPositionX(), dialog->getPositionY());
    }
    int pointerKind() const {
        auto* rect = dynamic_cast<TutorialRectSprite*>(home->getChildByTag(GameLayer::kTutorialRectTag));
        return rect ? rect->getKind() : -1;
    }
    bool handShown() const { return home->getChildByTag(GameLayer::kTutorialHandTag) != nullptr; }
    // The tutorial's bubble once it has popped in, tapped where it is.
    void tapTheBubble() {
        advance(BubbleSprite::kAppear + 0.1);
        std::vector<BubbleSprite*> bubbles;
        for (engine::Node* child : home->getChildren()) {
            if (auto* bubble = dynamic_cast<BubbleSprite*>(child)) {
                bubbles.push_back(bubble);
            }
        }
        ASSERT_EQ(bubbles.size(), 1u);
        EXPECT_FALSE(bubbles[0]->isTimerRunning()) << "it does not age";
        tap(bubbles[0]->getPositionX(), bubbles[0]->getPositionY());
        EXPECT_TRUE(home->isQuesDialogVisible());
        advance(0.25); // zoomed in
    }

    GameSettings* settings = nullptr;
    GameLayer* home = nullptr;
    TutorialDialog* dialog = nullptr;
};

TEST_F(HomeTutorialTest, TheFirstVisitPlaysThroughItsPagesAndExercisesToTheHomeScreensOwnTimers) {
    EXPECT_EQ(dialog->getText(), "page 0");
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(160, 480 * 0.3f));
    for (int page = 1; page <= 16; ++page) {
        SCOPED_TRACE(page);
        tapDialog();
        EXPECT_EQ(dialog->getText(), "page " + std::to_string(page));
        EXPECT_EQ(pointerKind(), kPointerKinds[page - 1]);
    }

    // The bubble exercise: page 17 waits behind it.
    tapDialog();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getText(), "page 17");
    EXPECT_EQ(settings->getTmpNumOfBubbles(), 0) << "the tutorial's bubble is not counted";

    // Timed out: a warning, a promise, and the bubble again.
    tapTheBubble();
    advance(31.5);
    EXPECT_FALSE(home->isQuesDialogVisible());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getText(), lines("Be careful! Because,a bubble will disappeared,for several time,"));
    tapDialog();
    EXPECT_EQ(dialog->getText(), lines("A bubble will show up again,,,"));
    tapDialog();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getText(), lines("You did it!,,,"));

    // Closed: the promise and the bubble again.
    tapTheBubble();
    tap(160 - 150 + 285, 240 - 160 + 320); // the close button
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getText(), lines("A bubble will show up again,,,"));
    tapDialog();
    EXPECT_FALSE(dialog->isVisible());

    // Answered: the answer for six seconds, then the dialog again.
    tapTheBubble();
    const int phrase = home->getQuesDialog()->getPhrase(0);
    const engine::MenuItemSprite* button = home->getQuesDialog()->getButton(0);
    const engine::Vec2 at = button->convertToWorldSpace(
        engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    tap(at.x, at.y);
    EXPECT_EQ(FileController::getWord(phrase), 1);
    advance(1.5);
    EXPECT_TRUE(home->isAnswerBalloonVisible());
    EXPECT_FALSE(dialog->isVisible());
    advance(GameLayer::kAnswerGlow);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getText(), lines("You did it!,,,"));
    EXPECT_EQ(settings->getTmpCurrExp(), kQuesPower);

    // The stroking exercise: page 20 waits behind it until the gauge is full.
    tapDialog();
    EXPECT_EQ(dialog->getText(), "page 18");
    tapDialog();
    tapDialog();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getText(), "page 20");
    EXPECT_TRUE(handShown());
    settings->setTmpCurrExp(0); // the answer's points aside, three strokes fill it
    // Back and forth across her face, 200 view pixels a move.
    touchDown(110, 380);
    EXPECT_FALSE(handShown()) << "away while she is touched";
    for (int move = 0; move < 10 && !dialog->isVisible(); ++move) {
        touchMove(move % 2 == 0 ? 210 : 110, 380);
    }
    EXPECT_EQ(settings->getLeftTouches(), 30 - 3);
    EXPECT_TRUE(dialog->isVisible()) << "the full gauge brings it back";
    EXPECT_TRUE(dialog->isStrokeDone());
    touchUp(110, 380);
    EXPECT_FALSE(handShown()) << "the exercise is over";

    // The last pages; the last moves the dialog up to the middle, over the menu button's pointer.
    for (int page = 21; page <= 25; ++page) {
        SCOPED_TRACE(page);
        tapDialog();
        EXPECT_EQ(dialog->getText(), "page " + std::to_string(page));
        EXPECT_EQ(pointerKind(), kPointerKinds[page - 1]);
    }
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(160, 240));
    EXPECT_FALSE(home->getBubbleTime()->isTimerRunning());
    tapDialog();
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("TutorialMainKey"));
    EXPECT_EQ(pointerKind(), -1);
    EXPECT_TRUE(home->getIdleBalloon()->isTimerRunning());
    EXPECT_TRUE(home->getFeel()->isTimerRunning());
    EXPECT_TRUE(home->getTouchTime()->isTimerRunning());
    EXPECT_TRUE(home->getBubbleTime()->isTimerRunning());
    const int wait = settings->getTmpBubbleTime();
    advance(2.5);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(settings->getTmpBubbleTime(), wait - 2) << "the bubble countdown runs";
}

} // namespace
