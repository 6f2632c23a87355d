#pragma once
// While a table set lives, the saved-state managers ask it which characters exist and how
// many levels each mode has; without one they use their fallbacks.

namespace game {

class TableManager;

void ConnectSavedDataLinks(TableManager& manager);
// Only the manager that connected the links disconnects them.
void DisconnectSavedDataLinks(TableManager& manager);

}  // namespace game
