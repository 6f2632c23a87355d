/*
 * Builds the "items" scene: the shared stage, an unseen floor for the items to find, and one of
 * each drop item in two rows. Each item is started through its own StartOperation, which gets the
 * position, instead of being moved by its transform.
 */
#include "game/content/ItemGallery.h"

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/item/DropItem.h"
#include "game/content/GalleryStage.h"

namespace game::content {
namespace {

void BuildItems(engine::Scene& scene) {
    BuildGalleryStage(scene);
    // Items look for ground under them and die without it.
    engine::GameObject* ground = scene.CreateGameObject("ItemGround");
    ground->transform().SetPosition({0.f, -0.1f, 0.f});
    // The box is 0.2 thick and centred at -0.1, so its top lies at y = 0, level with the grass. It
    // has a collider but no renderer.
    ground->transform().SetLocalScale({60.f, 0.2f, 60.f});
    ground->AddComponent<engine::BoxCollider>();
    const char* names[] = {"ItemGold",          "ItemAddHp",           "ItemMagnetic",
                           "ItemFeverCharger",  "ItemElectronicShock", "ItemBomb",
                           "ItemInvisibleCloak"};
    for (int i = 0; i < 7; ++i) {
        engine::GameObject* go = engine::Resources::Instantiate(std::string("DropItems/") + names[i]);
        if (!go) {
            continue;
        }
        // Four items stand at x = -6.75 to 6.75, 4.5 apart; the other three are shifted by 2.2 to
        // -4.55, -0.05 and 4.45, roughly centred between them.
        const float x = (static_cast<float>(i % 4) - 1.5f) * 4.5f;
        const float z = i < 4 ? 6.f : -1.f;
        if (auto* item = go->GetComponent<DropItem>()) {
            item->StartOperation({x + (i < 4 ? 0.f : 2.2f), 0.f, z});
        }
    }
}

}  // namespace

void RegisterItemGallery() {
    engine::SceneManager::Register("items", BuildItems);
}

}  // namespace game::content
