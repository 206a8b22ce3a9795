#include "main/TutorialDialog.h"

#include "engine/Director.h"

namespace {
// The dialog's place on screen, as a share of the window height.
constexpr float kScreenHeight = 0.3f;
} // namespace

TutorialDialog* TutorialDialog::create(int kind) {
    auto* dialog = new (std::nothrow) TutorialDialog();
    if (dialog && dialog->init()) {
        dialog->kind = kind;
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

void TutorialDialog::setIniPosition() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setPosition(-getContentSize().width, win.height * kScreenHeight);
    setScale(0.0f);
}

void TutorialDialog::placeOnScreen() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setPosition(win.width * 0.5f, win.height * kScreenHeight);
    setVisible(true);
}

void TutorialDialog::showDialog() {
    placeOnScreen();
    setScale(1.0f);
}

void TutorialDialog::pauseDialog() {
    setVisible(false);
    setIniPosition();
    setScale(1.0f);
}

void TutorialDialog::resumeDialog() {
    placeOnScreen();
}

void TutorialDialog::closeDialog() {
    setVisible(false);
    setIniPosition();
}
