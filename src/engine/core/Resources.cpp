/*
 * Keeps one map from path to shared builder entry for the whole program and turns an entry into a
 * live object in the current scene. Load hands out a Template that shares ownership of its entry,
 * so a handle already taken still works after the path is unregistered or registered again. The
 * Instantiate forms all end in Build, which fills in and places a new root inside one construction
 * scope.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
using Registry_ = std::map<std::string, std::shared_ptr<const Template::Entry>, std::less<>>;
// Made on first use, so a static initialiser elsewhere can already call Register.
Registry_& Registry() {
    static Registry_ registry;
    return registry;
}

std::string_view AssetName(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

GameObject* Build(const Template& t, const Vector3* position, const Quaternion* rotation, Transform* parent) {
    // Also false for an entry with an empty builder, so the build call below has something to run.
    if (!t) {
        return nullptr;
    }
    Scene& scene = Scene::Current();
    scene.BeginConstruction();
    GameObject* root = scene.CreateGameObject(Object::RecycledName(t.entry()->assetName));
    t.entry()->build(*root);
    if (parent) {
        root->transform().SetParent(parent, false);
    }
    // Parent, position and rotation are set before EndConstruction, so an Awake run there finds
    // the copy already in place.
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
    auto entry = std::make_shared<Template::Entry>();
    entry->assetName = std::string(AssetName(path));
    entry->path = path;
    entry->build = std::move(builder);
    // A path registered again gets the new entry. The path is moved last because the name and the
    // entry's copy are read from it.
    Registry()[std::move(path)] = std::move(entry);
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
        return Template{};
    }
    return Template{it->second};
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
