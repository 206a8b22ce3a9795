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
    std::vector<RenderCommand*> running;
    running.swap(queue_);
    std::stable_sort(running.begin(), running.end(), [](const RenderCommand* a, const RenderCommand* b) {
        return a->getGlobalOrder() < b->getGlobalOrder();
    });
    for (RenderCommand* command : running) {
        execute(command);
    }
    lastRendered_ = running.size();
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
