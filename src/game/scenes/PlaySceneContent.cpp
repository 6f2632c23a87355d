/*
 * Builds the objects of the start-up scene and the play scene in code. Each builder first resets
 * the shared render settings through Look, then creates cameras, canvases and the component that
 * drives the scene. The play scene adds a light, a minimap camera, the arena and the managers.
 * Order matters: the main camera copies its background from the render settings, so Look has to
 * run before it. Public fields are filled in right after a component is added, ahead of any
 * routine that reads them.
 */
#include "game/scenes/PlaySceneContent.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "game/actors/effects/EffectManager.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/item/DropItemManager.h"
#include "game/actors/player/PlayerManager.h"
#include "game/actors/rescue/EscapeManager.h"
#include "game/camera/CameraPositioner.h"
#include "game/camera/MinimapCam.h"
#include "game/camera/SmoothFollowCam.h"
#include "game/content/Arena.h"
#include "game/content/PlayCanvas.h"
#include "game/content/ServiceScreens.h"
#include "game/content/SoundCatalog.h"
#include "game/play/PlayManager.h"
#include "game/play/ScoreController.h"
#include "game/scenes/PlayScene.h"
#include "game/scenes/StartScene.h"
#include "game/sound/SoundList.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Where the player manager is placed: 7.2 units ahead of the main camera's z of -15.2.
const Vector3 kPlayerStart{0.f, 0.f, -8.f};

void Look() {
    engine::RenderSettings& rs = engine::RenderSettings::Current();
    // Starts from the defaults so that no setting of the scene before carries over; a field not
    // set below has its default value.
    rs = engine::RenderSettings{};
    rs.fogColor = Color::Hex(0xc9d3da);
    rs.fogStart = 45.f;
    rs.fogEnd = 130.f;
    rs.shadowDistance = 40.f;
    // 1024 texels over 40 m look the same as 2048 from this camera, and cost a pass less.
    rs.shadowResolution = 1024;
    rs.ambientSky = Color(0.58f, 0.63f, 0.72f);
    rs.ambientGround = Color(0.34f, 0.31f, 0.27f);
}

void Sun(engine::Scene& scene) {
    GameObject* sun = scene.CreateGameObject("Directional Light");
    sun->transform().SetEulerAngles({55.f, -30.f, 0.f});
    auto* light = sun->AddComponent<engine::Light>();
    light->intensity = 1.3f;
    light->shadowStrength = 0.7f;
}

void MainCamera(engine::Scene& scene) {
    GameObject* cam = scene.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    // The "Original" pose: behind and above the vehicle.
    cam->transform().SetPosition({0.f, 22.f, -15.2f});
    // Pitched 60 degrees down from a height of 22, the view axis meets the ground about 22 / tan
    // 60 = 12.7 units ahead, at z = -2.5, some 5.5 units in front of the vehicle's start.
    cam->transform().SetEulerAngles({60.f, 0.f, 0.f});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 65.f;
    // Well past the fog's end at 130, so distant things are lost in the fog before they reach the
    // clip plane.
    camera->farClipPlane = 300.f;
    // The same colour as the fog, so fully fogged ground and the empty background blend without an
    // edge. This reads what Look has set.
    camera->backgroundColor = engine::RenderSettings::Current().fogColor;
    camera->blur = false;
    auto* follow = cam->AddComponent<SmoothFollowCam>();
    // The follow component moves the transform it is given, here that of its own object.
    follow->camTransform = &cam->transform();
    cam->AddComponent<CameraPositioner>();
}

void MinimapCamera(engine::Scene& scene) {
    GameObject* cam = scene.CreateGameObject("Minimap Camera");
    cam->transform().SetPosition({0.f, 35.f, 0.f});
    // Straight down from a height of 35; with the orthographic projection things keep their size
    // whatever their height.
    cam->transform().SetEulerAngles({90.f, 0.f, 0.f});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 40.f;
    camera->depth = -1.f;
    camera->backgroundColor = Color::Hex(0x2b3338);
    // Draws into its own texture instead of the screen; MinimapView gets this camera as its source
    // below.
    camera->targetTexture = std::make_shared<engine::RenderTexture>(256, 256);
    camera->textureRefreshInterval = 2;
    // A map reads as well without shadows, and is then drawn while the view rasterises.
    camera->renderShadows = false;
    cam->AddComponent<minimapCam>();
    cam->AddComponent<MinimapView>()->source = camera;
}

void Managers(engine::Scene& scene) {
    GameObject* managers = scene.CreateGameObject("PlayManager");
    managers->AddComponent<PlayManager>();
    managers->AddComponent<ScoreController>();
    auto* sounds = managers->AddComponent<SoundList>();
    sounds->sfxSound = sounds::SoundCatalog::SoundListSfx();
    sounds->bossSfxSound = sounds::SoundCatalog::SoundListBossSfx();
    // An empty name would make EnsureFader return without creating a fader, and scene changes
    // would then skip the fade.
    managers->AddComponent<PlayScene>()->faderPrefab = "UI/Fader";
    // The vehicle starts here, south of the point it turns to face at the start.
    GameObject* players = scene.CreateGameObject("PlayerManager");
    players->transform().SetPosition(kPlayerStart);
    players->AddComponent<PlayerManager>();
    scene.CreateGameObject("EnemyManager")->AddComponent<EnemyManager>();
    scene.CreateGameObject("EscapeManager")->AddComponent<EscapeManager>();
    scene.CreateGameObject("DropItemManager")->AddComponent<DropItemManager>();
    // The returned pointer is not needed here; the call is made for its own effect, as this
    // manager gets no object from this function.
    EffectManager::Instance();
}

}  // namespace

// Shares Look with the play scene but gives the camera its own dark background in place of the fog
// colour. StartScene, added last, leads on to the next scene after its wait.
void BuildInitializeScene(engine::Scene& scene) {
    Look();
    GameObject* cam = scene.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0.f, 10.f, -10.f});
    cam->transform().SetEulerAngles({40.f, 0.f, 0.f});
    cam->AddComponent<engine::Camera>()->backgroundColor = Color::Hex(0x1d2327);
    content::BuildTitleCanvas();
    content::BuildServices();
    GameObject* start = scene.CreateGameObject("StartScene");
    start->AddComponent<StartScene>()->faderPrefab = "UI/Fader";
}

void BuildPlayScene(engine::Scene& scene) {
    // The table set comes first so every text of the scene finds its language row.
    if (engine::GameObject* tables = engine::Resources::Instantiate("Tables/TableManager")) {
        tables->SetName("TableManager");
    }
    Look();
    Sun(scene);
    MainCamera(scene);
    MinimapCamera(scene);
    content::BuildArena();
    Managers(scene);
    content::BuildPlayCanvas();
}

}  // namespace game
