#pragma once
// Scenes are builders registered by name. A load is carried out at the end of the frame:
// every object not marked to survive loads is destroyed, then the builder runs.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class Scene;

struct AsyncOperation {
    bool isDone = false;
    float progress = 0.f;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static void ClearRegistry();

    // Requests a load at the end of this frame. An unknown name is logged and ignored.
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static const std::string& ActiveSceneName();
    static bool HasPendingLoad();

    // Runs a pending load now; the application calls this at the end of each frame.
    static bool ProcessPendingLoad(Scene& scene);
    // Loads at once (used to enter the first scene before the first frame).
    static bool LoadImmediately(Scene& scene, std::string_view name);

    static Event<const std::string&>& sceneLoaded();
};

}  // namespace engine
