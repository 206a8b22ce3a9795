#pragma once
// One party member's status page: the member's story picture (`RPGStoryCharaSprite`, which sends
// no notice here) with its status card (`RPGStatusSprite`) over it at half scale. The status scene
// shows one per member, the battle result one per member that levelled up; the owner fills the
// card.

#include "engine/Node.h"

class RPGStatusSprite;
class RPGStoryCharaSprite;

class RPGStatusDetail : public engine::Node {
public:
    static constexpr float kCardScale = 0.5f;

    // Member `member` (0 Zud, 1 Darur, 2 Vod). Null only when memory runs out; a missing picture
    // or card frame leaves that child out.
    static RPGStatusDetail* create(int member);

    virtual int getUnique() const { return unique; }
    virtual void setUnique(int member) { unique = member; }

    // Null when its frame is missing.
    RPGStatusSprite* getCard() const { return card; }
    RPGStoryCharaSprite* getPicture() const { return picture; }

protected:
    RPGStatusDetail() = default;

private:
    void setInit(int member);

    RPGStatusSprite* card = nullptr;
    RPGStoryCharaSprite* picture = nullptr;
    int unique = 0;
};
