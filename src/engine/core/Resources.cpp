/*
 * Keeps a process-wide map from path to builder and turns an entry into a live object. The
 * Instantiate overloads all end in Build, which creates a root in the current scene, runs the
 * builder, places the result and then closes the construction scope. Load copies the builder out,
 * so a Template already held keeps working after its path is unregistered.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// A function-local static, so it exists by the first call even if that comes from another file's
// static initialiser.
std::map<std::string, std::function<void(GameObject&)>, std::less<>>& Registry() {
    static std::map<std::string, std::function<void(GameObject&)>, std::less<>> registry;
    return registry;
}

// "Enemy/MonZom01" gives "MonZom01"; a path without a slash is used whole.
std::string AssetName(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

GameObject* Build(const Template& t, const Vector3* position, const Quaternion* rotation, Transform* parent) {
    if (!t) {
        return nullptr;
    }
    Scene& scene = Scene::Current();
    // The scope stays open through parenting and placement, so Awake already sees the final
    // parent, position and rotation. Closing it earlier would run Awake on a half-placed object.
    scene.BeginConstruction();
    GameObject* root = scene.CreateGameObject(AssetName(t.path));
    t.build(*root);
    if (parent) {
        root->transform().SetParent(parent, false);
    }
    if (position) {
        root->transform().SetPosition(*position);
    }
    if (rotation) {
        root->transform().SetRotation(*rotation);
    }
    scene.EndConstruction();
    return root;
}
}  // namespace

void Resources::Register(std::string path, std::function<void(GameObject&)> builder) {
    // Registering a path again replaces its builder.
    Registry()[std::move(path)] = std::move(builder);
}

bool Resources::Exists(std::string_view path) {
    return Registry().find(path) != Registry().end();
}

void Resources::Unregister(std::string_view path) {
    auto it = Registry().find(path);
    if (it != Registry().end()) {
        Registry().erase(it);
    }
}

std::vector<std::string> Resources::Paths() {
    std::vector<std::string> out;
    for (auto& [path, _] : Registry()) {
        out.push_back(path);
    }
    return out;
}

Template Resources::Load(std::string_view path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        // An unknown path is kept in the empty template, so the caller can still report it.
        return Template{std::string(path), {}};
    }
    return Template{it->first, it->second};
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    return Build(Load(path), nullptr, nullptr, parent);
}

GameObject* Resources::Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent) {
    return Build(Load(path), &position, &rotation, parent);
}

GameObject* Resources::Instantiate(const Template& t, Transform* parent) {
    return Build(t, nullptr, nullptr, parent);
}

GameObject* Resources::Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent) {
    return Build(t, &position, &rotation, parent);
}

}  // namespace engine
