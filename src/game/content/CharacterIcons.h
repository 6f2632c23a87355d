#pragma once
// The character pictures "UI/ChaIcon/<playName>": each character's vehicle seen from the side
// with its driver at the wheel, in the colours and with the signature detail of its 3D model.

#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace game::content {

// The picture of a character, or none for a name without one.
std::shared_ptr<engine::ui::Sprite> DrawCharacterIcon(std::string_view playName);

void RegisterCharacterIcons();

}  // namespace game::content
