#pragma once
// The chapter's title card, written once for both skins (NovelTitleSprite,
// RPGNovelTitleSprite): the title on a plate that fades in, stays and fades out before the first
// line, then starts the story of its story layer (of its own skin).

#include "engine/Sprite.h"

#include <string>

namespace engine {
class Label;
}

struct StorySkin;

class StoryTitleCard : public engine::Sprite {
public:
    static constexpr float kFadeIn = 1.0f;
    static constexpr float kHold = 2.0f;
    static constexpr float kFadeOut = 1.0f;
    static constexpr float kTitleScale = 0.4f;

    // Shows the card; when it has faded out, the story layer's startStory().
    void startAnimation();

    engine::Label* getTitleLabel() const { return titleLabel; }
    const StorySkin& getSkin() const { return skin; }

protected:
    explicit StoryTitleCard(const StorySkin& skin);
    template <class Card> static Card* build(Card* card, const std::string& title, const std::string& font) {
        if (card && card->initCard(title, font)) {
            return engine::autoreleased(card);
        }
        delete card;
        return nullptr;
    }

private:
    bool initCard(const std::string& title, const std::string& font);

    const StorySkin& skin;
    engine::Label* titleLabel = nullptr;
};
