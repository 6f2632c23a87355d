#pragma once
// The saved-state managers, driven in the order the game loads and wipes them.

namespace game::saved {

// Deletes every key of the preference store, then each manager's data
// (preferences, characters, user, scores, modes).
void DeleteAll();
// Loads preferences, user, characters, scores and modes, in that order.
void LoadAll();
// Forgets what every manager loaded, without touching the store (a fresh run: tests, tools).
void ResetForNewRun();

}  // namespace game::saved
