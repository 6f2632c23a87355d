#pragma once
// Offers one continue for a rewarded video, with a 10-second bar after which the offer lapses.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"

namespace game {

class UIContinueMenu : public Singleton<UIContinueMenu> {
  public:
    engine::Ref<engine::GameObject> score;
    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::ui::Button> toNewGame;
    engine::Ref<engine::ui::Button> reviveBtn;
    engine::Ref<engine::ui::Text> scoretxt;
    engine::Ref<engine::ui::Text> totalScore;
    engine::Ref<engine::ui::Text> bestScore;
    engine::Ref<engine::ui::Text> totalCoin;
    engine::Ref<engine::ui::Text> txtRevive;
    float reviveFullGuage = 1.0f;
    engine::Ref<engine::ui::Image> imgReviveGuage;
    float guageDuration = 10.0f;

    void Show();
    void Hide();
    bool IsShown() const { return gameObject().activeSelf(); }
    // The continue may still be granted: the menu was filled and has not been left or lapsed.
    bool IsOfferOpen() const { return offerOpen_; }
    void SetUIInfo(int totalscore, int totalgold);
    void ToFinish();
    void ClickReviveBtn();
    void OnFinishedContinueVideo(const std::string& error, bool rewarded);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine LapseBar();
    engine::EventHandle escapeHandle_ = 0;
    bool offerOpen_ = false;
};

}  // namespace game
