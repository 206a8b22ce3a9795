#pragma once
// The heroine in the main story's scenes: one ExpressionNode kept out of the scene graph and
// drawn, once a frame inside progress(), into a render texture whose picture is what the scene
// shows. Fading the picture fades the whole character at once, with no part showing through
// another. While the picture is fully transparent she neither moves nor is drawn.
//
// A model that cannot be read leaves her out: the node still stands, its fades still run and
// send their notice, the current timeline is still tracked, and timelines play nothing.
//
// The fades end with the effect-finished notice to the parent NovelBaseLayer (none under any
// other parent).

#include "engine/Node.h"
#include "engine/Size.h"
#include "engine/Vec2.h"

#include <cstdint>
#include <string>

class ExpressionNode;
namespace engine {
class FiniteTimeAction;
class RenderTexture;
class Sprite;
} // namespace engine

class NovelExpressionRender : public engine::Node {
public:
    static constexpr float kFade = 0.5f;
    static constexpr const char* kWaitTimeLine = "raku05";
    static constexpr const char* kMovieKiTimeLine = "ki03";
    static constexpr const char* kMoviePoorTimeLine = "ai04";
    // The texture is this much taller than the frame it covers: room below her feet for the
    // shift that draws her lower.
    static constexpr int kTextureExtraHeight = 200;
    // How far the picture sits below the screen centre, in units of the view's height scale.
    static constexpr float kPictureDrop = 10.0f;

    // Null only when the picture cannot be made; a model that cannot be read leaves her out.
    static NovelExpressionRender* create(const std::string& modelFile);
    ~NovelExpressionRender() override;

    // The render texture's size in pixels for a GL view's frame size.
    static engine::Size textureSize(const engine::Size& frame);

    // Advances her by dt and draws her into the texture, while the picture is not transparent.
    void progress(float dt);

    // Stops what plays and plays `name` alone; the current timeline is left as it is.
    void setTimeLine(const std::string& name);
    // The idle timeline, recorded as current.
    void setWaitTimeLine();
    bool checkTimeLine(const std::string& name) const { return name == currTimeLine; }
    virtual std::string getCurrTimeLine() const { return currTimeLine; }
    virtual void setCurrTimeLine(const std::string& name) { currTimeLine = name; }

    // The picture fades in or out over 0.5 s (from its current opacity); then the notice.
    void makeFadeIn();
    void makeFadeOut();
    // The same fades, then `name` plays and becomes current; then the notice.
    void makeFadeInBeforeMotion(const std::string& name);
    void makeFadeOutBeforeMotion(const std::string& name);
    // The reward-movie scene's glad and sad reactions (not recorded as current).
    void setMovieKi();
    void setMoviePoor();

    // Another model file for her; she stays where she stood. A file that cannot be read changes
    // nothing.
    void changePlayer(const std::string& modelFile);
    // Stops the node's effects and her for good (she releases her player); a second call does
    // nothing more.
    void end();

    // The picture's opacity ("hero on", "hero off").
    void setPictureOpacity(uint8_t opacity);
    uint8_t getPictureOpacity() const;

    ExpressionNode* getHeroine() const { return heroine; }
    engine::RenderTexture* getTexture() const { return texture; }
    // The texture's sprite: what the scene shows, and what fades.
    engine::Sprite* getPicture() const;
    const engine::Vec2& getHeroinePosition() const { return heroinePosition; }

private:
    NovelExpressionRender() = default;
    bool build(const std::string& modelFile);
    void fadeThen(engine::FiniteTimeAction* fade, const std::string& timeline);

    ExpressionNode* heroine = nullptr;
    engine::RenderTexture* texture = nullptr;
    engine::Vec2 heroinePosition;
    std::string currTimeLine;
};
