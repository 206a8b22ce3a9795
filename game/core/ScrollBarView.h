#pragma once
// A thin scroll indicator beside a scroll view (in the view's parent, so it does not scroll
// with the content). Its length is the view's share of the content, its position follows the
// scroll offset; it shows while the list scrolls and collapses half a second after the last
// refresh().

#include "engine/Layer.h"

namespace engine {
class Scale9Sprite;
class ScrollView;
} // namespace engine

class ScrollBarView : public engine::Layer {
public:
    enum BarType {
        VerticalInside = 1,    // inside the view's right edge
        VerticalOutside = 2,   // just outside the right edge
        HorizontalInside = 3,  // inside the bottom edge
        HorizontalOutside = 4, // just below the view
    };
    // The bar's tag and z order in the view's parent.
    static constexpr int kTag = 1000;
    static constexpr float kFadeDelay = 0.5f;
    static constexpr float kShowHideTime = 0.05f;

    // Null when the view is null or the bar's frame or image is missing.
    static ScrollBarView* create(engine::ScrollView* scrollView, int barType);
    bool init() override;

    // From the owner's scroll callback, each time the view scrolls.
    void refresh();
    virtual float getBarScaleX() { return barScaleX; }
    virtual void setBarScaleX(float x) { barScaleX = x; }
    void setBarFade(bool) {}
    void setBarFadeDelayTime(float) {}

    engine::Scale9Sprite* getBar() const { return bar; }
    float getBarLength() const { return barLength; }

protected:
    ScrollBarView() = default;
    bool vertical() const { return barType == VerticalInside || barType == VerticalOutside; }
    float scrollOffset() const;
    float scrolledContentLength() const;
    void updateBarLength();
    void placeBar(float offset);
    void scheduleFadeOut();

    int barType = VerticalInside;
    float barScaleX = 1.0f;
    float barLength = 0.0f;
    float viewLength = 0.0f;
    float contentLength = 0.0f;
    float barContentLength = 0.0f;
    engine::ScrollView* scrollView = nullptr;
    engine::Scale9Sprite* bar = nullptr;
};
