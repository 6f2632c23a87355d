/*
 * Compares on each Update whether the open preference store is failing with what the notice last
 * showed, and acts on the difference. Text, panel and trace line change only at such a switch; in
 * between, the notice just keeps its place among its siblings. With no store open the state counts
 * as not failing, so a visible notice goes away.
 */
#include "game/ui/play/SaveProblemNotice.h"

#include "game/data/tables/LocalizedStaticText.h"
#include "game/data/tables/TextIds.h"

#include <fmt/format.h>

#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/platform/PreferenceStore.h"

namespace game {

void SaveProblemNotice::Update() {
    engine::PreferenceStore* store = engine::PreferenceStore::CurrentIfOpen();
    const bool failing = store && store->SaveFailing();
    if (failing == shown_) {
        KeepOnTop();
        return;
    }
    if (failing) {
        Show(store->SaveProblem());
    } else {
        Hide();
    }
}

// Panels loaded after the notice (the lobby's selects, the tutorial) would cover it.
void SaveProblemNotice::KeepOnTop() {
    engine::Transform* parent = transform().parent();
    if (shown_ && parent && transform().GetSiblingIndex() != parent->childCount() - 1) {
        transform().SetAsLastSibling();
    }
}

// Update calls this only when failures begin, so the reason written here stays even if the store's
// reason changes meanwhile.
void SaveProblemNotice::Show(const std::string& reason) {
    shown_ = true;
    if (txtMessage) {
        const std::string headline = TextInSavedLanguage(TextId::SAVE_PROBLEM);
        txtMessage->SetText(fmt::format("{}\n{}", headline.empty() ? kHeadline : headline, reason));
    }
    if (panel) {
        panel->SetActive(true);
    }
    KeepOnTop();
    engine::Trace::Line("saving fails ({})", reason);
}

void SaveProblemNotice::Hide() {
    shown_ = false;
    if (panel) {
        panel->SetActive(false);
    }
    engine::Trace::Line("saving works again");
}

}  // namespace game
