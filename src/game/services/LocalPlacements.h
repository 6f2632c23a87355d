#pragma once
// The placement adapter: named placements (offers, promotions) shown at a few moments of the
// game. It lives for the whole run. This build's placement service is local and never has
// content, so every placement is requested, answered "no content" and never shown.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class TapjoyPlacementAdapter : public engine::Component {
  public:
    struct Setting {
        std::string name;
        bool reload = false;
    };
    // What the service knows of one placement.
    struct Placement {
        bool requested = false;
        bool contentAvailable = false;
        bool contentReady = false;
    };

    static TapjoyPlacementAdapter* Instance() { return _instance.get(); }

    bool autoInit = true;
    std::vector<Setting> settings;

    void Initialize(const std::vector<Setting>& placementSettings);
    void LoadPlacements(const std::vector<Setting>& placementSettings);
    // Shows the placement when it is loaded, known and its content is ready; false otherwise.
    bool ShowPlacement(const std::string& name);
    bool IsConnected() const { return connected_; }
    bool IsLoaded() const { return _loaded; }

    void Awake() override;
    void Start() override;

  private:
    void Connect();
    void OnConnectSuccess();
    void RequestContent(const std::string& name);

    static inline engine::Ref<TapjoyPlacementAdapter> _instance;
    bool duplicate_ = false;
    bool connected_ = false;
    bool _loaded = false;
    std::vector<Setting> pending_;
    std::map<std::string, Placement> _dicPlacement;
    std::set<std::string> toldNoContent_;
};

}  // namespace game
