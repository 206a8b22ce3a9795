#pragma once
// The collection's play record: a scrolling panel with the play time, which counts up every
// second for as long as the scene runs (shown while the panel is), the strokes on the heroine,
// the coins earned in all, the dogs caught, and the credits. The count is for display only: the
// stored play time moves when the scene ends.

#include "engine/Node.h"
#include "engine/ScrollView.h"

#include <new>
#include <string>

namespace engine {
class Sprite;
}
class ScrollBarView;
class ScrollMenuView;
class WorkNumberLabel;

class PlayInfoSprite : public engine::Node, public engine::ScrollViewDelegate {
public:
    static const engine::Size kViewSize;
    // The panel the view scrolls over.
    static constexpr float kPanelWidth = 320.0f;
    static constexpr float kPanelHeight = 510.0f;
    static constexpr float kTick = 1.0f;

    CREATE_FUNC(PlayInfoSprite);
    bool init() override;
    bool setInit();

    // The panel of a × b, "info_back", with its captions, values and credits; null without the
    // panel's frame.
    engine::Sprite* setLabel(float a, float b);
    // 0 the play time, 1 strokes, 2 coins earned, 3 dogs caught; "" for any other.
    std::string getValueLabelString(int kind) const;
    void playTimeTick(float dt);
    void end();

    double getPlaySeconds() const { return playSeconds; }
    ScrollMenuView* getScrollView() const { return scrollView; }
    ScrollBarView* getScrollBar() const { return scrollBar; }
    WorkNumberLabel* getPlayTimeLabel() const { return playTimeLabel; }

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

private:
    PlayInfoSprite() = default;

    ScrollBarView* scrollBar = nullptr;
    ScrollMenuView* scrollView = nullptr;
    WorkNumberLabel* playTimeLabel = nullptr;
    double playSeconds = 0.0;
};
