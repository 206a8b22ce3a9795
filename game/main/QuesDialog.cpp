#include "main/QuesDialog.h"

#include "engine/Director.h"

void QuesDialog::showDialog() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setPosition(win.width * 0.5f, win.height * 0.5f);
    setVisible(true);
    startTimer();
}

void QuesDialog::closeDialog() {
    stopTimer();
    setVisible(false);
}
