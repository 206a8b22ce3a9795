#pragma once
// The home screen's menu panel ("scroll_back"). It waits just off the right edge and slides in
// and out by its width in 0.5 s, taking no button and no slide meanwhile. Its buttons lead to
// the work scene, shop, album, collection and title, to the reward-movie scene (a TV ticket
// each), and open the settings dialog. Its state is fixed when it is built: until both the main
// and the shop tutorials are done only the shop and settings buttons are live (and the shop
// asks for the main tutorial when it is tapped); the rest are dimmed and inert.

#include "engine/Sprite.h"

#include <new>

namespace engine {
class MenuItemSprite;
class Menu;
class Ref;
} // namespace engine
class NumberLabel;

// What the panel's buttons call on the home screen.
class SlideMenuButtonOwner {
public:
    virtual ~SlideMenuButtonOwner() = default;
    // Work, shop, album, collection.
    virtual void button1Tapped() = 0;
    virtual void button2Tapped() = 0;
    virtual void button3Tapped() = 0;
    virtual void button4Tapped() = 0;
    virtual void titleTapped() = 0;
    virtual void tvTapped() = 0;
    // The settings button.
    virtual void snsTapped() = 0;
};

class SlideMenuButton : public engine::Sprite {
public:
    static constexpr const char* kFrame = "scroll_back";
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kButtonScale = 0.32f;
    static constexpr float kSettingsScale = 0.3f;

    // The buttons in order: row 1 work, shop, album, collection; row 2 title, TV, settings.
    enum Button : int { kWork, kShop, kAlbum, kCollection, kTitle, kTV, kSettings, kButtons };

    // Null when the sheet lacks the panel.
    CREATE_FUNC(SlideMenuButton);
    bool init() override;

    // In when out, out when in; nothing while it slides.
    void buttonTapped();
    // Out, unless it slides or is out already.
    void closeMenu();
    bool isMoving() const { return moving; }
    bool isOpen() const { return open; }

    void button1Tapped(engine::Ref* sender);
    void button2Tapped(engine::Ref* sender);
    void button3Tapped(engine::Ref* sender);
    void button4Tapped(engine::Ref* sender);
    void titleTapped(engine::Ref* sender);
    void tvTapped(engine::Ref* sender);
    void setTapped(engine::Ref* sender);
    void end();

    // Whether both tutorials were done when it was built.
    bool isFull() const { return full; }
    // Null where a frame is missing.
    engine::MenuItemSprite* getButton(Button button) const { return buttons[button]; }
    // The TV button's badge and its ticket count; null without tickets (or before the tutorials).
    engine::Sprite* getBadge() const { return badge; }
    NumberLabel* getBadgeLabel() const { return badgeLabel; }

private:
    SlideMenuButton() = default;

    void addRows();
    engine::MenuItemSprite* makeButton(Button button, bool live);
    void addBadge(engine::MenuItemSprite* tv, int tickets);
    void slide(bool in);
    // The home screen, when nothing slides.
    SlideMenuButtonOwner* home() const;

    bool moving = false;
    bool open = false;
    bool full = false;
    engine::MenuItemSprite* buttons[kButtons] = {};
    engine::Sprite* badge = nullptr;
    NumberLabel* badgeLabel = nullptr;
};
