/*
 * Builds an autoreleased view sized to the window's drawable in pixels, or null when allocation
 * fails, and forwards buffer swaps to the window.
 */
#include "WindowView.h"

#include "GameWindow.h"

#include <new>

namespace desktop {

WindowView* WindowView::create(GameWindow* window) {
    auto* view = new (std::nothrow) WindowView(window);
    if (view == nullptr) {
        return nullptr;
    }
    const engine::Size pixels = window->drawableSize();
    view->setFrameSize(pixels.width, pixels.height);
    view->autorelease();
    return view;
}

void WindowView::swapBuffers() {
    window_->present();
}

} // namespace desktop
