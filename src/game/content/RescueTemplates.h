#pragma once
// The human container "Players/FindMe", the ten human bodies "Players/FindMe01" to
// "Players/FindMe10" (each dressed as one of the characters, on foot and waving), and the exit
// "Exitprefab/Exitprefab".

namespace game::content {

void RegisterRescueTemplates();

}  // namespace game::content
