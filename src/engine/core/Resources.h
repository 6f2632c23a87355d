#pragma once
// The resource store: object templates registered by path ("Enemy/MonZom01") and
// instantiated by path. A template is a builder that fills in a fresh root object; it runs
// inside a construction scope, so Awake and OnEnable follow once the whole copy exists.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// A handle on a registered builder: copying one allocates nothing.
class Template {
  public:
    struct Entry {
        std::string path;
        std::string assetName;  // the last part of the path: the name of every copy
        std::function<void(GameObject& root)> build;
    };

    Template() = default;
    explicit Template(std::shared_ptr<const Entry> entry) : entry_(std::move(entry)) {}

    const Entry* entry() const { return entry_.get(); }
    explicit operator bool() const { return entry_ && entry_->build; }

  private:
    std::shared_ptr<const Entry> entry_;
};

class Resources {
  public:
    static void Register(std::string path, std::function<void(GameObject& root)> builder);
    static bool Exists(std::string_view path);
    static void Unregister(std::string_view path);
    static std::vector<std::string> Paths();

    // The template at `path`, or an empty one (the caller logs).
    static Template Load(std::string_view path);

    // A new copy of the template in the current scene; nullptr when the path is unknown.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
    static GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
};

}  // namespace engine
