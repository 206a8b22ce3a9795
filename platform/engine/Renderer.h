#pragma once
// The per-frame command queue. Nodes queue commands while the scene is visited; render() runs
// them in queue order (a lower global order first, queue order among equals) and empties the
// queue. Commands belong to the nodes that queue them and must outlive the render.

#include "engine/RenderCommand.h"

#include <cstddef>
#include <vector>

namespace engine {

class Renderer {
public:
    Renderer();
    virtual ~Renderer();

    void addCommand(RenderCommand* command);
    // The drawing renderer (GLRenderer) runs the queue on GL.
    virtual void render();
    // Drops queued commands without running them.
    void clear();

    const std::vector<RenderCommand*>& getQueue() const { return queue_; }
    // How many commands the last render ran.
    size_t getLastRenderedCount() const { return lastRendered_; }

protected:
    // Runs one command; the drawing renderer runs its GL commands here.
    virtual void execute(RenderCommand* command);

private:
    std::vector<RenderCommand*> queue_;
    std::vector<RenderCommand*> running_;
    size_t lastRendered_ = 0;
};

} // namespace engine
