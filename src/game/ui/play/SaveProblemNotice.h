#pragma once
// A small notice over the play scene's panels while the progress cannot be saved (a full disk,
// a data folder that cannot be written): it says so and why, and goes away once a save works
// again. It sits on an object that stays active and shows or hides its panel.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class SaveProblemNotice : public engine::Component {
  public:
    static constexpr const char* kHeadline = "Progress is not being saved";

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::Text> txtMessage;

    bool IsShown() const { return shown_; }
    void Update() override;

  private:
    void Show(const std::string& reason);
    void Hide();
    void KeepOnTop();

    bool shown_ = false;
};

}  // namespace game
