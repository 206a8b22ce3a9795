#pragma once
// The main story's interpreter: ChapterInterpreter with the main skin's nodes and steps, the
// heroine (NovelExpressionRender) and the side characters (NovelCharaSprite). Her picture is
// what "hero on" and "hero off" set; her timelines follow the rule of the chapters: "T" plays T
// and records it as current, "T once" only when T is not current already, so that a step back
// over a hook does not restart her motion.

#include "story/ChapterInterpreter.h"

class NovelExpressionRender;

class NovelInterpreter : public ChapterInterpreter {
public:
    explicit NovelInterpreter(StoryPlayer& layer);

    // Null when the chapter has none (or she could not be built).
    NovelExpressionRender* heroine() const;

protected:
    engine::Node* makeOwn(const chapter::Scenery& row) override;
    bool runOwn(const chapter::Step& step) override;
    void setOpacity(engine::Node* node, uint8_t opacity) override;

private:
    bool runHeroine(const chapter::Step& step);
    bool runCharacter(const chapter::Step& step);
};
