/*
 * Carries one placed item from its appearance to its removal. It starts in APPEAR, where it
 * watches for the magnet and for ground beneath it; the magnet moves it to ATTRACT and back, and a
 * pick-up or lost ground leads on to PICKUP or DIE. DIE tells the item manager and destroys the
 * object. State changes go through SetState, which refuses them while play is stopped or the item
 * is dead unless they are forced.
 */
#include "game/actors/item/DropItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/actors/item/DropItemManager.h"
#include "game/core/GlobalDefines.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayFacts.h"
#include "game/sound/SoundManager.h"
#include "game/ui/play/PlayHud.h"

namespace game {

namespace {
// Lists a transform and its descendants, parent first, but stops at an inactive one together with
// everything under it. StartOperation therefore switches on only what was active when the item
// woke.
void Collect(engine::Transform& t, engine::RecycledVector<engine::Ref<engine::Transform>>& out) {
    if (!t.gameObject().activeSelf()) {
        return;
    }
    out.emplace_back(&t);
    for (engine::Transform* c : t.children()) {
        Collect(*c, out);
    }
}
// Every particle system of the item, inactive ones too.
void ReserveEffects(engine::GameObject& go) {
    for (const auto& c : go.components()) {
        if (auto* fx = dynamic_cast<engine::ParticleSystem*>(c.get())) {
            fx->ReserveParticles();
        }
    }
    for (engine::Transform* child : go.transform().children()) {
        ReserveEffects(child->gameObject());
    }
}
}  // namespace

void DropItem::OnAwake() {
    CacheComponents();
    // A default value that stands until Init sets the real one.
    cost = 1;
    childrenObjs.clear();
    Collect(transform(), childrenObjs);
    // Items are made anew for every one placed: their effects get their storage with them, so
    // the frame of a pick-up allocates nothing.
    ReserveEffects(gameObject());
    CurrentState(STATE::NONE);
}

void DropItem::OnEnable() {
    // Taken off both events in OnDisable, which runs before the item is destroyed. A bare
    // pointer fits the handler's own storage, so a new item's subscription allocates nothing.
    playStateHandle_ = PlayEvents::OnChangePlayState.Subscribe([this](PlayState s) { OnChangePlayState(s); });
    stopActionHandle_ = PlayEvents::OnChangeStopAction.Subscribe([this](bool stop) { _stopAction = stop; });
}

void DropItem::OnDisable() {
    PlayEvents::OnChangePlayState.Unsubscribe(playStateHandle_);
    PlayEvents::OnChangeStopAction.Unsubscribe(stopActionHandle_);
}

void DropItem::OnChangePlayState(PlayState playState) {
    if (playState == PlayState::GAME_OVER) {
        // Forced, because IsUpdatable may already be false when the game ends and an ordinary
        // change would then be refused.
        StopAllRoutines();
        SetState(STATE::NONE, true);
    }
}

bool DropItem::IsUpdatable() const {
    if (PlayFacts::IsEndGame()) {
        return false;
    }
    return !_stopAction && !_isDie;
}

// Returns whether the change was made; on false the item stays in its current state.
bool DropItem::SetState(STATE state, bool force) {
    if (!force && !IsUpdatable()) {
        return false;
    }
    CurrentState(state);
    return true;
}

void DropItem::Init(int itemCost, int id) {
    cost = itemCost;
    _id = id;
}

void DropItem::StartOperation(const engine::Vector3& pos) {
    ClearEffects();
    // Both flags must be down before the item can act, since APPEAR_Update does nothing while
    // either is up. The collider is enabled again because PICKUP_EnterState turns it off.
    _stopAction = false;
    _isDie = false;
    if (_collider) {
        _collider->SetEnabled(true);
    }
    transform().SetPosition(pos);
    gameObject().SetActive(true);
    // Index 0 is the item itself, already active by now.
    for (std::size_t i = 1; i < childrenObjs.size(); ++i) {
        if (engine::Transform* t = childrenObjs[i].get()) {
            t->gameObject().SetActive(true);
        }
    }
    // Zero makes the first update look for ground at once rather than after a full interval.
    groundCheckIn_ = 0.f;
    engine::Trace::Line("item placed {} at ({:.1f}, {:.1f})", KindName(), pos.x, pos.z);
    SetState(STATE::APPEAR, true);
}

void DropItem::FinishOperation() {
    ClearEffects();
    if (DropItemManager* items = DropItemManager::InstanceOrNull()) {
        items->ReLoadItem();
    }
    // Items are not kept for reuse: the manager is told first, then the object goes.
    engine::Destroy(&gameObject());
}

engine::Routine DropItem::LoadEffects() {
    co_return;
}

engine::Routine DropItem::LoadSounds() {
    if (!sfxOnState.getcoin.empty()) {
        co_await SoundManager::Instance()->LoadSFXAudioClip(sfxOnState.getcoin);
    }
}

void DropItem::PlayFx(engine::ParticleSystem* fx) {
    if (fx) {
        fx->Play();
    }
}

void DropItem::PlaySfx(const std::string& sfxName) {
    if (!sfxName.empty()) {
        SoundManager::Instance()->PlayOneShot(sfxName);
    }
}

std::string DropItem::PickUpSound() const {
    return sfxOnState.getcoin;
}

// The idle effect is left running; only the appear and pick-up effects are emptied.
void DropItem::ClearEffects() {
    for (engine::ParticleSystem* fx : {fxOnState.appear.get(), fxOnState.pickUp.get()}) {
        if (fx) {
            fx->Clear();
        }
    }
}

// The state is entered once however often this is called, and it is forced so that a pick-up
// counts even while updates are held. SwitchTimerOn runs on each call.
void DropItem::Pickup() {
    if (!HasCurrentState() || CurrentState() != STATE::PICKUP) {
        SetState(STATE::PICKUP, true);
    }
    SwitchTimerOn();
}

// ---- states ---------------------------------------------------------------------------------

engine::Routine DropItem::APPEAR_EnterState() {
    if (LoadsSoundsOnAppear()) {
        // Started as a routine of its own, so the appear effects do not wait for the sound to
        // load.
        StartRoutine(LoadSounds());
    }
    PlayFx(fxOnState.appear.get());
    PlayFx(fxOnState.idle.get());
    co_return;
}

bool DropItem::GroundBelow() const {
    const auto* sphere = dynamic_cast<const engine::SphereCollider*>(_collider.get());
    const float radius = sphere ? sphere->radius() : 0.f;
    // The ray starts one collider radius above the item's position, so a floor level with that
    // position still lies below the start. Without a sphere collider it starts at the position
    // itself.
    const engine::Vector3 origin = transform().position() + transform().up() * radius;
    return engine::Physics::Raycast(origin, -transform().up());
}

void DropItem::APPEAR_Update() {
    if (!IsUpdatable()) {
        return;
    }
    DropItemManager* items = DropItemManager::InstanceOrNull();
    if (items && items->isMagneticTime) {
        SetState(STATE::ATTRACT, false);
    }
    // Every query brings the whole physics world up to date first, so a field of items looks
    // for ground a few times a second rather than each one every frame: the floor under a
    // resting item only changes as the arena's tiles move on.
    groundCheckIn_ -= engine::Time::deltaTime();
    if (groundCheckIn_ > 0.f) {
        return;
    }
    // Spread over the interval, so the field never looks all in one frame.
    static unsigned spread = 0;
    // The counter is shared by all items, so successive checks get different waits: from 1 times
    // the interval, in steps of an eighth, up to 1.875 times, and then back to 1.
    groundCheckIn_ = kGroundCheckInterval * (1.f + static_cast<float>(spread++ % 8) / 8.f);
    if (!GroundBelow()) {
        SetState(STATE::DIE, false);
    }
}

// Treats both positions as vectors from the world origin, turns the direction along the arc
// between them and blends the lengths linearly. From (4, 0, 0) to (0, 0, 2) with t = 0.5 the angle
// is 90 degrees, the direction (0.71, 0, 0.71) and the length 3, which gives about (2.12, 0,
// 2.12).
engine::Vector3 DropItem::AttractStep(const engine::Vector3& item, const engine::Vector3& player, float t) {
    t = std::clamp(t, 0.f, 1.f);
    const float la = engine::math::Magnitude(item);
    const float lb = engine::math::Magnitude(player);
    // A point at the origin has no direction and would divide by zero, so a straight blend is
    // used.
    if (la < 1e-5f || lb < 1e-5f) {
        return engine::math::Lerp(item, player, t);
    }
    const engine::Vector3 a = item / la;
    const engine::Vector3 b = player / lb;
    // Rounding can push the dot product slightly past 1, where acos gives no number; hence the
    // clamp.
    const float angle = std::acos(std::clamp(engine::math::Dot(a, b), -1.f, 1.f));
    engine::Vector3 dir = a;
    if (angle > 1e-5f) {
        const float s = std::sin(angle);
        dir = a * (std::sin((1.f - t) * angle) / s) + b * (std::sin(t * angle) / s);
    }
    return dir * (la + (lb - la) * t);
}

void DropItem::ATTRACT_Update() {
    if (!IsUpdatable()) {
        return;
    }
    DropItemManager* items = DropItemManager::InstanceOrNull();
    if (!items || !items->isMagneticTime) {
        SetState(STATE::APPEAR, false);
    }
    engine::Transform* player = items ? items->playerTr.get() : nullptr;
    if (!player) {
        return;
    }
    const engine::Vector3 p = transform().position();
    // Items beyond the magnet's radius stay put. The step is a share of the way left, so with an
    // attractSpeed of 5 and a frame of 0.02 s it is about a tenth.
    if (engine::math::Distance(p, player->position()) <= items->magnetRadius) {
        transform().SetPosition(AttractStep(p, player->position(), engine::Time::deltaTime() * attractSpeed));
    }
}

engine::Routine DropItem::PICKUP_EnterState() {
    engine::Trace::Line("item picked {}", KindName());
    hud::ShowItemCaption(ID());
    PickUpStep();
    // The effects are cleared before the pick-up burst is played; clearing afterwards would wipe
    // out the burst.
    ClearEffects();
    if (_collider) {
        _collider->SetEnabled(false);
    }
    if (ObjectImg) {
        ObjectImg->SetActive(false);
    }
    PlaySfx(PickUpSound());
    engine::ParticleSystem* fx = fxOnState.pickUp.get();
    if (fx && ActivatesPickUpEffect()) {
        fx->gameObject().SetActive(true);
    }
    // The burst is played only if its object is active along with all its parents; one left
    // inactive is passed over.
    if (fx && fx->gameObject().activeInHierarchy()) {
        fx->Play();
    }
    AfterPickUpEffect();
    co_return;
}

void DropItem::PICKUP_Update() {
    if (!IsUpdatable()) {
        return;
    }
    engine::ParticleSystem* fx = fxOnState.pickUp.get();
    // The item stays until its burst has finished; without an effect it moves on to DIE at the
    // first update.
    if (!fx || !fx->isPlaying()) {
        SetState(STATE::DIE, false);
    }
    StartRoutine(CreateAgain());
}

engine::Routine DropItem::CreateAgain() {
    co_await engine::Seconds{GlobalDefines::COIN_REGEN_TIME};
    if (DropItemManager* items = DropItemManager::InstanceOrNull()) {
        items->ReLoadItem();
    }
}

engine::Routine DropItem::DIE_EnterState() {
    // Set first, so that IsUpdatable is already false while the item is being removed.
    _isDie = true;
    FinishOperation();
    co_return;
}

}  // namespace game
