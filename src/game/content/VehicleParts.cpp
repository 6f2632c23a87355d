/*
 * Builds the vehicles' pieces as small trees of scene nodes: Node makes a bare node in its
 * parent's space, Part adds a scale and a coloured mesh to one, and Wheel and Driver assemble
 * several. Children inherit a part's scale, so pieces hung on a tyre or a head are measured as
 * fractions of it. Nothing is kept here between calls; each function hands back a node for the
 * caller to build on.
 */
#include "game/content/VehicleParts.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace game::content::parts {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

GameObject* Node(engine::Transform* parent, const char* name, const Vector3& pos, const Vector3& euler) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(parent, false);
    go->transform().SetLocalPosition(pos);
    go->transform().SetLocalEulerAngles(euler);
    return go;
}

GameObject* Part(engine::Transform* parent, const char* name, PrimitiveType shape, const Color& color,
                 const Vector3& pos, const Vector3& scale, const Vector3& euler, bool shadows) {
    GameObject* go = Node(parent, name, pos, euler);
    go->transform().SetLocalScale(scale);
    go->AddComponent<engine::MeshRenderer>(shape, color)->castShadows = shadows;
    return go;
}

GameObject* Wheel(engine::Transform* parent, const char* name, const Vector3& pos, float diameter,
                  float width, const Color& hub) {
    // The outer node is neither turned nor scaled. The tyre child carries the 90-degree turn and
    // the size, so it can spin without disturbing the wheel's mount.
    GameObject* wheel = Node(parent, name, pos);
    // A cylinder is 2 high along y: turned onto x it is the axle; half the width as its scale.
    GameObject* tyre = Part(&wheel->transform(), "Tyre", PrimitiveType::Cylinder, kTyre, Vector3(0.f),
                            {diameter, width * 0.5f, diameter}, {0.f, 0.f, 90.f});
    // The hub and a spoke poke out of both faces of the tyre and turn with it.
    Part(&tyre->transform(), "Hub", PrimitiveType::Cylinder, hub, Vector3(0.f), {0.55f, 1.04f, 0.55f},
         Vector3(0.f), false);
    // A box is 1 high where the cylinder is 2, so 2.16 reaches 1.08 each way, just past the hub's
    // 1.04.
    Part(&tyre->transform(), "Spoke", PrimitiveType::Box, kDark, Vector3(0.f), {0.14f, 2.16f, 0.62f},
         Vector3(0.f), false);
    return wheel;
}

GameObject* Driver(engine::Transform* parent, const Vector3& seat, const Color& skin, const Color& shirt,
                   const Color& hair) {
    GameObject* driver = Node(parent, "Driver", seat);
    engine::Transform* d = &driver->transform();
    Part(d, "Torso", PrimitiveType::Capsule, shirt, {0.f, 0.35f, 0.f}, {0.55f, 0.3f, 0.4f});
    Part(d, "ArmL", PrimitiveType::Capsule, shirt, {-0.26f, 0.42f, 0.28f}, {0.16f, 0.22f, 0.16f},
         {70.f, 0.f, 0.f});
    Part(d, "ArmR", PrimitiveType::Capsule, shirt, {0.26f, 0.42f, 0.28f}, {0.16f, 0.22f, 0.16f},
         {70.f, 0.f, 0.f});
    Part(d, "SteeringWheel", PrimitiveType::Cylinder, kDark, {0.f, 0.45f, 0.55f}, {0.42f, 0.03f, 0.42f},
         {-60.f, 0.f, 0.f});
    GameObject* head = Part(d, "Head", PrimitiveType::Sphere, skin, {0.f, 0.9f, 0.f}, {0.42f, 0.44f, 0.42f});
    // Sized in head units: 0.7 of the head's 0.44 height makes the hair about 0.31 high.
    Part(&head->transform(), "Hair", PrimitiveType::Sphere, hair, {0.f, 0.18f, -0.08f}, {1.04f, 0.7f, 1.f},
         Vector3(0.f), false);
    return head;
}

}  // namespace game::content::parts
