#pragma once
// The boss's life gauge on the play screen: a bar that counts down over one second to each new
// value, the "left / total" text and, beside it, the play's boss count.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class BossLifeInfo : public engine::Component {
  public:
    engine::Ref<engine::GameObject> bosshpTotalObj;
    engine::Ref<engine::ui::Image> bosshpGuageImg;
    engine::Ref<engine::ui::Text> txtleftgoal;
    engine::Ref<engine::ui::Text> txthp;
    float countDuration = 1.f;
    std::string form = "{0} / {1}";

    void ShowMenu();
    void CloseMenu();
    bool IsShown() const;
    void SetFullHp(int fullhp);
    void Continueplay(int hp);
    // Counts the gauge from what it shows to `target` over countDuration.
    void SetHpGuage(int target);
    // Shows `amount` at once.
    void SetHpGuage(float amount);
    void TextUPdate(float amount);
    void SetMissoinProcess(int process);
    // The hit points the gauge shows, whole.
    int GetBossHP() const { return static_cast<int>(hpGuage); }
    int FullHp() const { return _bossfullhp; }

    void OnEnable() override;

  private:
    engine::Routine CountBossHpGuage(int target);

    std::vector<engine::Ref<engine::Transform>> childrenObjs;
    float hpGuage = 0.f;
    int _bossfullhp = 0;
    bool firstShown_ = false;
};

}  // namespace game
