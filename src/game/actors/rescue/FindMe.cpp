/*
 * Runs a rescued person's life as a small state machine. Awake leaves it in NONE with colliders
 * off, the spawner then enables them and enters IDLE, and SetFree moves it to SETFREE, which
 * returns to NONE. NONE therefore serves both as start and as end, and the dead flag decides
 * whether entering it destroys the object.
 */
#include "game/actors/rescue/FindMe.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/actors/rescue/TellEnemiesLocations.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/play/PlayFacts.h"
#include "game/sound/SoundManager.h"

namespace game {

// Colliders stay off until showCols, so the player cannot touch the object before it has its
// place. Only colliders present at this moment are collected; a body attached later is not in
// cols.
void FindMe::OnAwake() {
    cols.clear();
    for (engine::Collider* c : gameObject().GetComponentsInChildren<engine::Collider>()) {
        c->SetEnabled(false);
        cols.emplace_back(c);
    }
    CurrentState(STATE::NONE);
}

void FindMe::showCols() {
    SetCollidersEnabled(true);
}

void FindMe::SetCollidersEnabled(bool on) {
    for (const auto& c : cols) {
        if (c) {
            c->SetEnabled(on);
        }
    }
}

// The flag is set before the state change because NONE_EnterState destroys only a dead person, and
// CalculateDistance skips one. Turning the colliders off prevents a second touch during the run.
void FindMe::SetFree() {
    dead = true;
    SetCollidersEnabled(false);
    engine::Trace::Line("human freed id={}", identity);
    CurrentState(STATE::SETFREE);
}

// Every language other than Japanese gets the English bubbles.
bool FindMe::JapaneseBubbles() {
    return PreferencesDataManager::GetLanguage() == GlobalDefines::LANGUAGE::Japanese;
}

void FindMe::ShowHelpEffect(bool show) {
    const auto& bubble = JapaneseBubbles() ? helpEffectJapanese : helpEffectEnglish;
    if (bubble) {
        bubble->SetActive(show);
    }
}

void FindMe::ShowThankEffect(bool show) {
    const auto& bubble = JapaneseBubbles() ? thankEffectJapanese : thankEffectEnglish;
    if (bubble) {
        bubble->SetActive(show);
    }
}

void FindMe::SetAnimation(const std::string& animName, bool action) {
    if (animator) {
        animator->SetBool(animName, action);
    }
}

// Leaving the play state counts as over even when the end flag is not set.
bool FindMe::PlayIsOver() const {
    return PlayFacts::IsEndGame() || !PlayFacts::IsPlayState();
}

void FindMe::TurnToward(const engine::Vector3& direction) {
    // Two positions that nearly coincide give no usable direction, so the rotation is kept. The
    // limit is on the squared length, so 1e-8 means a length of 0.0001.
    if (engine::math::SqrMagnitude(direction) < 1e-8f) {
        return;
    }
    const engine::Quaternion look = engine::math::LookRotation(direction);
    // Covers a share of the remaining turn each frame: at 60 frames a second 3/60, or 5 percent,
    // so the turn starts fast and eases out.
    transform().SetRotation(
        engine::math::Slerp(transform().rotation(), look, engine::Time::deltaTime() * kTurnSpeed));
}

engine::Routine FindMe::NONE_EnterState() {
    ShowThankEffect(false);
    if (dead) {
        engine::Destroy(&gameObject());
    }
    co_return;
}

engine::Routine FindMe::IDLE_EnterState() {
    if (obj) {
        animator = obj->GetComponentInChildren<engine::Animator>();
    }
    ShowHelpEffect(true);
    co_return;
}

void FindMe::IDLE_Update() {
    if (PlayIsOver()) {
        CurrentState(STATE::NONE);
        return;
    }
    if (engine::GameObject* player = engine::FindWithTag("Player")) {
        TurnToward(player->transform().position() - transform().position());
    }
}

engine::Routine FindMe::SETFREE_EnterState() {
    SoundManager::Instance()->PlayOneShot("Rescue_People");
    TellEnemiesLocations::HideptIfAny();
    SetAnimation("isEscape", true);
    if (findmeShadow) {
        findmeShadow->SetActive(false);
    }
    ShowHelpEffect(false);
    ShowThankEffect(true);
    // At a speed of 20 the half second gives a run of about 10 units.
    co_await engine::Seconds{kGoneAfter};
    CurrentState(STATE::NONE);
}

void FindMe::SETFREE_Update() {
    if (PlayIsOver()) {
        CurrentState(STATE::NONE);
        return;
    }
    engine::GameObject* player = engine::FindWithTag("Player");
    if (!player) {
        return;
    }
    const engine::Vector3 away = transform().position() - player->transform().position();
    // The step follows the current heading, not the away direction. As IDLE turned the person
    // towards the player, the path bends round while TurnToward works.
    transform().SetPosition(transform().position() +
                            transform().forward() * (engine::Time::deltaTime() * kRunSpeed));
    TurnToward(away);
}

}  // namespace game
