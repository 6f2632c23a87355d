#pragma once
// A scrolling list of cards made from one card template, built once per scene: the lobby's
// mode, character and daily reward lists derive from it. The cards are children of this
// component's object (the scrolled content) inside the scroll view of a named panel object.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class UIScrollList : public engine::Component {
  public:
    engine::Ref<engine::Transform> contentPanel;
    engine::Ref<engine::ui::RectTransform> cotentRectTr;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    // The cards have been built in this scene.
    bool buttonloaded = false;

    // Builds the cards from the template, then marks them built.
    engine::Routine LoadUIs();
    engine::Routine LoadStageButtons(int bundleVersion, std::string assetBundleName, std::string assetName1);
    // Removes the cards, so that the next LoadUIs builds them afresh.
    void ClearUnits();
    // Scrolls so that `target` (a card) comes into view.
    void SnapTo(engine::ui::RectTransform& target);
    // Scrolls the list (within its ends) so that `card` stands in the middle of the view.
    void ScrollToShow(const engine::ui::RectTransform& card);

    void Awake() override;

  protected:
    // The scene object whose scroll view shows the list, the template's resource folder and name.
    virtual std::string_view ScrollViewName() const = 0;
    virtual std::string_view BundleName() const = 0;
    virtual std::string_view UnitName() const = 0;
    // Creates the cards from the loaded template.
    virtual void LoadModes() = 0;
    // Drops the derived list's references to its cards.
    virtual void ForgetUnits() = 0;
    // A new card from the template under the content, keeping its local placement.
    engine::GameObject* CreateUnit();
    // A new card named `name`, with its component T (none when the template lacks it).
    template <class T>
    T* CreateUnitOf(std::string name) {
        engine::GameObject* go = CreateUnit();
        if (!go) {
            return nullptr;
        }
        go->SetName(std::move(name));
        return go->GetComponent<T>();
    }

  private:
    engine::Template unitPrefab_;
};

}  // namespace game
