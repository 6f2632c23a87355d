/*
 * Changes of state go through Set, which asks the group for permission, updates the toggle, has
 * the group turn the others off, then shows the graphic and raises the event. The group holds
 * plain pointers to its toggles, so each one registers on joining and unregisters when it leaves
 * or is destroyed.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = Ref<Graphic>(g);
    ShowGraphic();
}

// Joining while on turns off the group's other toggles, and their events are raised.
void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) {
        old->Unregister(this);
    }
    group_ = Ref<ToggleGroup>(group);
    if (group) {
        group->Register(this);
        if (isOn_) {
            group->NotifyOn(this);
        }
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) {
        g->Unregister(this);
    }
}

void Toggle::OnPointerClick(PointerEventData& /*e*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = group_.get();
    if (!on && isOn_ && group && !group->allowSwitchOff()) {
        return;  // the group keeps one on
    }
    if (on == isOn_) {
        return;
    }
    // Set before the group is told, and the others go off before this toggle's event, so its
    // handlers find the group already settled.
    isOn_ = on;
    if (on && group) {
        group->NotifyOn(this);
    }
    ShowGraphic();
    if (notify) {
        onValueChanged.Raise(isOn_);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) {
        g->SetEnabled(isOn_);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) {
        toggles_.push_back(t);
    }
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase(toggles_, t);
}

// Writes isOn_ directly, because Set would refuse to turn a toggle off in a group that keeps one
// on. The others raise their events even when the new one was set without notifying.
void ToggleGroup::NotifyOn(Toggle* on) {
    for (Toggle* t : toggles_) {
        if (t != on && t->isOn()) {
            t->isOn_ = false;
            t->ShowGraphic();
            t->onValueChanged.Raise(false);
        }
    }
}

}  // namespace engine::ui
