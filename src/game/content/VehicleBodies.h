#pragma once
// The ten vehicles' looks: their sizes, wheels, driver and the body with its signature detail
// (a light bar, a roof sign, a rear wing, a giant cone, a chest of gold, a red cross, huge
// wheels, a roll cage with a fan, a plow blade, a radar dish).

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"

namespace game::content {

struct VehicleSpec {
    const char* playName;
    engine::Vector3 size;  // the body's box: width, height, length
    float wheelDiameter;
    float wheelWidth;
    float track;  // x of the wheel centres
    float axleFront;
    float axleRear;
    engine::Vector3 seat;  // where the driver sits
    engine::Color skin, shirt, hair, hub;
    void (*body)(engine::Transform* model);
    void (*outfit)(engine::Transform* head);
};

const std::vector<VehicleSpec>& VehicleSpecs();

}  // namespace game::content
