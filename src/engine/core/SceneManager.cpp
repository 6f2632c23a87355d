/*
 * Keeps a table of scene builders and one slot for a requested load, all in a single
 * function-local static. A request only records the name and hands back an operation to poll;
 * ProcessPendingLoad later empties the slot and calls LoadImmediately, which unloads the old
 * scene, runs the builder and then raises the loaded event. A name has to be registered before it
 * is asked for, as an unknown one is refused at once and never queued.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
struct SceneManagerState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::string pending;
    std::shared_ptr<AsyncOperation> pendingOp;
    bool hasPending = false;
    Event<const std::string&> loaded;
};
SceneManagerState& State() {
    static SceneManagerState state;
    return state;
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    State().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return State().builders.find(name) != State().builders.end();
}

void SceneManager::ClearRegistry() {
    State().builders.clear();
    State().hasPending = false;
    State().pendingOp.reset();
}

void SceneManager::LoadScene(std::string_view name) {
    LoadSceneAsync(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(name)) {
        Log::Error("Scene '{0}' couldn't be loaded because it has not been registered", name);
        op->isDone = true;
        op->progress = 1.f;
        return op;
    }
    SceneManagerState& s = State();
    // The later request wins: asking for A and then B before the load runs marks A's operation
    // done with its progress still at 0.9, and only B is built.
    if (s.pendingOp) {
        s.pendingOp->isDone = true;  // superseded
    }
    s.pending = std::string(name);
    s.pendingOp = op;
    s.hasPending = true;
    op->progress = 0.9f;
    return op;
}

const std::string& SceneManager::ActiveSceneName() {
    return Scene::Current().name();
}

bool SceneManager::HasPendingLoad() {
    return State().hasPending;
}

bool SceneManager::ProcessPendingLoad(Scene& scene) {
    SceneManagerState& s = State();
    if (!s.hasPending) {
        return false;
    }
    // The slot is emptied before the builder runs, so a load requested by the builder itself is
    // kept for the next call instead of being wiped here.
    s.hasPending = false;
    std::string name = s.pending;
    auto op = s.pendingOp;
    s.pendingOp.reset();
    bool ok = LoadImmediately(scene, name);
    if (op) {
        op->isDone = true;
        op->progress = 1.f;
    }
    return ok;
}

bool SceneManager::LoadImmediately(Scene& scene, std::string_view name) {
    SceneManagerState& s = State();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        Log::Error("Scene '{0}' couldn't be loaded because it has not been registered", name);
        return false;
    }
    // A copy, so the running builder stays alive even if it registers its own name again or clears
    // the registry.
    Builder builder = it->second;
    scene.UnloadForLoad(std::string(name));
    scene.BeginConstruction();
    builder(scene);
    scene.EndConstruction();
    s.loaded.Raise(scene.name());
    return true;
}

Event<const std::string&>& SceneManager::sceneLoaded() {
    return State().loaded;
}

}  // namespace engine
