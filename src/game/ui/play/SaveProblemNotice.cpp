#include "game/ui/play/SaveProblemNotice.h"

#include <fmt/format.h>

#include "engine/core/Trace.h"
#include "engine/platform/PreferenceStore.h"

namespace game {

void SaveProblemNotice::Update() {
    engine::PreferenceStore* store = engine::PreferenceStore::CurrentIfOpen();
    const bool failing = store && store->SaveFailing();
    if (failing == shown_) {
        return;
    }
    if (failing) {
        Show(store->SaveProblem());
    } else {
        Hide();
    }
}

void SaveProblemNotice::Show(const std::string& reason) {
    shown_ = true;
    if (txtMessage) {
        txtMessage->SetText(fmt::format("{}\n{}", kHeadline, reason));
    }
    if (panel) {
        panel->SetActive(true);
    }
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
