#pragma once
// The scroll view that carries the RPG map's icons. Once a touch has moved more than 5 units (in
// view coordinates) from where it began, it has the map turn the touch on its icons into a
// cancel, so a drag never opens an icon.

#include "engine/ScrollView.h"

class ScrollMenuView : public engine::ScrollView {
public:
    static constexpr float kDragDistance = 5.0f;

    // A null container is replaced by an empty layer anchored at (0, 0).
    static ScrollMenuView* create(const engine::Size& viewSize, engine::Node* container = nullptr);
    // A view of 200 × 200 with a new container.
    static ScrollMenuView* create();
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    ScrollMenuView() = default;
    bool initMenuView(const engine::Size& viewSize, engine::Node* container);

    engine::Vec2 touchStart;
};
