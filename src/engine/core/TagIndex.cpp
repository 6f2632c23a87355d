/*
 * Keeps one list of object pointers per tag, sorted by creation serial, and finds a tag's list by
 * a linear scan. Add and Remove use binary searches that depend on that order. Remove takes the
 * tag as an argument, so an object can leave its old list even after its tag has changed.
 */
#include "engine/core/TagIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

bool CreatedBefore(const GameObject* a, const GameObject* b) {
    return a->creationSerial() < b->creationSerial();
}

}  // namespace

TagIndex::List* TagIndex::ListOf(std::string_view tag) {
    for (List& list : lists_) {
        if (list.tag == tag) {
            return &list;
        }
    }
    return nullptr;
}

void TagIndex::Add(GameObject& object) {
    if (object.tag() == kUntagged) {
        return;
    }
    List* list = ListOf(object.tag());
    if (!list) {
        lists_.push_back({object.tag(), {}});
        list = &lists_.back();
    }
    // Tags are mostly set right after creation, so this is nearly always an append.
    auto at = std::upper_bound(list->objects.begin(), list->objects.end(), &object, CreatedBefore);
    list->objects.insert(at, &object);
}

void TagIndex::Remove(GameObject& object, std::string_view tag) {
    List* list = ListOf(tag);
    if (!list) {
        return;
    }
    auto at = std::lower_bound(list->objects.begin(), list->objects.end(), &object, CreatedBefore);
    // The search gives the first object not created before this one, so the pointer check turns
    // removing an unlisted object into a no-op.
    if (at != list->objects.end() && *at == &object) {
        list->objects.erase(at);
    }
}

const std::vector<GameObject*>* TagIndex::Find(std::string_view tag) const {
    for (const List& list : lists_) {
        if (list.tag == tag) {
            // Valid only until a new tag is added, which may move the lists, or Clear is called.
            return &list.objects;
        }
    }
    return nullptr;
}

}  // namespace engine
