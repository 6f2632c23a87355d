/*
 * Builds a list's cards from one template and scrolls the list to a given card. LoadUIs loads the
 * template, then leaves it to the derived class's LoadModes to create the cards. Callers read
 * buttonloaded to learn whether that has run, and ClearUnits lowers it again.
 */
#include "game/ui/lobby/UIScrollList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/UtilFunctions.h"

namespace game {

void UIScrollList::Awake() {
    contentPanel = &transform();
    cotentRectTr = dynamic_cast<engine::ui::RectTransform*>(&transform());
    engine::GameObject* view = engine::Find(ScrollViewName());
    engine::ui::ScrollRect* scroll = view ? view->GetComponent<engine::ui::ScrollRect>() : nullptr;
    // The list's own scroll view when the named object is not (yet) in the scene.
    scrollRect = scroll ? scroll : gameObject().GetComponentInParent<engine::ui::ScrollRect>();
}

engine::Routine UIScrollList::LoadUIs() {
    co_await LoadStageButtons(0, std::string(BundleName()), std::string(UnitName()));
    buttonloaded = true;
}

engine::Routine UIScrollList::LoadStageButtons(int /*bundleVersion*/, std::string assetBundleName,
                                               std::string assetName1) {
    unitPrefab_ = engine::Resources::Load(UtilFunctions::GetResourcesPath(assetBundleName) + assetName1);
    if (!unitPrefab_) {
        engine::Log::Error("Can't find asset: {0}", assetName1);
        co_return;
    }
    LoadModes();
}

engine::GameObject* UIScrollList::CreateUnit() {
    return unitPrefab_ ? engine::Resources::Instantiate(unitPrefab_, contentPanel.get()) : nullptr;
}

// The content's children are destroyed whether or not the derived list kept a reference to them;
// ForgetUnits then drops the references that are left.
void UIScrollList::ClearUnits() {
    if (contentPanel) {
        for (engine::Transform* card : contentPanel->children()) {
            engine::Destroy(&card->gameObject());
        }
    }
    ForgetUnits();
    buttonloaded = false;
}

void UIScrollList::ScrollToShow(const engine::ui::RectTransform& card) {
    if (!scrollRect || !cotentRectTr || !scrollRect->viewport()) {
        return;
    }
    // Layout has to be applied first, since the sizes and positions read below may belong to cards
    // that were only just created.
    engine::ui::LayoutGroup::ApplyAll();
    const float content = cotentRectTr->size().y;
    const float view = scrollRect->viewport()->size().y;
    // Content that fits needs no scrolling, and leaving here keeps the divisor below above zero.
    if (content <= view) {
        return;
    }
    // Cards hang from the content's top: the card's top edge, measured down from there.
    const float top = -card.anchoredPosition().y - card.size().y * (1.f - card.pivot().y);
    // With a view of 600, content of 1000 and a 100 high card whose top is at 500, this gives 500
    // - 250 = 250, and the position becomes 1 - 250 / 400 = 0.375. A card near the top would give
    // a negative value, which clamps to 0.
    const float scrolled = std::clamp(top - (view - card.size().y) * 0.5f, 0.f, content - view);
    scrollRect->StopMovement();
    scrollRect->SetVerticalNormalizedPosition(1.f - scrolled / (content - view));
}

void UIScrollList::SnapTo(engine::ui::RectTransform& target) {
    if (!scrollRect || !cotentRectTr) {
        return;
    }
    engine::ui::LayoutGroup::ApplyAll();
    engine::Transform& view = scrollRect->transform();
    // Both points are taken into the scroll view's space, so their difference is the offset of the
    // card from the content there.
    const engine::Vector3 content = view.InverseTransformPoint(cotentRectTr->position());
    const engine::Vector3 card = view.InverseTransformPoint(target.position());
    cotentRectTr->SetAnchoredPosition(engine::Vector2(content.x - card.x, content.y - card.y));
}

}  // namespace game
