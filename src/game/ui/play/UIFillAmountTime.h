#pragma once
// The filling marker that shows where, and how soon, a boss skill lands: its image fills from
// empty to full over one second of game time after each SetLimitTime().

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace game {

class UIFillAmountTime : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> imgTime;

    // Starts the fill again from empty; it takes one second.
    void SetLimitTime();

    float limitTime() const { return _limitTime; }
    float updateTime() const { return _updateTime; }

    void Awake() override;
    void Update() override;

  private:
    float _limitTime = 0.f;
    float _updateTime = 0.f;
    engine::Ref<engine::Transform> _transform;
};

}  // namespace game
