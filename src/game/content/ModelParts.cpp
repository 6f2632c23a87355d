/*
 * Creates the nodes of procedural models: Part builds on Joint and adds a scale and a coloured
 * mesh.
 */
#include "game/content/ModelParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace game::content {

engine::GameObject* Joint(engine::Transform& parent, std::string name, const engine::Vector3& position,
                          const engine::Vector3& euler) {
    engine::GameObject* go = engine::GameObject::Create(std::move(name));
    // Parented without keeping the world pose; the position and rotation that follow are local to
    // the parent.
    go->transform().SetParent(&parent, false);
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalRotation(engine::math::Euler(euler));
    return go;
}

engine::GameObject* Part(engine::Transform& parent, std::string name, engine::PrimitiveType shape,
                         const engine::Color& color, const engine::Vector3& position,
                         const engine::Vector3& size, const engine::Vector3& euler) {
    engine::GameObject* go = Joint(parent, std::move(name), position, euler);
    // Children of a part would inherit this scale, so hang further pieces under a joint instead.
    go->transform().SetLocalScale(size);
    go->AddComponent<engine::MeshRenderer>(shape, color);
    return go;
}

}  // namespace game::content
