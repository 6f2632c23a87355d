#pragma once
// What the lobby's select panels share: the parts shown and hidden with the panel, its frame
// and list area, the close button and the back key (Escape) that close it, and the gold
// display's count animation.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// Sound effect 2 of the sound list: the lobby's button click.
void PlayLobbyClickSound();
// Whether the saved language reads the panels' Japanese texts.
bool LobbyInJapanese();

class UILobbyPanel : public engine::Component {
  public:
    engine::Ref<engine::GameObject> ScrollContentPanel;
    std::vector<engine::Ref<engine::GameObject>> childobjs;
    engine::Ref<engine::GameObject> frame;
    engine::Ref<engine::ui::Button> closeButton;
    float countGoldDuration = 1.f;

    // Opens the panel: its object, then its parts and cards across the next frames.
    void ShowUI();
    // Closes the panel back to the start menu.
    virtual void HideUI() = 0;
    // Closes the panel without bringing the start menu back (a play starts).
    void CloseForPlay();
    bool IsShown() const { return _isShown; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    virtual engine::Routine LoadUIs() = 0;
    // A box open over the panel: the back key closes that box, not the panel.
    virtual bool DialogShown() const { return false; }
    virtual std::string_view PanelName() const = 0;

    // Shows or hides every part but the last `keepLast` ones, which only ever close here.
    void SetChildObjects(bool on, std::size_t keepLast = 0);
    // Shows the parts (but the last `keepLast`), the list area and the frame.
    void ShowParts(std::size_t keepLast = 0);
    // Hides the frame and the parts and forgets that the panel is open.
    void HideParts();
    // Counts `text` from `from` to `to` over countGoldDuration seconds, one step per frame.
    engine::Routine CountGoldText(engine::Ref<engine::ui::Text> text, int from, int to);

    bool _isShown = false;

  private:
    engine::EventHandle escapeHandle_ = 0;
};

}  // namespace game
