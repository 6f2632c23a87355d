/*
 * Runs the flash as a small state machine: Play enables the component and starts the way out,
 * Update blends the colour and turns round at the end of each half, and the idle state disables
 * the component again.
 */
#include "game/actors/effects/DamageEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace game {

void DamageEffect::Awake() {
    engine::MeshRenderer* r = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    if (!r) {
        engine::Log::Error("Can't find material");
        return;
    }
    renderer_ = r;
    // Read once, so a flash ends on this colour even if the material was recoloured since.
    normalColor = r->material().color;
    halfDuration = duration * 0.5f;
}

void DamageEffect::Play() {
    // Idle flashes switch themselves off, so a horde's effects cost nothing between hits.
    SetEnabled(true);
    state = STATE::SRC_TO_DEST;
    timeRate = 0.f;
}

float DamageEffect::GetTimeRate(float current) const {
    // With a half of 0.1 s, a 0.02 s frame adds 0.2, so each half takes five frames.
    return engine::math::Clamp01(current + engine::Time::deltaTime() / halfDuration);
}

void DamageEffect::Update() {
    engine::MeshRenderer* r = renderer_.get();
    if (state == STATE::NONE || !r) {
        SetEnabled(false);
        return;
    }
    timeRate = GetTimeRate(timeRate);
    const bool out = state == STATE::SRC_TO_DEST;
    r->material().color = out ? engine::Color::Lerp(normalColor, destColor, timeRate)
                              : engine::Color::Lerp(destColor, normalColor, timeRate);
    if (engine::math::Approximately(timeRate, 1.f)) {
        state = out ? STATE::DEST_TO_SRC : STATE::NONE;
        timeRate = 0.f;
    }
}

}  // namespace game
