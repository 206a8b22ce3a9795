#pragma once
// An off-screen picture: a frame buffer of w × h pixels with a texture and a depth-stencil
// render buffer. Drawing goes into it between begin() and end(): the commands queued in between
// run with its frame buffer bound, its viewport set and one unit per pixel (y up). It is a node
// with a sprite of that texture centred on its position (opacity, blend function and linear
// filtering are the sprite's). All of it happens when the renderer runs the queue, in order.

#include "engine/Node.h"
#include "engine/RenderCommand.h"
#include "engine/Sprite.h"

#include <GLES2/gl2.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderTexture : public Node {
public:
    // Null when the size is not positive or the frame buffer cannot be completed.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    void begin();
    // begin() and a clear of colour, depth and stencil.
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears the picture (begin, clear, end).
    void clear(float r, float g, float b, float a);

    // Writes the picture as a PNG in the writable directory once the queue has run up to here;
    // then `callback(success, full path)`. With alpha the file holds straight alpha, as PNG files
    // do (the frame buffer holds it premultiplied); without, the picture as it shows over black.
    // Returns false (and calls nothing) for an empty file name.
    bool saveToFile(const std::string& fileName, bool isRGBA = true,
                    std::function<void(bool, const std::string&)> callback = nullptr);
    // The picture as it is now (reads the frame buffer at once), first row at the top, with
    // straight alpha like the file saveToFile writes.
    gl::Image newImage();

    Sprite* getSprite() const { return sprite_; }
    void setSprite(Sprite* sprite);
    Texture2D* getTexture() const { return texture_; }
    GLuint getFramebuffer() const { return framebuffer_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }

protected:
    RenderTexture() = default;
    bool initWithSize(int width, int height);

private:
    CustomCommand* nextCommand();
    gl::Image readFramebuffer();

    int width_ = 0;
    int height_ = 0;
    GLuint framebuffer_ = 0;
    GLuint depthStencil_ = 0;
    Texture2D* texture_ = nullptr;
    Sprite* sprite_ = nullptr;
    // Commands queued this frame; they must live until the render, so each use takes a new one
    // and they are recycled once a new frame has begun.
    std::vector<std::unique_ptr<CustomCommand>> commands_;
    size_t commandsUsed_ = 0;
    uint64_t commandsFrame_ = 0;
};

} // namespace engine
