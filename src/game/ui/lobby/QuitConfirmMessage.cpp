/*
 * Asks before the program ends. The no button and the escape key share Close, while yes asks the
 * application to quit; the key is listened to only while the box is enabled.
 */
#include "game/ui/lobby/QuitConfirmMessage.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "game/play/PlayEvents.h"
#include "game/sound/SoundManager.h"

namespace game {

void QuitConfirmMessage::Awake() {
    if (yesButton) {
        yesButton->onClick.Subscribe([this] { Quit(); });
    }
    if (noButton) {
        noButton->onClick.Subscribe([this] { Close(); });
    }
}

void QuitConfirmMessage::OnEnable() {
    escapeHandle_ = PlayEvents::OnAndroidEscape.Subscribe([this] { Close(); });
}

void QuitConfirmMessage::OnDisable() {
    PlayEvents::OnAndroidEscape.Unsubscribe(escapeHandle_);
}

void QuitConfirmMessage::Open() {
    if (IsShown()) {
        return;
    }
    gameObject().SetActive(true);
    engine::Trace::Line("quit asked");
}

void QuitConfirmMessage::Close() {
    // Keeps the click sound and the "quit declined" trace to one per opening.
    if (!IsShown()) {
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayOneShot("Button");
    }
    gameObject().SetActive(false);
    engine::Trace::Line("quit declined");
}

void QuitConfirmMessage::Quit() {
    engine::Trace::Line("quit confirmed");
    // With no current application only the trace is written, and the box stays open.
    if (engine::Application* app = engine::Application::Current()) {
        app->Quit();
    }
}

}  // namespace game
