#pragma once
// The scene node that shows one character: it owns one expression player, advances it on every
// frame update by the elapsed frames and draws it through a custom render command. All nodes
// share one expression device. The model is scaled from a 640 x 960 reference to the GL view's
// frame size.

#include "engine/Mat4.h"
#include "engine/Node.h"
#include "engine/RenderCommand.h"

#include <cstdint>
#include <string>

class IExpressionDevice;
class IExpressionPlayer;

class ExpressionNode : public engine::Node {
public:
    // Null when the file cannot be read (reported as a missing asset).
    static ExpressionNode* create(const std::string& path);
    static ExpressionNode* create(const unsigned char* bytes, unsigned size);

    ExpressionNode(const unsigned char* bytes, unsigned size);
    // Releases the node's player if end() has not.
    ~ExpressionNode() override;

    void setRegionRatio();
    void setInit();
    void update(float dt) override;
    // Advances the player by dt x 60 frames; scenes that keep the node out of their graph call it.
    void progress(float dt);

    IExpressionPlayer* player() const { return player_; }
    // Non-zero draws the character lower by 285 reference units; zero leaves the shift as it is.
    void setUnique(int unique);
    float getEscale() const { return escale_; }
    void setEscale(float escale) { escale_ = escale; }

    void ePause();
    void eResume();
    void eRelease();
    void end();
    // Leaves everything as it is when the file cannot be read, and after end().
    void changePlayer(const std::string& path);

    void updateColor() override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    void drawExpression(const engine::Mat4& transform);

    bool isEnded() const { return ended_; }
    float getViewShiftY() const { return ty_; }
    double getHorizontalScale() const { return hscale_; }
    double getVerticalScale() const { return vscale_; }

    // The shared device; null before the first node and after any node's end().
    static IExpressionDevice* sExpressionDevice;

private:
    void makePlayer(const unsigned char* bytes, unsigned size);

    float escale_ = 1.0f;
    bool ended_ = false;
    double hscale_ = 1.0;
    double vscale_ = 1.0;
    engine::Mat4 baseView_;
    engine::Mat4 scaleMatrix_;
    uint32_t red_ = 0, green_ = 0, blue_ = 0;
    float tx_ = 0.0f, ty_ = 0.0f;
    bool followPosition_ = false;
    IExpressionPlayer* player_ = nullptr;
    engine::CustomCommand command_;
    engine::Mat4 drawTransform_;
};
