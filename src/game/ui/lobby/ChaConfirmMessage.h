/*
 * Declares the box that asks before a character is bought. It holds only what is displayed:
 * UIChaSelect fills in picture, name and price and carries out the purchase.
 */
#pragma once
// The character select's purchase confirmation: buy or cancel.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"

namespace game {

class ChaConfirmMessage : public Singleton<ChaConfirmMessage> {
  public:
    // Fallback label in two languages, used when the language table gives an empty text.
    struct TextInfo {
        std::string english;
        std::string japanese;
    };

    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Button> cancelButton;
    engine::Ref<engine::ui::Text> txtBuy;
    engine::Ref<engine::ui::Text> txtCancel;
    TextInfo localBuy;
    TextInfo localCancel;
    // The character and price the box asks about.
    engine::Ref<engine::ui::Image> imgCha;
    engine::Ref<engine::ui::Text> txtName;
    engine::Ref<engine::ui::Text> txtPrice;

    void ShowUI();
    void BuyChat();
    void BackToChaSelect();
    void HideUI();
    bool IsShown() const { return gameObject().activeSelf(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Handle from OnEnable's subscription, kept so OnDisable can remove exactly that one.
    engine::EventHandle escapeHandle_ = 0;
};

}  // namespace game
