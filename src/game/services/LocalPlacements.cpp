/*
 * Takes named placements through connecting, loading and requesting. Initialize connects on its
 * first call, which leads on to loading when autoInit is set; once connected, it loads directly.
 * Loading runs only once, so settings passed later are stored but not requested. Requests leave
 * each placement without content, so ShowPlacement reports false.
 */
#include "game/services/LocalPlacements.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "game/services/RunLong.h"

namespace game {

void TapjoyPlacementAdapter::Awake() {
    duplicate_ = !KeepFirstForTheRun(this, _instance);
}

void TapjoyPlacementAdapter::Start() {
    // A later instance may still get here after Awake, and the flag keeps it from connecting.
    if (!duplicate_ && autoInit) {
        Initialize(settings);
    }
}

void TapjoyPlacementAdapter::Initialize(const std::vector<Setting>& placementSettings) {
    settings = placementSettings;
    if (connected_) {
        LoadPlacements(settings);
    } else {
        Connect();
    }
}

void TapjoyPlacementAdapter::Connect() {
    // The local service is there at once.
    connected_ = true;
    engine::Log::Info(
        "TapjoyPlacementAdapter: the local placement stand-in is connected (no placement content in this "
        "build)");
    OnConnectSuccess();
}

void TapjoyPlacementAdapter::OnConnectSuccess() {
    // With autoInit off, connecting loads nothing; a second Initialize or a direct LoadPlacements
    // call does.
    if (autoInit) {
        LoadPlacements(settings);
    }
}

void TapjoyPlacementAdapter::LoadPlacements(const std::vector<Setting>& placementSettings) {
    if (!connected_ || _loaded) {
        return;
    }
    for (const Setting& s : placementSettings) {
        _dicPlacement[s.name] = Placement{};
        RequestContent(s.name);
    }
    _loaded = true;
}

void TapjoyPlacementAdapter::RequestContent(const std::string& name) {
    Placement& p = _dicPlacement[name];
    p.requested = true;
    // The request succeeds; the local service has nothing to offer.
    p.contentAvailable = false;
    p.contentReady = false;
}

bool TapjoyPlacementAdapter::ShowPlacement(const std::string& name) {
    auto it = _dicPlacement.find(name);
    const bool ready =
        _loaded && it != _dicPlacement.end() && it->second.contentAvailable && it->second.contentReady;
    engine::Trace::Line("placement {} {}", name, ready ? "shown" : "not shown: no content");
    // insert().second is true only for a name not seen before, so the log tells of each placement
    // once while the trace records every attempt.
    if (!ready && toldNoContent_.insert(name).second) {
        engine::Log::Info("TapjoyPlacementAdapter stand-in: placement {0} not shown: {1}", name,
                          it == _dicPlacement.end() ? "unknown placement" : "no content");
    }
    return ready;
}

}  // namespace game
