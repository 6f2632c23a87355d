#pragma once
// The pick-up item templates "DropItems/ItemGold" to "DropItems/ItemInvisibleCloak": a small
// model that reads as its kind (coin, heart, magnet, fever charge, lightning, bomb, cloak) on a
// coloured ground ring, a trigger sphere tagged "ITEM", and appear and pick-up bursts.

namespace game::content {

void RegisterItemTemplates();

}  // namespace game::content
