#include "game/data/saved/SavedData.h"

namespace game::saved {

// The managers join here as they are built; until then there is nothing to load or wipe.
void DeleteAll() {}
void LoadAll() {}

}  // namespace game::saved
