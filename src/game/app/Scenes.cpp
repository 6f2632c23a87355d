/*
 * Fills the registries that scenes draw on. One call runs the content module's register functions
 * for UI, characters, vehicles, enemies, items, galleries and service previews, then gives the
 * scene manager two named builders. It returns nothing and passes no data between the steps, so
 * whatever a step registers is kept by the module it calls.
 */
#include "game/app/Scenes.h"

#include "engine/core/SceneManager.h"
#include "game/content/BossGallery.h"
#include "game/content/BossTemplates.h"
#include "game/content/ChaSelectTemplates.h"
#include "game/content/CharacterIcons.h"
#include "game/content/DailyRewardTemplates.h"
#include "game/content/EffectTemplates.h"
#include "game/content/HordeGallery.h"
#include "game/content/ItemGallery.h"
#include "game/content/ItemTemplates.h"
#include "game/content/JoystickPanel.h"
#include "game/content/LobbyIcons.h"
#include "game/content/ModeSelectTemplates.h"
#include "game/content/PlayCanvas.h"
#include "game/content/PlayerVehicles.h"
#include "game/content/PointerTemplates.h"
#include "game/content/RescueGallery.h"
#include "game/content/RescueTemplates.h"
#include "game/content/ServicePreviews.h"
#include "game/content/VehicleGallery.h"
#include "game/content/ZombieTemplates.h"
#include "game/scenes/PlaySceneContent.h"

namespace game {

void RegisterScenes() {
    content::RegisterUiTemplates();
    content::RegisterModeSelectTemplates();
    content::RegisterChaSelectTemplates();
    content::RegisterDailyRewardTemplates();
    content::RegisterCharacterIcons();
    content::RegisterLobbyIcons();
    content::RegisterPlayerTemplates();
    content::RegisterJoystickSprites();
    content::RegisterVehicleGallery();
    content::RegisterEffectTemplates();
    content::RegisterZombieTemplates();
    content::RegisterBossTemplates();
    content::RegisterProjectileTemplates();
    content::RegisterItemTemplates();
    content::RegisterItemGallery();
    content::RegisterHordeGallery();
    content::RegisterBossGallery();
    content::RegisterRescueTemplates();
    content::RegisterPointerTemplates();
    content::RegisterServicePreviews();
    content::RegisterRescueGallery();
    // The builders are handed over as functions and not run here, so no scene is built by this
    // call. The names are lookup keys: "Initialize" is also the launch options' default first
    // scene, so renaming it here alone would break that match.
    engine::SceneManager::Register("Initialize", BuildInitializeScene);
    engine::SceneManager::Register("Play", BuildPlayScene);
}

}  // namespace game
