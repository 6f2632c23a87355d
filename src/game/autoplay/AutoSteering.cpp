#include "game/autoplay/AutoSteering.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/PortableDistribution.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/item/DropItemManager.h"
#include "game/actors/item/ItemKinds.h"
#include "game/actors/player/PlayJoystick.h"
#include "game/actors/player/Player.h"
#include "game/core/GlobalData.h"
#include "game/play/PlayManager.h"

namespace game {

namespace {

constexpr int kDecisionFrames = 6;
constexpr float kThreatRadius = 9.f;
constexpr float kGoalRadius = 120.f;
// The joystick is held past the wanted heading: the car eases toward the stick, and without the
// lead it circles a close target instead of reaching it.
constexpr float kSteerGain = 2.f;
constexpr float kTurnDeadBand = 10.f;    // degrees
constexpr float kTurnBackRadius = 15.f;  // a zombie behind but this close is worth turning for
// Where along a boss's light (units ahead of the boss) the driver keeps clear.
constexpr float kLightThreatSteps[] = {5.f, 9.f, 13.f};
// A bomb this much beyond a magnet's reach still counts as in it (the car and the bomb move).
constexpr float kMagnetMargin = 8.f;

engine::ScriptedInput* Script() {
    engine::InputModule* input = engine::InputModule::Current();
    return input ? &input->script() : nullptr;
}

}  // namespace

AutoSteering::AutoSteering() : rng_(engine::Random::seed()) {}

engine::Vector3 AutoSteering::Desired(const engine::Vector3& from, const engine::Vector3& forward,
                                      const engine::Vector3& wander, const Around& around) {
    engine::Vector3 push(0.f);
    for (const engine::Vector3& t : around.threats) {
        const engine::Vector3 away = engine::math::Flat(from - t);
        const float d = std::max(engine::math::Magnitude(away), 0.5f);
        // Like a person, it watches the road ahead: what comes from behind goes unseen.
        const bool seen = engine::math::Dot(forward, -away) > -0.3f * d;
        if (seen && d < kThreatRadius) {
            // Strong up close, nothing at the edge of the radius.
            push += engine::math::Normalized(away) * ((kThreatRadius - d) / d);
        }
    }
    // A bomb the magnet pulls closes faster than the car drives: away from it, first of all.
    engine::Vector3 flee(0.f);
    for (const engine::Vector3& t : around.dangers) {
        flee += engine::math::Normalized(engine::math::Flat(from - t));
    }
    if (engine::math::SqrMagnitude(flee) > 1e-6f) {
        return engine::math::Normalized(engine::math::Flat(flee + push * 0.5f));
    }
    engine::Vector3 pull = wander * 0.4f;
    if (!around.goals.empty()) {
        pull = engine::math::Normalized(engine::math::Flat(around.goals.front() - from));
    }
    // A zombie close by outweighs any pick-up: the car swerves first and collects later.
    engine::Vector3 want = pull + push * 1.5f;
    if (engine::math::SqrMagnitude(want) < 1e-6f) {
        want = wander;
    }
    return engine::math::Normalized(engine::math::Flat(want));
}

void AutoSteering::Drive(PlayManager& pm) {
    Player* player = pm.player.get();
    if (!player || !player->gameObject().activeInHierarchy() || pm._pause) {
        LetGo();
        return;
    }
    if (frame_++ % kDecisionFrames != 0) {
        return;
    }
    if (!seekHurts_) {
        PressFever();
    }
    const engine::Vector3 from = player->transform().position();
    forward_ = player->transform().forward();
    Look(from, pm.IsFeverMode());
    const engine::Vector3 desired = Desired(from, player->transform().forward(), Wander(), around_);
    if (pm.touchMode() == GlobalDefines::TOUCH_MODE::DUAL) {
        SteerTwoHanded(*player, desired);
    } else {
        SteerOneHanded(Sharpened(forward_, desired));
    }
}

void AutoSteering::Look(const engine::Vector3& from, bool fever) {
    engine::Scene& scene = engine::Scene::Current();
    around_.threats.clear();
    around_.goals.clear();
    around_.dangers.clear();
    if (seekHurts_) {
        // Straight at the nearest zombie that is not behind (a U-turn takes too long).
        scene.FindGameObjectsWithTag("ENEMY", found_);
        float best = 0.f;
        for (engine::GameObject* go : found_) {
            const engine::Vector3 to = engine::math::Flat(go->transform().position() - from);
            const float dist = engine::math::Magnitude(to);
            const float d =
                dist + (engine::math::Dot(to, forward_) < 0.f && dist > kTurnBackRadius ? 1000.f : 0.f);
            if (around_.goals.empty() || d < best) {
                best = d;
                around_.goals.assign(1, go->transform().position());
            }
        }
        return;
    }
    // In fever the car rams the boss first (unless its shield is up, when a ram hurts the car),
    // then zombies: the nearest one is a goal, and they are no threat.
    EnemyManager* enemies = EnemyManager::InstanceOrNull();
    const bool ramBoss = fever && !(enemies && enemies->Boss5Shield());
    if (ramBoss) {
        AddNearest(scene, from, "ENEMYBOSS");
    }
    // Where the stage counts humans, the exit and a waiting human still come before a ram.
    const GlobalDefines::PLAY_MODE mode = GlobalData::playMode;
    const bool rescuing = mode == GlobalDefines::PLAY_MODE::RESCUE || mode == GlobalDefines::PLAY_MODE::MAIN;
    if (fever && rescuing) {
        AddNearest(scene, from, "EXIT");
        AddNearest(scene, from, "FINDME");
    }
    if (fever) {
        AddNearest(scene, from, "ENEMY");
    }
    for (const char* tag : {"ENEMY", "ENEMY_DASH", "ENEMYBOSS", "Projectile"}) {
        if ((fever && std::string_view(tag) == "ENEMY") ||
            (ramBoss && std::string_view(tag) == "ENEMYBOSS")) {
            continue;
        }
        scene.FindGameObjectsWithTag(tag, found_);
        for (engine::GameObject* go : found_) {
            around_.threats.push_back(go->transform().position());
        }
    }
    // Outside fever a boss's light is kept clear of (it blocks the fever button): points along
    // its beam are threats.
    if (!fever) {
        scene.FindGameObjectsWithTag("ENEMY_FLASHLIGHT", found_);
        for (engine::GameObject* go : found_) {
            const engine::Vector3 at = go->transform().position();
            const engine::Vector3 ahead = engine::math::Flat(go->transform().forward());
            for (float d : kLightThreatSteps) {
                around_.threats.push_back(at + ahead * d);
            }
        }
    }
    LookAtBombs(scene, from);
    // The exit first, then a human, then the nearest pick-up.
    for (const char* tag : {"EXIT", "FINDME", "ITEM"}) {
        AddNearest(scene, from, tag);
    }
}

void AutoSteering::LookAtBombs(engine::Scene& scene, const engine::Vector3& from) {
    DropItemManager* items = DropItemManager::InstanceOrNull();
    magnetReach_ = items ? items->magnetRadius + kMagnetMargin : 0.f;
    const bool pulling = items && items->IsMagneticTime();
    bombs_.clear();
    scene.FindGameObjectsWithTag("ITEM", found_);
    for (engine::GameObject* go : found_) {
        if (go->GetComponent<ItemBomb>()) {
            bombs_.push_back(go->transform().position());
        }
    }
    // A bomb throws and hurts the car: it is kept clear of, never collected; while the magnet
    // pulls, one in its reach is fled from.
    for (const engine::Vector3& bomb : bombs_) {
        const bool pulled = pulling && engine::math::Distance(from, bomb) < magnetReach_;
        (pulled ? around_.dangers : around_.threats).push_back(bomb);
    }
    // A magnet with a bomb in its reach is driven round, not collected.
    found_.clear();
    scene.FindGameObjectsWithTag("ITEM", found_);
    for (engine::GameObject* go : found_) {
        if (go->GetComponent<ItemMagnetic>() && BombNear(go->transform().position(), magnetReach_)) {
            around_.threats.push_back(go->transform().position());
        }
    }
}

bool AutoSteering::BombNear(const engine::Vector3& at, float radius) const {
    return std::any_of(bombs_.begin(), bombs_.end(),
                       [&](const engine::Vector3& b) { return engine::math::Distance(at, b) < radius; });
}

void AutoSteering::AddNearest(engine::Scene& scene, const engine::Vector3& from, const char* tag) {
    scene.FindGameObjectsWithTag(tag, found_);
    engine::GameObject* nearest = nullptr;
    // The exit and the waiting human are worth any drive; pick-ups only close by.
    float best = std::string_view(tag) == "ITEM" ? kGoalRadius : std::numeric_limits<float>::max();
    for (engine::GameObject* go : found_) {
        if (go->GetComponent<ItemBomb>() ||
            (go->GetComponent<ItemMagnetic>() && BombNear(go->transform().position(), magnetReach_))) {
            continue;
        }
        const float d = engine::math::Distance(from, go->transform().position());
        if (d < best) {
            best = d;
            nearest = go;
        }
    }
    if (nearest) {
        around_.goals.push_back(nearest->transform().position());
    }
}

engine::Vector3 AutoSteering::Wander() {
    if (wanderFrames_ <= 0) {
        const engine::PortableRealDistribution turn{-100.f, 100.f};
        const engine::PortableIntDistribution hold{60, 200};
        wanderYaw_ += turn(rng_);
        wanderFrames_ = hold(rng_);
    }
    wanderFrames_ -= kDecisionFrames;
    return engine::math::Euler(0.f, wanderYaw_, 0.f) * engine::math::kForward;
}

engine::Vector3 AutoSteering::Sharpened(const engine::Vector3& forward, const engine::Vector3& desired) {
    const engine::Vector3 ahead = engine::math::Normalized(engine::math::Flat(forward));
    if (engine::math::SqrMagnitude(ahead) < 1e-6f) {
        return desired;
    }
    const float angle = engine::math::SignedAngle(ahead, desired, engine::math::kUp);
    const float sharper = std::clamp(angle * kSteerGain, -170.f, 170.f);
    return engine::math::Euler(0.f, sharper, 0.f) * ahead;
}

void AutoSteering::SteerOneHanded(const engine::Vector3& desired) {
    PlayJoystick* stick = PlayJoystick::InstanceOrNull();
    engine::ScriptedInput* script = Script();
    if (!stick || !stick->virtualJoystick || !script) {
        return;
    }
    engine::ui::RectTransform* rt = stick->virtualJoystick->background()->rectTransform();
    const engine::Vector3 c = rt->worldCenter();
    const float half = rt->rect().width * 0.5f;
    // The camera looks along +z, so the joystick's up is the world's forward.
    const engine::Vector2 centre(c.x, c.y);
    const engine::Vector2 to = centre + engine::Vector2(desired.x, desired.z) * (0.8f * half);
    if (!fingerDown_) {
        if (!script->idle()) {
            return;
        }
        script->Drag(centre, to, 2, false);
        fingerDown_ = true;
    } else if (script->idle()) {
        script->MoveTo(to, 1);
    }
}

void AutoSteering::SteerTwoHanded(const Player& player, const engine::Vector3& desired) {
    engine::ScriptedInput* script = Script();
    engine::Application* app = engine::Application::Current();
    if (!script || !app || !script->idle()) {
        return;
    }
    const float angle = engine::math::SignedAngle(player.transform().forward(), desired, engine::math::kUp);
    if (std::abs(angle) < kTurnDeadBand) {
        return;
    }
    const float w = static_cast<float>(app->screenWidth());
    const float h = static_cast<float>(app->screenHeight());
    script->Hold({angle > 0.f ? w * 0.8f : w * 0.2f, h * 0.62f}, kDecisionFrames - 1);
}

void AutoSteering::PressFever() {
    engine::GameObject* go = engine::Scene::Current().FindWithTag("FEVERBUTTON");
    engine::ui::Button* button = go ? go->GetComponentInChildren<engine::ui::Button>() : nullptr;
    if (button && button->IsInteractable() && button->gameObject().activeInHierarchy()) {
        engine::Trace::Line("autoplay presses fever");
        button->Press();
    }
}

void AutoSteering::LetGo() {
    if (!fingerDown_) {
        return;
    }
    fingerDown_ = false;
    if (engine::ScriptedInput* script = Script()) {
        script->Release();
    }
}

}  // namespace game
