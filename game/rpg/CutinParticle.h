#pragma once
// A party member's special-attack cut-in: 3.2 s of bars, flying arrows, glowing balls, three
// stamped copies of the member's picture and a trail of after-images over the battle. Built and
// hidden when the battle sets up, with all its random draws; a start replays it and its end
// tells the battle (CutinOwner).

#include "rpg/EffectKit.h"

#include "engine/Node.h"

class CutinBase;

class CutinParticle : public engine::Node {
public:
    // Member 0 Zud, 1 Darur; any other value builds Vod's cut-in.
    static CutinParticle* create(int member);
    void setInit(int member);

    static constexpr float kLength = 3.2f;

    virtual int getUnique() const { return unique_; }
    virtual CutinParticle* setUnique(int member);
    // Children made so far; they carry the tags 100 to 100 + count - 1.
    int getChildCount() const { return childCount_; }

    // Shows the node, starts every child, and calls finishParticles after kLength.
    void startParticles();
    // Hides the node; under a battle (CutinOwner) it then calls cutinDone(false, member).
    void finishParticles();

    // An after-image of `member`'s picture at (x, y), added at z-order 2 under `tag`; false when
    // the picture is missing.
    bool tickShadow(int member, int x, int y, float delay, float opacity, float fade, int tag, int code);

    // ---- Builders (CutinParticleBuilders.cpp) ----
    void makeZudParticles();
    void makeDarurParticles();
    void makeVodParticles();
    void makeZudShadow();
    void makeDarurShadow(); // and Darur's pictures
    void makeVodShadow();

private:
    CutinParticle() = default;

    // Makes a sprite of `look` with its record and code under the next tag; a missing frame
    // leaves it out (null) and takes no tag.
    CutinBase* add(const effect::Look& look, const effect::Pose& start, const effect::Pose& end,
                   const effect::Timing& timing, int code, int z = 1);
    void adopt(engine::Node* child, int z);
    // The member's three stamped pictures over their tinted backs.
    void addPictures(int member, const engine::Color3B& back, const engine::Vec2& position, float firstEndScaleX,
                     float firstDelay, int code);
    // An after-image under the next tag (none when the picture is missing).
    void addShadow(int member, int x, int y, float delay, int code);

    int unique_ = 0;
    int childCount_ = 0;
};
