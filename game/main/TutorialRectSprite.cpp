#include "main/TutorialRectSprite.h"

TutorialRectSprite* TutorialRectSprite::create(int kind) {
    auto* rect = new (std::nothrow) TutorialRectSprite();
    if (rect && rect->init()) {
        rect->kind = kind;
        rect->autorelease();
        return rect;
    }
    delete rect;
    return nullptr;
}
