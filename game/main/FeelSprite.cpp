#include "main/FeelSprite.h"

#include "core/GameSettings.h"

#include <algorithm>

void FeelSprite::updateLabel(int delta) {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setTmpCurrExp(std::max(0.0, settings->getTmpCurrExp() + delta));
}

void FeelSprite::initLabel() {}
