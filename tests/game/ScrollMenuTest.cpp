// Scroll menus and their icons: touches shared with what lies below, drags turned into
// cancels, the appearance and idle animations and their report to the RPG map.
#include "WidgetFixture.h"

#include "core/SceneServices.h"
#include "core/ScrollMenu.h"
#include "core/ScrollMenuItemSprite.h"
#include "core/ScrollMenuView.h"
#include "core/Util.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace engine::test;

namespace {

// The RPG map as the icons see it: it logs the codes reported and, on setAllMenuTouch, marks
// its menus as dragged.
class FakeMap : public engine::Layer, public RPGMapLayerServices {
public:
    // The macro supplies the static create() that SetUp calls, as for the engine's own node
    // classes.
    CREATE_FUNC(FakeMap);
    void animationDone(int code) override { codes.push_back(code); }
    void setAllMenuTouch() override {
        for (ScrollMenu* menu : menus) {
            menu->setMenuInMoving();
        }
    }
    // Reports are appended, so the vector shows both how many animations finished and which unique
    // number each one carried.
    std::vector<int> codes;
    // Raw pointers that own nothing: an entry is good only while its menu is alive. A menu missing
    // from this list gets no mark from setAllMenuTouch.
    std::vector<ScrollMenu*> menus;
};

// A bare node with a size but no picture. It is enough for the three images of an item, so these
// tests load no textures.
engine::Node* box(float w, float h) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(w, h));
    return node;
}

class ScrollMenuTest : public WidgetFixture {
protected:
    // The base set-up runs first because scene() is used right after it. The map goes in under
    // SceneTag::RPGMap, the tag by which the icons look it up.
    void SetUp() override {
        WidgetFixture::SetUp();
        map = FakeMap::create();
        scene()->addChild(map, 1, SceneTag::RPGMap);
    }

    // A 40 x 40 icon centred at a design point (in a menu at the origin).
    ScrollMenuItemSprite* icon(const std::string& name, const engine::Vec2& at) {
        // The name is captured by value because the callback runs on a later tap, when the
        // caller's string may be gone. Each activation adds one entry, so a double activation
        // would show up as well.
        ScrollMenuItemSprite* item = ScrollMenuItemSprite::create(
            box(40, 40), box(40, 40), box(40, 40), [this, name](engine::Ref*) { activated.push_back(name); });
        item->setPosition(at);
        return item;
    }
    // A new menu sits at (160, 240), as the creation test shows. Moving it to the origin makes an
    // item's position equal to its design point, so icon("a", {100, 100}) is hit by
    // tapDesign({100, 100}). The menu is also registered with the map so that drag marks reach it.
    ScrollMenu* menuOf(const std::vector<ScrollMenuItemSprite*>& items) {
        ScrollMenu* menu = ScrollMenu::createWithArray(items);
        menu->setPosition(engine::Vec2::ZERO);
        map->addChild(menu, 1);
        map->menus.push_back(menu);
        return menu;
    }

    FakeMap* map = nullptr;
    std::vector<std::string> activated;
};

TEST_F(ScrollMenuTest, CreationLaysOutLikeAMenuWithItemsInListOrder) {
    ScrollMenuItemSprite* a = icon("a", {50, 50});
    ScrollMenuItemSprite* b = icon("b", {150, 50});
    ScrollMenu* menu = ScrollMenu::createWithArray({a, b});
    ASSERT_NE(menu, nullptr);
    // The z-order is the index in the list, so a later item lies above an earlier one.
    EXPECT_EQ(a->getLocalZOrder(), 0);
    EXPECT_EQ(b->getLocalZOrder(), 1);
    EXPECT_EQ(menu->getContentSize(), engine::Size(320, 480));
    // The position is half the content size, 320 / 2 and 480 / 2.
    EXPECT_EQ(menu->getPosition(), engine::Vec2(160, 240));
    EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(menu->isCascadeColorEnabled());
    EXPECT_TRUE(menu->isCascadeOpacityEnabled());
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(menu->getState(), 0);
    EXPECT_EQ(menu->getUnique(), 0);
    // Non-zero values go in first so that initSetting has something to reset. Without them the
    // zeros below would only repeat the defaults checked above.
    menu->setState(3);
    menu->setUnique(4);
    menu->initSetting();
    EXPECT_EQ(menu->getState(), 0);
    EXPECT_EQ(menu->getUnique(), 0);
    EXPECT_EQ(a->getUnique(), 0);
    EXPECT_FLOAT_EQ(a->getChangeScale(), 0.0f);
    EXPECT_FALSE(a->isAnimating());
}

// The lower listener and the icon must both get the same tap. If the menu swallowed its touches,
// both counters would stay at 0 while the icon still activated.
TEST_F(ScrollMenuTest, TouchesReachWhatLiesBelowTheMenu) {
    int belowBegan = 0, belowEnded = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    below->setSwallowTouches(true);
    // Counts the touch and returns true in one expression. Returning true claims the touch;
    // without that the listener would get no onTouchEnded for it.
    below->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++belowBegan > 0; };
    below->onTouchEnded = [&](engine::Touch*, engine::Event*) { ++belowEnded; };
    layer_->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, layer_);
    menuOf({icon("a", {100, 100})});

    tapDesign({100, 100});
    EXPECT_EQ(activated, (std::vector<std::string>{"a"}));
    EXPECT_EQ(belowBegan, 1);
    EXPECT_EQ(belowEnded, 1);
}

TEST_F(ScrollMenuTest, ADragMarkTurnsTheEndIntoACancelForThatTouchOnly) {
    ScrollMenuItemSprite* a = icon("a", {100, 100});
    ScrollMenu* menu = menuOf({a});

    touchBegan(viewPoint({100, 100}));
    step();
    EXPECT_TRUE(a->isSelected());
    // The mark has to be set after the touch began, because a begin clears any older mark, as the
    // last part of this test shows.
    map->setAllMenuTouch();
    EXPECT_TRUE(menu->isMenuInMoving());
    // Away and back again: still a cancel.
    touchMoved(viewPoint({200, 300}));
    step();
    touchMoved(viewPoint({100, 100}));
    step();
    touchEnded(viewPoint({100, 100}));
    step();
    // The finger lifts right on the icon, which would normally activate it. The empty list shows
    // that the mark decides and the end position does not.
    EXPECT_TRUE(activated.empty());
    EXPECT_FALSE(a->isSelected());
    // The cancelled touch also takes its mark away, so the next touch starts fresh.
    EXPECT_FALSE(menu->isMenuInMoving());
    // The qualified call is needed because ScrollMenu has a getState of its own, an integer, which
    // hides the engine's touch state. WAITING means the menu can take a new touch.
    EXPECT_EQ(menu->engine::Menu::getState(), engine::Menu::State::WAITING);

    // A mark left over from before a touch is cleared when the next one begins.
    menu->setMenuInMoving();
    tapDesign({100, 100});
    EXPECT_EQ(activated, (std::vector<std::string>{"a"}));
}

// The activation count is carried through the whole test: 0 while the listener is off, 1 after it
// is added back, and still 1 after end(), which stops taps just as removeTouch does.
TEST_F(ScrollMenuTest, RemovedTouchTakesNoTapsUntilAddedAgain) {
    ScrollMenu* menu = menuOf({icon("a", {100, 100})});
    menu->removeTouch();
    tapDesign({100, 100});
    EXPECT_TRUE(activated.empty());
    menu->addTouch();
    menu->addTouch(); // a second call adds no second listener
    tapDesign({100, 100});
    EXPECT_EQ(activated.size(), 1u);
    menu->end();
    tapDesign({100, 100});
    EXPECT_EQ(activated.size(), 1u);
}

TEST_F(ScrollMenuTest, ViewStartsLikeTheMapNeedsIt) {
    // With a null container the view makes its own and places it at the origin with a zero anchor.
    ScrollMenuView* view = ScrollMenuView::create(engine::Size(320, 400), nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), engine::Size(320, 400));
    ASSERT_NE(view->getContainer(), nullptr);
    EXPECT_EQ(view->getContainer()->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(view->getContainer()->getAnchorPoint(), engine::Vec2::ZERO);
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::BOTH);
    EXPECT_TRUE(view->isBounceable());
    EXPECT_TRUE(view->isClippingToBounds());

    engine::Layer* container = engine::Layer::create();
    // The container is moved off the origin first so that the reset can be seen: the view adopts
    // this very object and puts it back at (0, 0).
    container->setPosition(30, 40);
    EXPECT_EQ(ScrollMenuView::create(engine::Size(100, 100), container)->getContainer(), container);
    EXPECT_EQ(container->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(ScrollMenuView::create()->getViewSize(), engine::Size(200, 200));
}

// The limit of five is inclusive and measured in a straight line: {3, 4} is sqrt(9 + 16) = 5 units
// away and still opens the icon, while {0, 6} does not. Once passed, the limit stays passed for
// that touch, even if the finger returns to where it began.
TEST_F(ScrollMenuTest, OnTheMapADragOfMoreThanFiveUnitsNeverOpensAnIcon) {
    struct Case {
        const char* name;
        std::vector<engine::Vec2> moves; // view units from where the touch began
        bool opens;
    };
    // In the last case no single step is longer than 2 units, yet {5, 1} lies sqrt(26), about 5.1,
    // from the start. The limit is therefore not applied step by step, and going back to {4, 0}
    // does not undo the drag.
    const Case cases[] = {
        {"4 across", {{4, 0}}, true},
        {"exactly 5", {{3, 4}}, true},
        {"6 down", {{0, 6}}, false},
        {"6 away and back", {{6, 0}, {0, 0}}, false},
        {"small steps past 5", {{2, 0}, {4, 0}, {5, 1}, {4, 0}}, false},
    };
    // The content is made twice as tall as the view, 960 against 480, so that a vertical drag has
    // somewhere to scroll.
    ScrollMenuView* view = ScrollMenuView::create(engine::Size(320, 480), nullptr);
    view->setContentSize(engine::Size(320, 960));
    map->addChild(view);
    ScrollMenu* menu = ScrollMenu::createWithArray({icon("a", {100, 100})});
    menu->setPosition(engine::Vec2::ZERO);
    view->addChild(menu, 1);
    // menuOf would attach the menu to the map itself, but this one must scroll with the view, so
    // it is registered by hand. Otherwise setAllMenuTouch would pass it by.
    map->menus.push_back(menu);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        activated.clear();
        // An earlier case may have scrolled the content. Without this reset the icon might no
        // longer lie under the touch point.
        view->setContentOffset(engine::Vec2::ZERO);
        // Only the start is converted from design to view coordinates. The moves are already in
        // view units and are added afterwards, so the five-unit limit is tested unscaled.
        const engine::Vec2 start = viewPoint({100, 100});
        touchBegan(start);
        step();
        for (const engine::Vec2& move : c.moves) {
            touchMoved(start + move);
            step();
        }
        // The touch ends where the last move left it, so lifting the finger adds no distance. Each
        // case needs at least one move, because back() on an empty vector is undefined.
        touchEnded(start + c.moves.back());
        step();
        EXPECT_EQ(activated.size(), c.opens ? 1u : 0u);
        // Holds for taps and drags alike: no mark is carried into the next case.
        EXPECT_FALSE(menu->isMenuInMoving());
        advance(1.0); // let the view settle
    }
}

class ScrollMenuItemTest : public ScrollMenuTest {
protected:
    void SetUp() override {
        ScrollMenuTest::SetUp();
        item = icon("a", {100, 100});
        // 7 differs from the default unique number 0, so a report sent with the default would be
        // noticed.
        item->setUnique(7);
        menuOf({item});
    }
    ScrollMenuItemSprite* item = nullptr;
};

// The appearance waits 1.0 second and then grows for 0.5. The checks fall at 0.95 (not begun),
// 1.25 (halfway) and 1.55 (done).
TEST_F(ScrollMenuItemTest, AppearanceGrowsToItsScaleAfterTheDelayAndReports) {
    item->setScale(0.0f);
    item->setChangeScale(0.8f);
    item->startAnimation(1.0f);
    EXPECT_TRUE(item->isAnimating());
    item->startWaitAnimation(0.0f, ScrollMenuItemSprite::Wiggle); // busy: ignored
    advance(0.95);
    EXPECT_FLOAT_EQ(item->getScale(), 0.0f);
    advance(0.3);
    // At 1.25 seconds the growth has run for 0.25 of its 0.5, so the scale is about 0.8 * 0.5 =
    // 0.4. The tolerance leaves room for whole frames.
    EXPECT_NEAR(item->getScale(), 0.8f * 0.25f / 0.5f, 0.03f);
    EXPECT_TRUE(map->codes.empty());
    advance(0.3);
    EXPECT_FLOAT_EQ(item->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(item->getRotation(), 0.0f); // the wiggle never ran
    EXPECT_FALSE(item->isAnimating());
    EXPECT_EQ(map->codes, (std::vector<int>{7}));
}

TEST_F(ScrollMenuItemTest, StoppedAnimationDropsItsReportAndTheNextIdleClearsTheStop) {
    item->setScale(0.0f);
    item->setChangeScale(1.0f);
    item->startAnimation(0.5f);
    advance(0.2);
    item->stopAnimation();
    EXPECT_TRUE(item->isStopped());
    EXPECT_FALSE(item->isAnimating());
    // Two seconds is well past the 0.5 delay and the 0.5 growth, so an animation that survived the
    // stop would have changed the scale and sent its code.
    advance(2.0);
    EXPECT_FLOAT_EQ(item->getScale(), 0.0f);
    EXPECT_TRUE(map->codes.empty());

    item->setScale(1.0f);
    item->startWaitAnimation(0.0f, ScrollMenuItemSprite::Pulse);
    // The stop mark is cleared by the start call itself, before any frame has run.
    EXPECT_FALSE(item->isStopped());
    advance(1.7);
    // A single 7, and it comes from the pulse: the stopped appearance sends nothing, not even
    // late.
    EXPECT_EQ(map->codes, (std::vector<int>{7}));
}

// The fifth is added, not multiplied: 0.7 rises to 0.9, where a factor of 1.2 would give 0.84. The
// 0.01 tolerance tells the two apart.
TEST_F(ScrollMenuItemTest, PulseGrowsByAFifthAndBackTwiceInOnePointSixSeconds) {
    item->setScale(0.7f);
    item->startWaitAnimation(0.5f, ScrollMenuItemSprite::Pulse);
    advance(0.5);
    EXPECT_FLOAT_EQ(item->getScale(), 0.7f);
    // Times since the end of the 0.5 second delay: up by 0.4, down by 0.8, then the same again.
    // The loop advances by the difference between marks because advance() takes a duration.
    const double marks[] = {0.4, 0.8, 1.2, 1.6};
    const float expected[] = {0.9f, 0.7f, 0.9f, 0.7f};
    double at = 0.0;
    for (int i = 0; i < 4; ++i) {
        advance(marks[i] - at);
        at = marks[i];
        EXPECT_NEAR(item->getScale(), expected[i], 0.01f) << marks[i];
        // The report must be absent at the first three marks and present at the fourth, so it is
        // sent once for the whole pulse and not for each beat.
        EXPECT_EQ(map->codes.empty(), i < 3) << marks[i];
    }
    advance(0.05);
    EXPECT_FLOAT_EQ(item->getScale(), 0.7f);
    EXPECT_FALSE(item->isAnimating());
    EXPECT_EQ(map->codes, (std::vector<int>{7}));
}

// The wiggle is at 30 degrees after 0.2 seconds, at -30 after 0.6 and at rest by 0.85. The shake
// moves the icon sideways by up to 3 units and leaves its height alone.
TEST_F(ScrollMenuItemTest, WiggleAndShakeReturnToRest) {
    item->startWaitAnimation(0.0f, ScrollMenuItemSprite::Wiggle);
    advance(0.2);
    EXPECT_NEAR(item->getRotation(), 30.0f, 1.0f);
    advance(0.4);
    EXPECT_NEAR(item->getRotation(), -30.0f, 1.0f);
    advance(0.25);
    EXPECT_NEAR(item->getRotation(), 0.0f, 1e-4f);
    EXPECT_EQ(map->codes.size(), 1u);

    item->startWaitAnimation(0.0f, ScrollMenuItemSprite::ShakeType);
    bool moved = false;
    for (int frame = 0; frame < 40; ++frame) {
        step();
        EXPECT_LE(std::abs(item->getPositionX() - 100.0f), 3.0f);
        EXPECT_EQ(item->getPositionY(), 100.0f);
        // The result is kept over all frames, because a single random offset might happen to be
        // zero.
        moved = moved || item->getPositionX() != 100.0f;
    }
    EXPECT_TRUE(moved);
    advance(0.2);
    // The comparison is exact: a small leftover offset would add up over repeated idle animations.
    EXPECT_EQ(item->getPosition(), engine::Vec2(100, 100));
    EXPECT_EQ(map->codes.size(), 2u);
}

TEST_F(ScrollMenuItemTest, OtherTypesDrawOneOfTheThreeKinds) {
    // The fixed seed makes the sequence of kinds the same on each run, so the three counts at the
    // end cannot fail by chance.
    srand48(2024);
    int seen[3] = {0, 0, 0};
    for (int round = 0; round < 30; ++round) {
        ScrollMenuItemSprite* other = icon("b", {200, 200});
        layer_->addChild(other);
        // Alternates between 7 and -1 to cover type numbers on both sides of the named kinds.
        other->startWaitAnimation(0.0f, round % 2 ? 7 : -1);
        // At 0.2 seconds each kind can be recognised by the one property it changes: scale,
        // rotation or position. The sum below must be 1, so kinds are never combined.
        advance(0.2);
        const bool pulse = other->getScale() != 1.0f;
        const bool wiggle = other->getRotation() != 0.0f;
        const bool shake = other->getPosition() != engine::Vec2(200, 200);
        EXPECT_EQ(int(pulse) + int(wiggle) + int(shake), 1) << round;
        seen[pulse ? 0 : wiggle ? 1 : 2]++;
        other->removeFromParent();
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

TEST_F(ScrollMenuItemTest, NoMapNoReport) {
    // An icon used away from the map: the lookup of the map's tag finds a plain layer.
    map->removeFromParent();
    engine::Layer* plain = engine::Layer::create();
    scene()->addChild(plain, 1, SceneTag::RPGMap);
    ScrollMenuItemSprite* lone = icon("b", {10, 10});
    plain->addChild(lone);
    lone->startWaitAnimation(0.0f, ScrollMenuItemSprite::Wiggle);
    advance(1.0);
    // The animation must still run to its end and clear its busy state, even though nobody takes
    // the report.
    EXPECT_FALSE(lone->isAnimating());
}

} // namespace
