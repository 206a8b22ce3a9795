/*
 * Drives the two RPG dialogs by taps and direct calls and checks what their parent scene hears,
 * when it hears it, and how the dialog looks afterwards. dialogIn() builds a running scene with a
 * fake owner, points `calls` at that owner's log and puts a touch counter below the dialog. The
 * tap points hold only for a dialog at full scale, so tests wait out the zoom after a show before
 * they tap, and call the handlers directly when they need an answer during the zoom.
 */
#include "RPGWidgetFixture.h"

#include "core/GameSettings.h"
#include "core/ModalDialog.h"
#include "core/NumberLabel.h"
#include "core/SceneServices.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "core/ErrorShake.h"
#include "rpg/RPGDialog.h"
#include "rpg/RPGShopDialog.h"

namespace rpgwidget {
namespace {

// Slightly longer than the zoom, so that it has ended whatever the length of the last frame.
constexpr double kZoom = ModalDialog::kZoomTime + 0.05;
constexpr const char* kSelect = "se_select.mp3";
constexpr const char* kError = "se_error.mp3";

// Where the buttons of the shown dialogs are, on screen.
const engine::Vec2 kYes(97, 180);     // the yes/no pair at (0, -60), 96 x 40 each, 30 apart
// The shown dialog is centred at (160, 240), so the pair's middle is at (160, 180). The centres
// lie (96 + 30) / 2 = 63 to either side: 97 and 223.
const engine::Vec2 kNo(223, 180);
const engine::Vec2 kClose(295, 345);  // at (135, 105)
const engine::Vec2 kShopOK(100, 150); // the menu of scale 0.5 at (-80, -210) puts them at (0, -90)
// Both are at 240 - 90 = 150, and 60 to either side of the middle at 160.
const engine::Vec2 kShopCancel(220, 150);

enum class Parent { Map, Shop, Battle };

// A node below the dialogs that counts the touches reaching it.
class Ground : public engine::Node {
public:
    CREATE_FUNC(Ground);
    bool init() override {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touches;
            return true;
        };
        // With scene graph priority the nodes in front are asked first, so this node at z -1
        // counts only the touches that the dialog above lets through.
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        return Node::init();
    }
    int touches = 0;
};

class RPGDialogTest : public RPGWidgetFixture {
protected:
    // A scene of the parent's kind holding a new dialog of `Dialog` (at z 9, parked at scale 0 as
    // the owners keep it), and the parent's call log.
    template <class Dialog> Dialog* dialogIn(Parent parent) {
        // The fakes are separate classes, each with its own log, so the switch keeps the log's
        // address before only the common Layer is left.
        engine::Layer* layer = nullptr;
        switch (parent) {
        case Parent::Map: {
            FakeMap* map = runOwner<FakeMap>(SceneTag::RPGMap);
            calls = &map->calls;
            layer = map;
            break;
        }
        case Parent::Shop: {
            FakeShop* shop = runOwner<FakeShop>(SceneTag::RPGShop);
            calls = &shop->calls;
            layer = shop;
            break;
        }
        case Parent::Battle: {
            FakeBattle* battle = runOwner<FakeBattle>(SceneTag::Battle);
            calls = &battle->calls;
            layer = battle;
            break;
        }
        }
        ground = Ground::create();
        layer->addChild(ground, -1);
        Dialog* dialog = Dialog::create();
        dialog->setScale(0.0f);
        layer->addChild(dialog, 9);
        // Drops sounds made while the scene was built, so effects() lists only what the test
        // causes.
        audio()->clearCalls();
        return dialog;
    }

    // Both point into the scene that dialogIn() built last; the next call aims them at the new
    // one.
    Calls* calls = nullptr;
    Ground* ground = nullptr;
};

// The parent's kind and the type together choose the answer: yes of type 1 is confirmScene(true)
// on the map but homeOKTapped in the shop. Only the map's type 0 passes on the unique number and
// stage level, here as changeScene(3, 7). Yes leaves the dialog open in each case, while no and
// close shut it even when the parent hears nothing.
TEST_F(RPGDialogTest, EachParentHearsItsAnswerByType) {
    enum Button { Yes, No, Close };
    const struct {
        Parent parent;
        int type;
        Button button;
        Calls heard;
        bool closes;
    } cases[] = {
        {Parent::Map, 0, Yes, {"changeScene(3, 7)"}, false},
        {Parent::Map, 1, Yes, {"confirmScene(true)"}, false},
        {Parent::Map, 2, Yes, {"returnYesTapped"}, false},
        {Parent::Map, 1, No, {"confirmScene(false)"}, true},
        {Parent::Map, 0, No, {}, true},
        {Parent::Map, 1, Close, {}, true}, // the shop dialog's close only closes
        {Parent::Shop, 0, Yes, {"okTapped"}, false},
        {Parent::Shop, 1, Yes, {"homeOKTapped"}, false},
        {Parent::Shop, 1, No, {"closeTapped"}, true},
        {Parent::Shop, 1, Close, {"closeTapped"}, true},
        {Parent::Battle, 0, Yes, {"escapeOKTapped"}, false},
        {Parent::Battle, 0, No, {}, true},
        {Parent::Battle, 0, Close, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("parent " + std::to_string(static_cast<int>(c.parent)) + ", type " + std::to_string(c.type) +
                     ", button " + std::to_string(c.button));
        RPGDialog* dialog = dialogIn<RPGDialog>(c.parent);
        dialog->setType(c.type);
        dialog->setUnique(3);
        dialog->setStageLevel(7);
        dialog->showDialog();
        advance(kZoom);
        const engine::Vec2 at = c.button == Yes ? kYes : c.button == No ? kNo : kClose;
        tap(at.x, at.y);
        // Checked before the second wait, because the answer must arrive with the tap and not
        // after the zoom-out.
        EXPECT_EQ(*calls, c.heard);
        advance(kZoom);
        EXPECT_EQ(dialog->getScale(), c.closes ? 0.0f : 1.0f);
        EXPECT_EQ(dialog->hasTouch(), !c.closes);
    }
}

TEST_F(RPGDialogTest, YesWaitsForTheZoomWhileNoAndCloseReachTheParentAtOnce) {
    RPGDialog* dialog = dialogIn<RPGDialog>(Parent::Map);
    dialog->setType(1); // the map's shop dialog
    dialog->showDialog();
    advance(0.1);
    ASSERT_TRUE(dialog->isAnimating());
    // Called directly, since during the zoom the buttons are not yet at the tap points.
    dialog->okTapped(nullptr);
    EXPECT_TRUE(calls->empty()) << "yes during the scale-in does nothing";
    dialog->cancelTapped(nullptr);
    EXPECT_EQ(*calls, (Calls{"confirmScene(false)"})) << "no leads on at once";
    advance(kZoom);
    EXPECT_EQ(dialog->getScale(), 1.0f) << "the close that followed was ignored during the zoom";

    RPGDialog* inn = dialogIn<RPGDialog>(Parent::Shop);
    inn->setType(1);
    inn->showDialog();
    advance(0.1);
    inn->okTapped(nullptr);
    // The yes before it was dropped, so closeTapped is the only entry. The parent hears the close
    // although the dialog itself ignores it and zooms on to full scale.
    inn->closeTapped(nullptr);
    EXPECT_EQ(*calls, (Calls{"closeTapped"}));
    advance(kZoom);
    EXPECT_EQ(inn->getScale(), 1.0f);
}

TEST_F(RPGDialogTest, ItZoomsInAndOutInAFifthOfASecondAndParksOutOfReach) {
    RPGDialog* dialog = dialogIn<RPGDialog>(Parent::Battle);
    dialog->showDialog();
    EXPECT_EQ(effects(), (std::vector<std::string>{kSelect}));
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(160, 240));
    EXPECT_TRUE(dialog->hasTouch());
    // Stops 0.05 s before the end, so the second show falls inside the zoom. The 0.1 s after it
    // runs past the first zoom's end, while a restarted zoom would still be under way.
    advance(ModalDialog::kZoomTime - 0.05);
    EXPECT_LT(dialog->getScale(), 1.0f);
    dialog->showDialog();
    advance(0.1);
    EXPECT_EQ(dialog->getScale(), 1.0f);
    EXPECT_FALSE(dialog->isAnimating());
    EXPECT_EQ(effects().size(), 1u) << "a show during the zoom is ignored";

    // Both points are away from the buttons, so it is the dialog as a whole that has to hold the
    // touches back.
    tap(20, 20);
    tap(160, 400);
    EXPECT_EQ(ground->touches, 0) << "nothing below the dialog takes a touch";

    dialog->closeDialog();
    EXPECT_EQ(effects().size(), 2u);
    advance(kZoom);
    EXPECT_EQ(dialog->getScale(), 0.0f);
    // The parked position is still within the screen, so the scale of 0 is what takes the buttons
    // out of reach. Both taps below fall through to the ground node.
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(0, 240)) << "x = -(width x scale) of a node without a size";
    EXPECT_FALSE(dialog->hasTouch());
    tap(kYes.x, kYes.y);
    tap(kClose.x, kClose.y);
    EXPECT_TRUE(calls->empty()) << "the parked dialog's buttons have no area";
    EXPECT_EQ(ground->touches, 2);

    dialog->showDialog();
    // Called in mid-zoom: end() stops the action and releases the touches at once, with no frame
    // in between.
    dialog->end();
    EXPECT_FALSE(dialog->isAnimating());
    EXPECT_FALSE(dialog->hasTouch());
    EXPECT_EQ(dialog->getNumberOfRunningActions(), 0u);
}

TEST_F(RPGDialogTest, TheTextShowsALinePerCommaAndShakesRedBackToItsColour) {
    RPGDialog* dialog = dialogIn<RPGDialog>(Parent::Shop);
    // Commas separate lines and are not shown themselves, so two of them make three lines.
    dialog->setLabelString("Rest here,for 30 coins?,Yes or no");
    engine::Label* text = dialog->getTextLabel();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Rest here\nfor 30 coins?\nYes or no");
    EXPECT_EQ(text->getStringNumLines(), 3);
    dialog->getTitleLabel()->setString("Inn");

    // Set from outside before the shake, which has to restore this colour and not a default one.
    text->setColor(engine::Color3B::GREEN); // the inn's price line
    const engine::Vec2 home = text->getPosition();
    dialog->shakeExpLabel();
    EXPECT_TRUE(dialog->isShaking());
    EXPECT_EQ(text->getColor(), engine::Color3B::RED);
    advance(0.2);
    dialog->shakeExpLabel();
    // Together with the 0.2 s already run this ends 0.05 s after the first shake. A second shake
    // that restarted the time would still be running.
    advance(ErrorShake::kTime - 0.2 + 0.05);
    EXPECT_FALSE(dialog->isShaking());
    EXPECT_EQ(text->getColor(), engine::Color3B::GREEN);
    EXPECT_EQ(text->getPosition(), home);
    EXPECT_EQ(effects(), (std::vector<std::string>{kError})) << "a second shake during the first is ignored";
}

// The OK button sends okTapped to a shop but itemOKTapped to a battle and leaves the dialog open.
// Cancel tells the parent nothing, so the log still has one entry after it.
TEST_F(RPGDialogTest, TheConfirmDialogsOKGoesToTheShopOrTheBattleAndCancelCloses) {
    for (Parent parent : {Parent::Shop, Parent::Battle}) {
        RPGShopDialog* dialog = dialogIn<RPGShopDialog>(parent);
        dialog->showDialog();
        dialog->okTapped(nullptr);
        EXPECT_TRUE(calls->empty()) << "OK during the zoom is ignored";
        advance(kZoom);
        tap(kShopOK.x, kShopOK.y);
        EXPECT_EQ(*calls, (Calls{parent == Parent::Shop ? "okTapped" : "itemOKTapped"}));
        EXPECT_EQ(dialog->getScale(), 1.0f) << "OK does not close";
        tap(kShopCancel.x, kShopCancel.y);
        advance(kZoom);
        EXPECT_EQ(calls->size(), 1u);
        EXPECT_EQ(dialog->getScale(), 0.0f);
        EXPECT_FALSE(dialog->hasTouch());
    }
}

// The digits a number label shows, read from its glyph sprites (laid out right to left).
std::string shown(const NumberLabel* label) {
    std::string text;
    // Walking the children backwards gives reading order: "1,200" is stored as 0, 0, 2, comma, 1.
    // The tag of a digit's glyph is the digit itself, and the comma has a code of its own.
    for (auto it = label->getChildren().rbegin(); it != label->getChildren().rend(); ++it) {
        const int code = (*it)->getTag();
        text += code == NumberLabel::codeOf(',') ? ',' : static_cast<char>('0' + code);
    }
    return text;
}

bool allTinted(const NumberLabel* label, const engine::Color3B& colour) {
    for (const engine::Node* glyph : label->getChildren()) {
        if (glyph->getColor() != colour) {
            return false;
        }
    }
    // A label without glyphs counts as not tinted, so a check cannot pass on a number that is not
    // shown.
    return !label->getChildren().empty();
}

TEST_F(RPGDialogTest, TheBattleShowsTheCountInGreenAfterACaptionOfItsLanguage) {
    const struct {
        int language;
        const char* caption;
    } cases[] = {{0, "個数:"}, {1, "Num:"}, {2, "Num:"}};
    for (const auto& c : cases) {
        GameSettings::sharedSettings()->setLanguageNumber(c.language);
        RPGShopDialog* dialog = dialogIn<RPGShopDialog>(Parent::Battle);
        // The caption stays hidden until setUsetItemString() fills it in.
        EXPECT_FALSE(dialog->getCountCaption()->isVisible());
        dialog->setUsetItemString("Herb", "Heals 30 HP", 12);
        EXPECT_EQ(dialog->getCountCaption()->getString(), c.caption);
        EXPECT_TRUE(dialog->getCountCaption()->isVisible());
        EXPECT_EQ(dialog->getNameLabel()->getString(), "Herb");
        EXPECT_EQ(dialog->getExpLabel()->getString(), "Heals 30 HP");
        EXPECT_EQ(shown(dialog->getPriceLabel()), "12");
        EXPECT_TRUE(allTinted(dialog->getPriceLabel(), engine::Color3B::GREEN));
    }
}

// The colour to return to depends on how the label was filled: white for a shop price, green for a
// battle count. A price also gets a comma between thousands, so 1200 reads "1,200".
TEST_F(RPGDialogTest, ThePriceShakesRedAndTakesBackTheColourItHad) {
    const struct {
        bool battle;
        engine::Color3B colour;
    } cases[] = {{false, engine::Color3B::WHITE}, {true, engine::Color3B::GREEN}};
    for (const auto& c : cases) {
        RPGShopDialog* dialog = dialogIn<RPGShopDialog>(c.battle ? Parent::Battle : Parent::Shop);
        if (c.battle) {
            dialog->setUsetItemString("Herb", "Heals", 3);
        } else {
            dialog->setItemString("Herb", 1200, "Heals");
            EXPECT_EQ(shown(dialog->getPriceLabel()), "1,200");
        }
        dialog->shakePriceLabel();
        EXPECT_TRUE(allTinted(dialog->getPriceLabel(), engine::Color3B::RED));
        // The digits are already red here. If this call were not ignored, red could be taken for
        // the colour to restore, and the error sound would play twice.
        dialog->shakePriceLabel();
        advance(ErrorShake::kTime + 0.05);
        EXPECT_FALSE(dialog->isShaking());
        EXPECT_TRUE(allTinted(dialog->getPriceLabel(), c.colour));
        EXPECT_EQ(effects(), (std::vector<std::string>{kError}));
    }
}

TEST_F(RPGDialogTest, TheBattleClosesTheConfirmDialogAtOnce) {
    RPGShopDialog* dialog = dialogIn<RPGShopDialog>(Parent::Battle);
    dialog->showDialog();
    advance(0.1);
    // initDialog() parks the dialog without a zoom-out, even during the scale-in: scale, position
    // and touches are settled before another frame runs.
    dialog->initDialog();
    EXPECT_FALSE(dialog->isAnimating());
    EXPECT_FALSE(dialog->hasTouch());
    EXPECT_EQ(dialog->getScale(), 0.0f);
    EXPECT_EQ(dialog->getPositionX(), 0.0f);
    // A scale-in left running would have brought the dialog back to full size by now.
    advance(kZoom);
    EXPECT_EQ(dialog->getScale(), 0.0f) << "the zoom was stopped";
    dialog->showDialog();
    EXPECT_TRUE(dialog->isAnimating()) << "and it shows again";
}

} // namespace
} // namespace rpgwidget
