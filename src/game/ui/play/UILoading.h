#pragma once
// The loading screen shown while the play scene sets itself up.

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"

namespace game {

class UILoading : public Singleton<UILoading> {
  public:
    engine::Ref<engine::ui::Text> version;
    engine::Ref<engine::GameObject> biEnglish;
    engine::Ref<engine::GameObject> biJapanese;

    void ShowUI();
    void HideUI();
    bool IsShown() const { return gameObject().activeSelf(); }
};

}  // namespace game
