/*
 * Fills a marker image by elapsed game time; until SetLimitTime() sets a limit above zero, both
 * counters are 0 and Update() returns before it would divide by zero.
 */
#include "game/ui/play/UIFillAmountTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void UIFillAmountTime::Awake() {
    _transform = &transform();
}

void UIFillAmountTime::SetLimitTime() {
    _limitTime = 1.f;
    _updateTime = 0.f;
    if (imgTime) {
        imgTime->SetFillAmount(0.f);
    }
}

void UIFillAmountTime::Update() {
    if (_updateTime >= _limitTime) {
        return;
    }
    _updateTime += engine::Time::deltaTime();
    if (imgTime) {
        imgTime->SetFillAmount(_updateTime / _limitTime);
    }
}

}  // namespace game
