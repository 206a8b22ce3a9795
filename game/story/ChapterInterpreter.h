#pragma once
// Runs a chapter's tables (story/ChapterKit.h) on its story layer: builds the scenery, then runs
// the hook of each line shown. It holds the chapter's nodes by slot (children of the layer, or
// of another node, owned by the scene graph) and does every step both skins share: the locks
// and their U, backgrounds, opacity, visibility, fades, scales, places, the layer's bumps, shakes
// and pauses, sounds, steps that wait on the layer first, a held line, and calls into the
// chapter. A skin's interpreter adds the nodes and steps of its own notation (NovelInterpreter
// for the main story).

#include "story/ChapterKit.h"

#include <array>
#include <cstdint>

namespace engine {
class FiniteTimeAction;
class Node;
} // namespace engine

class StoryPlayer;

class ChapterInterpreter {
public:
    ChapterInterpreter(const ChapterInterpreter&) = delete;
    ChapterInterpreter& operator=(const ChapterInterpreter&) = delete;
    virtual ~ChapterInterpreter() = default;

    // Builds the rows in order; a node that cannot be built (a missing frame or file) is left
    // out, and so are the children of a node left out.
    void build(const chapter::SceneryTable& scenery);
    // Runs the row that names `line`, if any.
    void runHook(const chapter::HookTable& hooks, int line);
    // Runs steps as one row: L first, then the others in order.
    void run(const std::vector<chapter::Step>& steps);

    // A timed effect of the chapter's own on the node of `slot` (the layer for chapter::kLayer),
    // then its U; a node that was not built owes the U `seconds` from now.
    void runOwnEffect(int slot, engine::FiniteTimeAction* effect, float seconds);

    // The node of a slot; null when it was not built.
    engine::Node* node(int slot) const;
    template <class T> T* nodeAs(int slot) const { return dynamic_cast<T*>(node(slot)); }

protected:
    // `bumpRest`: how long the layer rests after a bump before its U.
    ChapterInterpreter(StoryPlayer& layer, float bumpRest);

    // The skin's own kinds of node; null for a kind it does not know or cannot build.
    virtual engine::Node* makeOwn(const chapter::Scenery& row);
    // The skin's own steps; false for a step it does not know.
    virtual bool runOwn(const chapter::Step& step);
    // A node's opacity (a skin's node may show it through another, as the heroine's picture).
    virtual void setOpacity(engine::Node* node, uint8_t opacity);

    // Runs `effect` on `target`, then clears both locks when `unlocks`. A missing target runs
    // nothing, and a U still comes `seconds` later.
    void runEffect(engine::Node* target, engine::FiniteTimeAction* effect, const chapter::Step& step);
    // The U of an effect that did not run, `seconds` from now (nothing without its U).
    void owedUnlock(const chapter::Step& step);
    void unlock();

    StoryPlayer& layer;

private:
    engine::Node* make(const chapter::Scenery& row);
    void place(engine::Node* node, const chapter::Scenery& row, engine::Node* parent);
    void runStep(const chapter::Step& step);
    void runOnLayer(engine::FiniteTimeAction* effect, const chapter::Step& step);

    const float bumpRest;
    std::array<engine::Node*, chapter::kSlots> nodes{};
};
