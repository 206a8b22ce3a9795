/*
 * Names follow the shared settings at the moment of the call, so sprites made earlier keep their
 * language.
 */
#include "core/LanguageFrame.h"

#include "core/GameSettings.h"
#include "engine/Sprite.h"

std::string LanguageFrame::name(const std::string& plainName) {
    return GameSettings::sharedSettings()->getFileNameForLanguage(plainName);
}

engine::Sprite* LanguageFrame::sprite(const std::string& plainName) {
    return engine::Sprite::createWithSpriteFrameName(name(plainName));
}
