#pragma once
// The scene's objects by tag, each list in creation order, so a look-up by tag walks the
// objects that carry it instead of the whole scene. Untagged objects are not listed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class TagIndex {
  public:
    static constexpr std::string_view kUntagged = "Untagged";

    // Lists the object under its current tag (nothing for "Untagged").
    void Add(GameObject& object);
    // Takes the object off the list of `tag`.
    void Remove(GameObject& object, std::string_view tag);
    // The objects carrying `tag` (active or not), or none when no object ever carried it.
    const std::vector<GameObject*>* Find(std::string_view tag) const;
    void Clear() { lists_.clear(); }

  private:
    struct List {
        std::string tag;
        std::vector<GameObject*> objects;
    };
    List* ListOf(std::string_view tag);
    std::vector<List> lists_;
};

}  // namespace engine
