#pragma once
// An on/off control: a click flips it; its graphic (a check mark) shows while it is on. In a
// group, turning one on turns the others off, and the one that is on stays on unless the
// group allows switching off.

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnEnable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& e) override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
  public:
    bool ReceivesFrameCallbacks() const override { return false; }
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    bool AnyTogglesOn() const;

  private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyOn(Toggle* t);

    std::vector<Toggle*> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine::ui
