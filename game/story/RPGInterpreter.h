#pragma once
// The RPG chapters' interpreter: ChapterInterpreter with the RPG skin's nodes and steps, the
// party members (RPGStoryCharaSprite, story/RPGChapterKit.h). A chapter's members notify its
// layer when a face fade or a slide ends, or none of them does; a member that was not built
// still owes that U after the effect's length where the members notify. The layer rests 0.3 s
// after a bump before its U.

#include "story/ChapterInterpreter.h"

class RPGStoryCharaSprite;

class RPGInterpreter : public ChapterInterpreter {
public:
    static constexpr float kBumpRest = 0.3f;

    RPGInterpreter(StoryPlayer& layer, bool membersNotify);

    // Null when the slot holds no member.
    RPGStoryCharaSprite* member(int slot) const;
    bool membersNotify() const { return notify; }

protected:
    engine::Node* makeOwn(const chapter::Scenery& row) override;
    bool runOwn(const chapter::Step& step) override;

private:
    // The U of a member's effect that did not run.
    void owedNotice(const chapter::Step& step);

    const bool notify;
};
