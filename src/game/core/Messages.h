#pragma once
// Named messages sent to the components of an object, the way animation events reach the
// object that owns a model: the sender names an operation, and every component that has it
// runs it; components without it ignore the message.

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class MessageReceiver {
  public:
    virtual ~MessageReceiver() = default;
    // Runs the operation `name` with `param` (empty when the sender gave none). Answers
    // false when this component has no such operation.
    virtual bool OnMessage(std::string_view name, std::string_view param) = 0;
};

// Sends the message to every component of `receiver` that takes messages; returns how many ran it.
int SendMessage(engine::GameObject& receiver, std::string_view name, std::string_view param = {});

}  // namespace game
