#include "game/core/Messages.h"

#include "engine/core/GameObject.h"

namespace game {

int SendMessage(engine::GameObject& receiver, std::string_view name, std::string_view param) {
    int handled = 0;
    // Index loop: a handler may add components to the object.
    const auto& components = receiver.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (auto* r = dynamic_cast<MessageReceiver*>(components[i].get())) {
            handled += r->OnMessage(name, param) ? 1 : 0;
        }
    }
    return handled;
}

}  // namespace game
