#pragma once
// The dash zombie "Enemy/DashZom01": a zombie biker that aims, charges and explodes.

namespace game::content {

void RegisterDashZombieTemplate();

}  // namespace game::content
