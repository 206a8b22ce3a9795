/*
 * Turns the main story's scenery rows into nodes and its steps into calls on the heroine or a side
 * character. runOwn() offers a step to her first and then to the characters; true means the step
 * belongs to them, even when its node is absent and nothing changes. A timed step without its node
 * hands over to owedUnlock(), so that the story does not stay locked waiting for a notice.
 */
#include "story/NovelInterpreter.h"

#include "story/NovelCharaSprite.h"
#include "story/NovelExpressionRender.h"

using chapter::Kind;
using chapter::Op;
using chapter::Scenery;
using chapter::Step;

// The 0 is the rest after a bump: the main story has none.
NovelInterpreter::NovelInterpreter(StoryPlayer& layer) : ChapterInterpreter(layer, 0.0f) {}

NovelExpressionRender* NovelInterpreter::heroine() const {
    return nodeAs<NovelExpressionRender>(chapter::kHeroine);
}

engine::Node* NovelInterpreter::makeOwn(const Scenery& row) {
    switch (row.kind) {
    case Kind::Heroine:
        return NovelExpressionRender::create(row.frame ? row.frame : chapter::kStandModel);
    case Kind::Character:
        // A null name becomes an empty string, because std::string cannot be built from a null
        // pointer.
        return NovelCharaSprite::create(row.frame ? row.frame : "", row.face ? row.face : "");
    default:
        return nullptr;
    }
}

// Her opacity goes to the picture, since that is where her fades start from; the node's own
// opacity stays as it was.
void NovelInterpreter::setOpacity(engine::Node* node, uint8_t opacity) {
    if (auto* hero = dynamic_cast<NovelExpressionRender*>(node)) {
        hero->setPictureOpacity(opacity);
        return;
    }
    ChapterInterpreter::setOpacity(node, opacity);
}

bool NovelInterpreter::runOwn(const Step& step) {
    return runHeroine(step) || runCharacter(step);
}

// Her fades end with her own notice; without her, their U still comes after the fade's length.
bool NovelInterpreter::runHeroine(const Step& step) {
    NovelExpressionRender* hero = heroine();
    const std::string name = step.name ? step.name : "";
    switch (step.op) {
    case Op::Play:
        if (hero) {
            hero->setTimeLine(name);
            hero->setCurrTimeLine(name);
        }
        return true;
    case Op::PlayOnce:
        // After a Play of "ki03", a PlayOnce of "ki03" does nothing, while a second Play starts it
        // again.
        if (hero && !hero->checkTimeLine(name)) {
            hero->setTimeLine(name);
            hero->setCurrTimeLine(name);
        }
        return true;
    case Op::Idle:
        if (hero) {
            hero->setWaitTimeLine();
        }
        return true;
    case Op::Model:
        if (hero) {
            hero->changePlayer(name);
        }
        return true;
    case Op::HeroIn:
    case Op::HeroOut:
    case Op::HeroFadeIn:
    case Op::HeroFadeOut:
        if (hero == nullptr) {
            owedUnlock(step);
        } else if (step.op == Op::HeroIn) {
            hero->makeFadeInBeforeMotion(name);
        } else if (step.op == Op::HeroOut) {
            hero->makeFadeOutBeforeMotion(name);
        } else if (step.op == Op::HeroFadeIn) {
            hero->makeFadeIn();
        } else {
            hero->makeFadeOut();
        }
        return true;
    default:
        return false;
    }
}

// The characters' timed changes end with their own notice.
bool NovelInterpreter::runCharacter(const Step& step) {
    // The slot may hold nothing or another type of node; chara is then null, and the untimed Face
    // step is simply skipped.
    auto* chara = nodeAs<NovelCharaSprite>(step.slot);
    const std::string name = step.name ? step.name : "";
    switch (step.op) {
    case Op::Face:
        if (chara) {
            chara->changeFace(name);
        }
        return true;
    case Op::FaceFade:
    case Op::CharaFadeIn:
    case Op::CharaFadeOut:
    case Op::Zoom:
        if (chara == nullptr) {
            owedUnlock(step);
        } else if (step.op == Op::FaceFade) {
            chara->changeFaceWithFade(name);
        } else if (step.op == Op::CharaFadeIn) {
            chara->makeFadeIn();
        } else if (step.op == Op::CharaFadeOut) {
            chara->makeFadeOut();
        } else {
            chara->setZoom(step.value, engine::Vec2(step.x, step.y));
        }
        return true;
    default:
        return false;
    }
}
