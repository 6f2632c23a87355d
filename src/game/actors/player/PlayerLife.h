#pragma once
// A life gauge: an image whose fill counts from the player's hit points to a new value over
// a second. The play screen shows lives as the top menu's icons instead; this gauge is for
// screens that want a bar.

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace game {

class PlayerLife : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> lifeGuage;
    float countHpDuration = 1.f;

    void SetHp(int currHp);
    void SetLifeGuage(float current, float full);

  private:
    engine::Routine SetHpBar(int target);
};

}  // namespace game
