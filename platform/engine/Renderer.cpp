#include "engine/Renderer.h"

#include <algorithm>

namespace engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::addCommand(RenderCommand* command) {
    if (command) {
        queue_.push_back(command);
    }
}

void Renderer::render() {
    // Commands queued while the queue runs wait for the next render. The two buffers trade
    // places every frame and keep their capacity.
    running_.swap(queue_);
    const auto byGlobalOrder = [](const RenderCommand* a, const RenderCommand* b) {
        return a->getGlobalOrder() < b->getGlobalOrder();
    };
    // Usually every command has the same global order; stable_sort would still allocate.
    if (!std::is_sorted(running_.begin(), running_.end(), byGlobalOrder)) {
        std::stable_sort(running_.begin(), running_.end(), byGlobalOrder);
    }
    for (RenderCommand* command : running_) {
        execute(command);
    }
    lastRendered_ = running_.size();
    running_.clear();
}

void Renderer::clear() {
    queue_.clear();
}

void Renderer::execute(RenderCommand* command) {
    if (command->getType() == RenderCommand::Type::CUSTOM) {
        static_cast<CustomCommand*>(command)->execute();
    }
}

} // namespace engine
