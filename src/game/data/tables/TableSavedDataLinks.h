#pragma once
// While a table set lives, the saved-state managers ask it which characters exist and how
// many levels each mode has; before one is loaded (the saved data is read before the first
// scene) they ask the shipped tables' files, and without those they use their fallbacks.

namespace game {

class TableManager;

// Reads the characters and the mission levels from the shipped tables' files, for the links
// to answer from while no table set is connected.
void LinkSavedDataToShippedTables();

void ConnectSavedDataLinks(TableManager& manager);
// Only the manager that connected the links disconnects them.
void DisconnectSavedDataLinks(TableManager& manager);

}  // namespace game
