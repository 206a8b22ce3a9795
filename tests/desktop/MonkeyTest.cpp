/*
 * Drives the seeded event source in two ways. Some tests lay out a small scene and compare the
 * rectangles Monkey::buttons() finds in it with boxes worked out by hand. The others run a
 * simulated clock through play() and check the events and gesture texts that come out. The scene
 * must be running before buttons are sought in it, and the engine it lives in belongs to the
 * fixture, set up before a test's body and released after it.
 */
#include "Monkey.h"

#include "core/ModalDialog.h"
#include "EngineHarness.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using desktop::Monkey;
using desktop::ScriptEvent;
using Type = ScriptEvent::Type;

constexpr double kFrame = 1.0 / 60.0;

// Anchored in the middle, so x and y are the item's centre: item(60, 40, 80, 40) covers (20, 20)
// to (100, 60). The expected boxes in the tests follow from this.
engine::MenuItem* item(float x, float y, float w, float h) {
    engine::MenuItem* i = engine::MenuItem::create();
    i->setContentSize(engine::Size(w, h));
    i->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    i->setPosition(x, y);
    return i;
}

// A menu at the origin holding `items`.
engine::Menu* menu(std::vector<engine::MenuItem*> items) {
    engine::Menu* m = engine::Menu::createWithArray(items);
    m->setPosition(0.0f, 0.0f);
    return m;
}

struct Played {
    std::vector<ScriptEvent> events;
    std::vector<std::string> gestures;
};

// Time is counted up frame by frame and nothing waits, so 120 seconds are about 7200 calls of
// due(). One Monkey serves the whole run, and the same gestures vector goes into each call to
// gather its texts.
Played play(uint32_t seed, double seconds) {
    Monkey monkey(seed);
    Played out;
    for (double now = 0.0; now < seconds; now += kFrame) {
        for (const ScriptEvent& e : monkey.due(now, &out.gestures)) {
            out.events.push_back(e);
        }
    }
    return out;
}

class MonkeyTest : public ::testing::Test {
protected:
    engine::test::EngineScope scope;
};

// Left out of the result are a disabled item, a hidden one, the item of a disabled menu, and one
// whose menu is visible but hangs under an invisible node.
TEST_F(MonkeyTest, ButtonsAreTheVisibleEnabledItemsOfRunningMenus) {
    engine::Layer* layer = engine::Layer::create();
    engine::MenuItem* disabled = item(100, 100, 10, 10);
    disabled->setEnabled(false);
    engine::MenuItem* hidden = item(100, 100, 10, 10);
    hidden->setVisible(false);
    engine::MenuItem* scaled = item(200, 300, 40, 20);
    scaled->setScale(2.0f);
    layer->addChild(menu({item(60, 40, 80, 40), disabled, hidden, scaled, item(310, 470, 40, 40)}));
    engine::Menu* off = menu({item(160, 240, 50, 50)});
    off->setEnabled(false);
    layer->addChild(off);
    engine::Node* folded = engine::Node::create();
    folded->setVisible(false);
    folded->addChild(menu({item(160, 240, 50, 50)}));
    layer->addChild(folded);
    engine::Scene* scene = engine::test::runScene(layer);

    const std::vector<engine::Rect> boxes = Monkey::buttons(scene);
    // The scaled item doubles to 80 x 40 round (200, 300), so its corner is (160, 280). The last
    // would run from (290, 450) to (330, 490) and is cut at 320 x 480, which leaves 30 x 30.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], engine::Rect(20, 20, 80, 40));
    EXPECT_EQ(boxes[1], engine::Rect(160, 280, 80, 40)) << "in world space";
    EXPECT_EQ(boxes[2], engine::Rect(290, 450, 30, 30)) << "within the screen";
    EXPECT_TRUE(Monkey::buttons(nullptr).empty());
}

TEST_F(MonkeyTest, ADialogThatSwallowsTouchesHidesTheButtonsBehindItButNotItsOwn) {
    engine::Layer* layer = engine::Layer::create();
    layer->addChild(menu({item(160, 240, 40, 40), item(160, 40, 40, 40)}));
    // The dialog covers (60, 140) to (260, 340): the button round (160, 240) is under it, the one
    // round (160, 40) is not. Its own button is centred at (100, 20) inside it, (160, 160) in the
    // world, so its corner is (130, 145).
    engine::Node* dialog = engine::Node::create();
    dialog->setContentSize(engine::Size(200, 200));
    dialog->setPosition(60, 140);
    dialog->addChild(menu({item(100, 20, 60, 30)}));
    layer->addChild(dialog, 5);
    engine::EventListenerTouchOneByOne* swallow = engine::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, dialog);
    engine::Scene* scene = engine::test::runScene(layer);

    EXPECT_EQ(Monkey::buttons(scene), (std::vector<engine::Rect>{engine::Rect(140, 20, 40, 40), engine::Rect(130, 145, 60, 30)}))
        << "the one outside the dialog, and the dialog's own";
    // The flag counts at the time of the call: with the same listener no longer swallowing, all
    // three buttons are found.
    swallow->setSwallowTouches(false);
    EXPECT_EQ(Monkey::buttons(scene).size(), 3u);
}

// A dialog of the scene kit, blank.
class SmallDialog : public ModalDialog {
public:
    static SmallDialog* create() {
        auto* dialog = new SmallDialog();
        dialog->initWithTexture(nullptr, engine::Rect(0, 0, 100, 60), false);
        dialog->autorelease();
        return dialog;
    }
};

TEST_F(MonkeyTest, AModalDialogThatIsUpHidesEveryButtonBehindIt) {
    engine::Layer* layer = engine::Layer::create();
    layer->addChild(menu({item(160, 40, 40, 40)}));
    SmallDialog* dialog = SmallDialog::create();
    dialog->addChild(menu({item(50, 30, 40, 20)}));
    layer->addChild(dialog, 5);
    engine::Scene* scene = engine::test::runScene(layer);
    dialog->park();
    EXPECT_EQ(Monkey::buttons(scene).size(), 1u) << "a parked dialog's buttons are off screen";

    // Centred, the 100 x 60 dialog spans (110, 210) to (210, 270), clear of the button round (160,
    // 40). That button goes all the same: for a modal dialog overlap does not matter.
    dialog->placeAtCentre();
    EXPECT_EQ(Monkey::buttons(scene), (std::vector<engine::Rect>{engine::Rect(140, 230, 40, 20)}))
        << "only the dialog's own, far as the other is from it";
}

TEST_F(MonkeyTest, ASeedPlaysTheSameGesturesAgainAndEachGestureIsWhole) {
    const Played first = play(5, 120.0);
    const Played again = play(5, 120.0);
    ASSERT_EQ(first.gestures, again.gestures);
    ASSERT_EQ(first.events.size(), again.events.size());
    EXPECT_NE(play(6, 120.0).gestures, first.gestures);
    EXPECT_GT(first.gestures.size(), 40u);

    // A finger enters on TouchBegan and leaves on TouchEnded, where erase() returns 0 if it was
    // not down. A touch still open when the 120 seconds run out is accepted, as the clock can stop
    // in mid-gesture.
    std::map<int, int> open; // finger -> touches seen
    bool away = false;
    double last = 0.0;
    std::map<Type, int> kinds;
    for (const ScriptEvent& e : first.events) {
        EXPECT_GE(e.time, last);
        last = e.time;
        ++kinds[e.type];
        switch (e.type) {
        case Type::TouchBegan:
            EXPECT_TRUE(open.empty()) << "one finger at a time";
            ++open[e.finger];
            break;
        case Type::TouchMoved:
            EXPECT_EQ(open.count(e.finger), 1u);
            break;
        case Type::TouchEnded:
            EXPECT_EQ(open.erase(e.finger), 1u);
            break;
        case Type::Background:
            EXPECT_FALSE(away);
            away = true;
            break;
        case Type::Foreground:
            EXPECT_TRUE(away);
            away = false;
            break;
        default:
            break;
        }
        if (e.type == Type::TouchBegan || e.type == Type::TouchMoved || e.type == Type::TouchEnded) {
            EXPECT_TRUE(engine::Rect(0, 0, 320, 480).containsPoint(e.point)) << e.point.x << "," << e.point.y;
        }
    }
    // operator[] yields 0 for a kind that did not occur, so a missing kind fails the check by its
    // number.
    for (Type type : {Type::TouchBegan, Type::TouchMoved, Type::Background, Type::Clock}) {
        EXPECT_GT(kinds[type], 0) << static_cast<int>(type);
    }
}

TEST_F(MonkeyTest, MostTapsLandOnAButtonWhenTheSceneShowsOne) {
    engine::Layer* layer = engine::Layer::create();
    layer->addChild(menu({item(160, 100, 60, 30)}));
    engine::test::runScene(layer);
    // play() is handed no scene, so the monkey has to find the running one by itself.
    const Played played = play(11, 600.0);
    int taps = 0;
    int onButton = 0;
    for (const std::string& g : played.gestures) {
        if (g.find(" tap ") != std::string::npos) {
            ++taps;
            onButton += g.find(" button") != std::string::npos;
        }
    }
    // The bounds are whole numbers: of 100 taps, 46 to 74 must name a button. Asking for more than
    // 80 taps keeps the share from swinging too far by chance.
    ASSERT_GT(taps, 80);
    EXPECT_GT(onButton, taps * 45 / 100);
    EXPECT_LT(onButton, taps * 75 / 100) << "and some anywhere";
}

} // namespace
