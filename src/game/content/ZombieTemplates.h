#pragma once
// The zombie templates "Enemy/MonZom01" to "Enemy/MonZom10" and the dash zombie "Enemy/DashZom01".

namespace game::content {

void RegisterZombieTemplates();

}  // namespace game::content
