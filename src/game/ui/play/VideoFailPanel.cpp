#include "game/ui/play/VideoFailPanel.h"

#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "game/play/PlayEvents.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

void VideoFailPanel::Awake() {
    if (okBtn) {
        okBtn->onClick.Subscribe([this] { OnClickOK(); });
    }
}

void VideoFailPanel::OnEnable() {
    // Shown over the other panels, and so subscribed after them: they leave the key to it.
    escapeHandle_ = PlayEvents::OnAndroidEscape.Subscribe([this] { Hide(); });
}

void VideoFailPanel::OnDisable() {
    PlayEvents::OnAndroidEscape.Unsubscribe(escapeHandle_);
}

void VideoFailPanel::Show() {
    if (txtMessage) {
        // Without a play manager the text stays as it was, and the panel still opens.
        if (UIPlayManager* ui = UIPlayManager::Instance()) {
            txtMessage->SetText(ui->SetLocalizedText(messageLangID));
        }
    }
    // Panels loaded after this one would otherwise draw over it.
    transform().SetAsLastSibling();
    gameObject().SetActive(true);
    engine::Trace::Line("video failure panel shown");
}

void VideoFailPanel::Hide() {
    gameObject().SetActive(false);
}

}  // namespace game
