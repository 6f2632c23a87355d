#pragma once
// The characters' vehicles: one template "Players/<playName>" per character, each a distinct
// low-poly vehicle with its driver, the Player component and its effects, and the vehicles'
// effect templates.

#include <string_view>
#include <vector>

namespace game::content {

// The play names that have a vehicle, in character order.
const std::vector<std::string_view>& VehiclePlayNames();

void RegisterPlayerTemplates();

}  // namespace game::content
