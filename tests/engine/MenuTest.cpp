// Menus: which touches they take, the pressed look, activation, toggles and alignment.
#include "EngineHarness.h"

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Node.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::test;

namespace {

// The items only size themselves from these nodes and switch their visibility, so a bare node with
// a content size serves as an image.
Node* box(float w, float h) {
    Node* node = Node::create();
    node->setContentSize(Size(w, h));
    return node;
}

// Members are destroyed in reverse order of declaration, so scope_ goes before the two logs.
// Callbacks made by button() hold this fixture and write to those logs, hence the vectors stay
// above scope_.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        layer_ = Layer::create();
        runScene(layer_);
    }

    // A 40 x 40 button centred at a design point, logging its name when activated.
    MenuItemSprite* button(const std::string& name, const Vec2& at) {
        // Each state gets a node of its own because the item shows one of its images and hides the
        // others. The item's anchor is its middle, so a button at (100, 100) covers 80 to 120 on
        // both axes; the touch points in the tests rely on that.
        MenuItemSprite* item =
            MenuItemSprite::create(box(40, 40), box(40, 40), box(40, 40), [this, name](Ref* sender) {
                activated.push_back(name);
                senders.push_back(sender);
            });
        item->setPosition(at);
        return item;
    }

    // A menu at the origin (items placed in design units).
    Menu* menuAt(Node* parent, int z, std::vector<MenuItem*> items) {
        // A new menu sits at the window's centre, (160, 240). Moving it to zero makes an item's
        // position equal to its design point, provided the parent is at the origin too.
        Menu* menu = Menu::createWithArray(items);
        menu->setPosition(Vec2::ZERO);
        parent->addChild(menu, z);
        return menu;
    }

    // Names in order of activation, and next to it the sender each callback was given.
    std::vector<std::string> activated;
    std::vector<Ref*> senders;
    EngineScope scope_;
    Layer* layer_ = nullptr;
};

// One touch is dragged from a to b. Button a covers x 80 to 120 and b covers 180 to 220, both over
// y 80 to 120, so x 150 lies on neither and (210, 90) lies on b.
TEST_F(MenuTest, PressSelectsMoveReselectsEndActivates) {
    MenuItemSprite* a = button("a", Vec2(100, 100));
    MenuItemSprite* b = button("b", Vec2(200, 100));
    Menu* menu = menuAt(layer_, 1, {a, b});
    touchBegan(viewPoint(Vec2(100, 100)));
    // The look and state are read only after a frame has run, so every touch call whose effect is
    // checked is followed by step().
    step();
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    EXPECT_EQ(menu->getState(), Menu::State::TRACKING_TOUCH);

    touchMoved(viewPoint(Vec2(150, 100))); // between the two
    step();
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    touchMoved(viewPoint(Vec2(210, 90)));
    step();
    EXPECT_TRUE(b->isSelected());
    touchEnded(viewPoint(Vec2(210, 90)));
    step();
    // The item under the last point is activated, not the one that was pressed first.
    EXPECT_EQ(activated, (std::vector<std::string>{"b"}));
    // The sender is the item itself, not the menu that handled the touch.
    EXPECT_EQ(senders, (std::vector<Ref*>{b}));
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);

    // Ending outside every item, or cancelling, activates nothing.
    touchBegan(viewPoint(Vec2(100, 100)));
    // (300, 400) is outside both buttons. The whole release and cancel sequence is sent before a
    // single step(), so the checks below cover both ways of ending a touch.
    touchEnded(viewPoint(Vec2(300, 400)));
    touchBegan(viewPoint(Vec2(100, 100)));
    touchCancelled(viewPoint(Vec2(100, 100)));
    step();
    // The one entry is still b's from the first touch; neither later touch added another.
    EXPECT_EQ(activated.size(), 1u);
    EXPECT_FALSE(a->isSelected());
}

// Each case spoils one thing about a working menu, then taps the item's centre and looks at two
// results: whether the item was activated and whether the touch reached the layer behind. The last
// case spoils nothing and shows that the same setup does take the touch.
TEST_F(MenuTest, WhatTakesNoTouch) {
    struct Case {
        const char* name;
        // Receives the menu, its item and the menu's parent, so that a case can act at any of
        // these three levels. Null marks the control case.
        std::function<void(Menu*, MenuItemSprite*, Node*)> spoil;
    };
    const Case cases[] = {
        {"hidden menu", [](Menu* m, MenuItemSprite*, Node*) { m->setVisible(false); }},
        {"hidden ancestor", [](Menu*, MenuItemSprite*, Node* holder) { holder->setVisible(false); }},
        {"disabled menu", [](Menu* m, MenuItemSprite*, Node*) { m->setEnabled(false); }},
        {"disabled item", [](Menu*, MenuItemSprite* i, Node*) { i->setEnabled(false); }},
        {"hidden item", [](Menu*, MenuItemSprite* i, Node*) { i->setVisible(false); }},
        {"item of zero scale", [](Menu*, MenuItemSprite* i, Node*) { i->setScale(0.0f); }},
        {"item of zero height", [](Menu*, MenuItemSprite* i, Node*) { i->setScaleY(0.0f); }},
        {"ancestor of zero scale", [](Menu*, MenuItemSprite*, Node* holder) { holder->setScale(0.0f); }},
        {"nothing spoilt", nullptr},
    };
    for (const Case& c : cases) {
        // The log belongs to the fixture and would otherwise carry the entry of one case into the
        // next.
        activated.clear();
        Node* holder = Node::create();
        layer_->addChild(holder);
        MenuItemSprite* item = button("item", Vec2(100, 100));
        Menu* menu = menuAt(holder, 0, {item});
        // Set by the layer's listener, which sees the touch only if the menu lets it pass.
        bool below = false;
        auto* listener = EventListenerTouchOneByOne::create();
        // The assignment is also the return value, so the listener both notes the touch and claims
        // it.
        listener->onTouchBegan = [&below](Touch*, Event*) { return below = true; };
        // The listener takes its priority from the layer. The menu is a descendant drawn over that
        // layer, so it is asked first.
        layer_->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer_);
        // A std::function made from nullptr converts to false, and calling it would throw.
        if (c.spoil) {
            c.spoil(menu, item, holder);
        }
        tapDesign(Vec2(100, 100));
        if (c.spoil) {
            EXPECT_TRUE(activated.empty()) << c.name;
            EXPECT_TRUE(below) << c.name; // the touch went on to the layer
        } else {
            EXPECT_EQ(activated.size(), 1u);
            EXPECT_FALSE(below); // the menu swallowed it
        }
        // The lambda refers to below, a local of this iteration, so the listener has to go before
        // the iteration ends.
        layer_->getEventDispatcher()->removeEventListener(listener);
        // Takes the menu along; a leftover menu at the same point could answer the next case's
        // tap.
        holder->removeFromParent();
    }
}

// The dialog has z 11 against the lower menu's 1, and its blocker claims every touch that gets to
// it. The dialog's own menus are its children, so they come before the blocker, while the lower
// menu comes after it.
TEST_F(MenuTest, SwallowingDialogBlocksTheMenuBelowButItsOwnButtonsWork) {
    menuAt(layer_, 1, {button("under", Vec2(100, 100)), button("under far", Vec2(250, 400))});
    Layer* dialog = Layer::create();
    layer_->addChild(dialog, 11);
    auto* blocker = EventListenerTouchOneByOne::create();
    blocker->setSwallowTouches(true);
    blocker->onTouchBegan = [](Touch*, Event*) { return true; };
    // Tied to the dialog rather than to a fixed priority, so the blocker ranks where the dialog is
    // drawn and leaves with it.
    dialog->getEventDispatcher()->addEventListenerWithSceneGraphPriority(blocker, dialog);
    menuAt(dialog, 2, {button("ok", Vec2(100, 100))});
    menuAt(dialog, 5, {button("close", Vec2(160, 300))});

    // The dialog's buttons cover (80..120, 80..120) and (140..180, 280..320), so this point misses
    // both and ends at the blocker.
    tapDesign(Vec2(250, 400)); // over a button of the menu below only
    EXPECT_TRUE(activated.empty());
    tapDesign(Vec2(100, 100)); // both menus have a button here: the dialog's wins
    tapDesign(Vec2(160, 300));
    EXPECT_EQ(activated, (std::vector<std::string>{"ok", "close"}));

    // The same tap that was blocked above now gets through, which shows that the blocker went with
    // its dialog.
    dialog->removeFromParent();
    tapDesign(Vec2(250, 400));
    EXPECT_EQ(activated.back(), "under far");
}

// The menu's touch handlers are public and can be forwarded to from another listener. The menu
// then still works, and the listener's own swallow setting decides whether others see the touch.
TEST_F(MenuTest, HandlersDrivenByANonSwallowingListenerOfTheCaller) {
    MenuItemSprite* item = button("item", Vec2(100, 100));
    Menu* menu = menuAt(layer_, 1, {item});
    // Without this the menu's own listener would stay beside the new one and swallow the touch
    // before the layer got it.
    menu->getEventDispatcher()->removeEventListenersForTarget(menu);
    auto* own = EventListenerTouchOneByOne::create();
    // The menu's answer has to be passed back: a listener gets the moved, ended and cancelled
    // calls only for a touch whose began call returned true.
    own->onTouchBegan = [menu](Touch* t, Event* e) { return menu->onTouchBegan(t, e); };
    own->onTouchMoved = [menu](Touch* t, Event* e) { menu->onTouchMoved(t, e); };
    own->onTouchEnded = [menu](Touch* t, Event* e) { menu->onTouchEnded(t, e); };
    own->onTouchCancelled = [menu](Touch* t, Event* e) { menu->onTouchCancelled(t, e); };
    menu->getEventDispatcher()->addEventListenerWithSceneGraphPriority(own, menu);
    int below = 0;
    auto* under = EventListenerTouchOneByOne::create();
    // Counts the touch and claims it, since the count is above zero after the increment.
    under->onTouchBegan = [&below](Touch*, Event*) { return ++below > 0; };
    layer_->getEventDispatcher()->addEventListenerWithSceneGraphPriority(under, layer_);
    tapDesign(Vec2(100, 100));
    EXPECT_EQ(activated.size(), 1u);
    EXPECT_EQ(below, 1);
}

// Goes through the states and checks that just one of the three images is visible in each. The
// item's size is that of its images, 40 x 40.
TEST_F(MenuTest, SpriteItemLooks) {
    MenuItemSprite* item = button("item", Vec2(0, 0));
    EXPECT_EQ(item->getContentSize(), Size(40, 40));
    EXPECT_EQ(item->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    struct Case {
        bool enabled;
        bool selected;
        Node* shown;
    };
    const Case cases[] = {{true, false, item->getNormalImage()},
                          {true, true, item->getSelectedImage()},
                          {false, false, item->getDisabledImage()}};
    for (const Case& c : cases) {
        item->setEnabled(c.enabled);
        // Both setters run for every case, so no state is left over from the case before.
        c.selected ? item->selected() : item->unselected();
        for (Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
            EXPECT_EQ(image->isVisible(), image == c.shown);
        }
    }
    // Without a selected image the normal one stays while pressed.
    MenuItemSprite* plain = MenuItemSprite::create(box(10, 10), nullptr);
    plain->selected();
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
    // The last case of the table left the item disabled, so it is enabled again for the first
    // activate(), which accounts for the single entry expected below.
    item->setEnabled(true);
    item->activate();
    item->setEnabled(false);
    item->activate(); // disabled: no call
    EXPECT_EQ(activated.size(), 1u);
}

// The two sub-items differ in size, 40 x 20 and 30 x 30, so the toggle's content size tells which
// one is shown.
TEST_F(MenuTest, ToggleSwitchesItsSubItemOnEachActivation) {
    std::vector<unsigned int> indices;
    MenuItemSprite* on = MenuItemSprite::create(box(40, 20), box(40, 20));
    MenuItemSprite* off = MenuItemSprite::create(box(30, 30), box(30, 30));
    // The sub-items are a variable argument list, and the nullptr at its end is what stops the
    // reading.
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback(
        [&](Ref* sender) { indices.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); }, on,
        off, nullptr);
    ASSERT_NE(toggle, nullptr);
    toggle->setPosition(160, 240);
    menuAt(layer_, 1, {toggle});
    EXPECT_EQ(toggle->getSelectedItem(), on);
    EXPECT_EQ(toggle->getContentSize(), Size(40, 20));
    touchBegan(viewPoint(Vec2(160, 240)));
    step();
    EXPECT_TRUE(on->isSelected()); // the pressed look of the shown sub-item
    touchEnded(viewPoint(Vec2(160, 240)));
    step();
    tapDesign(Vec2(160, 240));
    tapDesign(Vec2(160, 240));
    // The index has already changed when the callback runs: it starts at 0, so three activations
    // report 1, 0 and 1.
    EXPECT_EQ(indices, (std::vector<unsigned int>{1, 0, 1}));
    EXPECT_EQ(toggle->getSelectedItem(), off);
    // Only the shown sub-item is a child of the toggle; the other is held outside the scene graph
    // until its turn.
    EXPECT_EQ(toggle->getChildrenCount(), 1u);
    EXPECT_EQ(toggle->getContentSize(), Size(30, 30));
    toggle->setSelectedIndex(7); // out of range: ignored
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
}

TEST_F(MenuTest, AlignmentWithPadding) {
    MenuItemSprite* a = MenuItemSprite::create(box(40, 20), nullptr);
    MenuItemSprite* b = MenuItemSprite::create(box(60, 40), nullptr);
    MenuItemSprite* c = MenuItemSprite::create(box(20, 10), nullptr);
    // Alignment has to use the scaled size: c is 20 x 10 but counts as 40 x 20.
    c->setScale(2.0f);
    Menu* menu = Menu::create(a, b, c, nullptr);
    // A menu made without a position stands at the centre of the 320 x 480 window, and aligned
    // items are placed around that point.
    EXPECT_EQ(menu->getPosition(), Vec2(160, 240));
    EXPECT_EQ(menu->getContentSize(), Size(320, 480));

    // The column runs from y 50 down to -50. Half of a's height puts its centre at 50 - 10 = 40,
    // b's is at 50 - 20 - 10 - 20 = 0 and c's at -50 + 10 = -40.
    menu->alignItemsVerticallyWithPadding(10.0f); // 20 + 40 + 20 and two gaps of 10: 100 high
    EXPECT_EQ(a->getPosition(), Vec2(0, 40));
    EXPECT_EQ(b->getPosition(), Vec2(0, 0));
    EXPECT_EQ(c->getPosition(), Vec2(0, -40));

    // The row runs from x -75 to 75, giving centres -75 + 20 = -55, -75 + 40 + 5 + 30 = 0 and 75 -
    // 20 = 55. The y values from the column above are set back to 0.
    menu->alignItemsHorizontallyWithPadding(5.0f); // 40 + 60 + 40 and two gaps of 5: 150 wide
    EXPECT_EQ(a->getPosition(), Vec2(-55, 0));
    EXPECT_EQ(b->getPosition(), Vec2(0, 0));
    EXPECT_EQ(c->getPosition(), Vec2(55, 0));
}

// The item's callback takes its own menu out of the layer while that menu is still handling the
// end of the touch, so neither may be used after being freed on the way out.
TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
    // Declared before the item because the callback refers to it, while the menu itself can only
    // be made once the item exists.
    Menu* menu = nullptr;
    MenuItemSprite* item = MenuItemSprite::create(box(40, 40), nullptr, [&](Ref*) {
        activated.push_back("gone");
        menu->removeFromParent();
    });
    item->setPosition(50, 50);
    menu = menuAt(layer_, 1, {item});
    tapDesign(Vec2(50, 50));
    // Runs one more frame, in which nothing may still reach for the removed menu.
    step();
    EXPECT_EQ(activated, (std::vector<std::string>{"gone"}));
    EXPECT_EQ(layer_->getChildrenCount(), 0u);
}

} // namespace
