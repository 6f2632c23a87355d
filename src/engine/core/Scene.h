#pragma once
// The world of scene objects: ownership, the per-frame passes over components, look-ups,
// activation, deferred destruction and the routines of every component.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TagIndex.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the running application works on (set by the application).
    static Scene& Current();
    static Scene* CurrentOrNull();
    static void SetCurrent(Scene* scene);

    const std::string& name() const { return name_; }

    GameObject* CreateGameObject(std::string name = "GameObject");

    // While a construction scope is open, new components wait; when the outermost scope of
    // this nesting level closes they get Awake and OnEnable (active objects only), in the
    // order they were added. Templates and scene builders run inside one, so their builders
    // can set fields before Awake, as saved objects would have them.
    void BeginConstruction();
    void EndConstruction();

    // Deferred to the end of the frame (or after `delay` seconds of game time).
    void Destroy(GameObject* object, float delay = 0.f);
    void Destroy(Component* component, float delay = 0.f);

    // Look-ups see active objects only, in creation order.
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& go : objects_) {
            if (go && go->activeInHierarchy()) {
                if (T* t = go->GetComponent<T>()) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        FindObjectsOfType(out);
        return out;
    }
    // The same into the caller's vector (cleared first, capacity kept).
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const {
        out.clear();
        for (const auto& go : objects_) {
            if (go && go->activeInHierarchy()) {
                for (const auto& c : go->components()) {
                    if (auto* t = dynamic_cast<T*>(c.get())) {
                        out.push_back(t);
                    }
                }
            }
        }
    }
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // The same into the caller's vector (cleared first, capacity kept); returns the count.
    int FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    // By name, or by a path from a root object ("Canvas/TopMenu/Score").
    GameObject* Find(std::string_view nameOrPath) const;

    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const;
    // How many objects the scene has created so far.
    std::uint64_t objectsCreated() const { return nextSerial_; }

    RoutineScheduler& routines() { return routines_; }

    // Frame passes, called by the application in its frame order.
    void RunFixedUpdate();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void RunGUI();
    void RunEndOfFrame();

    // Destroys every object that does not survive loads and renames the scene; the caller
    // then runs the new scene's builder inside a construction scope.
    void UnloadForLoad(std::string newName);
    // Destroys every object now (application shutdown).
    void DestroyAll();

    void NotifyApplicationQuit();

    // Called by transforms and objects when activation may have changed for a subtree.
    void OnHierarchyActivationMaybeChanged(GameObject& root, bool wasActiveInHierarchy);

  private:
    friend class GameObject;
    friend class Component;

    // Frame passes a behaviour is left out of, once its callback for the pass showed it has
    // none (see Component::Update).
    enum SkipBits : std::uint8_t {
        kSkipUpdate = 1 << 0,
        kSkipLateUpdate = 1 << 1,
        kSkipFixedUpdate = 1 << 2,
        kSkipGUI = 1 << 3,
        kNotRunning = 1 << 4,           // disabled, inactive or not started: no Update, late or fixed pass
        kNoGUILayout = 1 << 5,          // useGUILayout is off
        kUpdatePaused = 1 << 6,         // the component has nothing to update for now (SetUpdatePaused)
        kPrefetchesForUpdate = 1 << 7,  // Component::PrefetchesForUpdate
    };
    void SkipBehaviour(std::size_t index, std::uint8_t pass) { behaviourSkips_[index] |= pass; }
    void PauseBehaviourUpdate(std::size_t index, bool paused) {
        if (paused) {
            behaviourSkips_[index] |= kUpdatePaused;
        } else {
            behaviourSkips_[index] &= static_cast<std::uint8_t>(~kUpdatePaused);
        }
    }
    // Brings a behaviour's kNotRunning and kNoGUILayout bits in line with its flags, so the
    // passes need not read the component to leave it out.
    void RefreshBehaviourState(const Component& c);
    void PrefetchBehaviour(std::size_t index, std::uint8_t skips) const;
    void PrefetchForUpdate(std::size_t index) const;

    void RegisterComponent(Component* component);
    void ActivateComponent(Component* component);
    void DeactivateComponent(Component* component);
    void ApplyActivation(GameObject& root, bool nowActive);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void CollectSubtree(GameObject* root, RecycledVector<GameObject*>& out) const;
    // Calls f on each active object with this tag in creation order, until f answers false.
    template <class F>
    void ForEachWithTag(std::string_view tag, F&& f) const;
    void CompactLists();

    struct PendingDestroy {
        Ref<Object> target;
        double dueTime;
        bool isComponent;
    };

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;
    std::vector<std::uint8_t> behaviourSkips_;  // one per behaviour: SkipBits
    std::vector<Component*> startQueue_;
    std::vector<RecycledVector<Component*>> construction_;
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<PendingDestroy> dueScratch_;
    std::vector<PendingDestroy> laterScratch_;
    RoutineScheduler routines_;
    TagIndex tags_;
    std::vector<Ref<Object>> activationScratch_;
    std::uint64_t nextSerial_ = 0;
    bool listsDirty_ = false;
};

}  // namespace engine
