/*
 * Drives the boss gauge: bar, text and the remembered value hpGuage move together through the
 * float SetHpGuage. The int overload instead starts a routine that calls the float one every
 * frame, so the argument's type decides between counting and jumping. Showing and hiding switch
 * the objects below this one and leave its own object alone.
 */
#include "game/ui/play/BossLifeInfo.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/play/PlayFacts.h"

namespace game {

namespace {
bool GameEnded() {
    return PlayFacts::IsEndGame();
}
}  // namespace

void BossLifeInfo::OnEnable() {
    if (firstShown_) {
        return;
    }
    firstShown_ = true;
    childrenObjs.clear();
    auto walk = [this](auto& self, engine::Transform& t) -> void {
        for (engine::Transform* child : t.children()) {
            childrenObjs.emplace_back(child);
            self(self, *child);
        }
    };
    // Collects all descendants depth first, parents before their children, and closes them on the
    // first enable only; later enables keep whatever state they have.
    walk(walk, transform());
    CloseMenu();
}

void BossLifeInfo::ShowMenu() {
    for (const auto& t : childrenObjs) {
        if (t) {
            t->gameObject().SetActive(true);
        }
    }
}

void BossLifeInfo::CloseMenu() {
    for (const auto& t : childrenObjs) {
        if (t) {
            t->gameObject().SetActive(false);
        }
    }
}

bool BossLifeInfo::IsShown() const {
    return !childrenObjs.empty() && childrenObjs.front() && childrenObjs.front()->gameObject().activeSelf();
}

void BossLifeInfo::SetFullHp(int fullhp) {
    _bossfullhp = fullhp;
    // Set before the count starts, so it runs from full to full rather than sweeping up from the
    // previous boss's value.
    hpGuage = static_cast<float>(fullhp);
    SetHpGuage(fullhp);
}

void BossLifeInfo::Continueplay(int hp) {
    hpGuage = static_cast<float>(hp);
    SetHpGuage(hp);
}

void BossLifeInfo::SetHpGuage(int target) {
    // A count still under way is stopped first, or two routines would write the gauge in turn. On
    // an inactive object the value is applied directly.
    StopRoutine("CountBossHpGuage");
    if (gameObject().activeInHierarchy()) {
        StartRoutine(CountBossHpGuage(target), "CountBossHpGuage");
    } else {
        SetHpGuage(static_cast<float>(target));
    }
}

void BossLifeInfo::SetHpGuage(float amount) {
    // Once the game has ended the bar, the text and hpGuage all stay frozen, even for a count in
    // progress.
    if (GameEnded()) {
        return;
    }
    if (engine::ui::Image* img = bosshpGuageImg.get(); img && _bossfullhp > 0) {
        img->SetFillAmount(amount / static_cast<float>(_bossfullhp));
    }
    TextUPdate(amount);
    hpGuage = std::nearbyint(amount * 10.f) / 10.f;  // one decimal, halves to even
}

void BossLifeInfo::TextUPdate(float amount) {
    if (engine::ui::Text* t = txthp.get()) {
        const int shown = amount == 0.f ? _bossfullhp : static_cast<int>(amount);
        t->SetText(fmt::format(fmt::runtime(form), shown, _bossfullhp));
    }
}

void BossLifeInfo::SetMissoinProcess(int process) {
    if (engine::ui::Text* t = txtleftgoal.get()) {
        t->SetText(fmt::format("x{0}", process));
    }
}

engine::Routine BossLifeInfo::CountBossHpGuage(int target) {
    if (GameEnded()) {
        co_return;
    }
    const float start = std::trunc(hpGuage);
    const float end = static_cast<float>(target);
    float elapsed = 0.f;
    while (elapsed < countDuration) {
        // From 100 to 60 with a duration of 1 second, 0.25 seconds in shows 90.
        SetHpGuage(start + (end - start) * (elapsed / countDuration));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The last frame rarely lands exactly on the duration, so the target is set explicitly.
    SetHpGuage(end);
}

}  // namespace game
