/*
 * Owns a scene's game objects and drives their components through activation, frame callbacks and
 * destruction. A component that takes frame callbacks has a slot in behaviours_ and a byte at the
 * same index in behaviourSkips_, which lets the passes skip it without loading it.
 * ActivateComponent leads from Awake and OnEnable to the start queue, and RunStart has to serve
 * that queue before the component gets its updates. Destroy marks and queues, RunEndOfFrame
 * carries it out, and emptied slots stay null until CompactLists closes the gaps, so indices hold
 * in between.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// Not owned: points at a scene given to SetCurrent or at g_fallback.
Scene* g_current = nullptr;
std::unique_ptr<Scene> g_fallback;
}  // namespace

Scene::Scene() {
    // Destructions come and go with the items and effects of a play: the lists keep this room.
    constexpr std::size_t kDestroyRoom = 64;
    pendingDestroy_.reserve(kDestroyRoom);
    dueScratch_.reserve(kDestroyRoom);
    // RunEndOfFrame swaps this list with pendingDestroy_, so both need the room.
    laterScratch_.reserve(kDestroyRoom);
}

Scene::~Scene() {
    // Runs while g_current is still set, so if this is the current scene, callbacks that ask for
    // Current() during the teardown still get it.
    DestroyAll();
    if (g_current == this) {
        g_current = nullptr;
    }
}

Scene& Scene::Current() {
    if (!g_current) {
        // The fallback is made once and kept: after SetCurrent(nullptr) the next call returns to
        // the same scene.
        if (!g_fallback) {
            g_fallback = std::make_unique<Scene>();
        }
        g_current = g_fallback.get();
    }
    return *g_current;
}

Scene* Scene::CurrentOrNull() {
    return g_current;
}
void Scene::SetCurrent(Scene* scene) {
    g_current = scene;
}

GameObject* Scene::CreateGameObject(std::string name) {
    auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = go.get();
    // The slot lets DestroyNow clear the owning pointer without a search; CompactLists rewrites it
    // when objects move.
    raw->sceneIndex_ = objects_.size();
    raw->creationSerial_ = nextSerial_++;
    objects_.push_back(std::move(go));
    return raw;
}

// Scopes nest: a registered component joins the innermost batch, so a template instantiated inside
// another's builder wakes its own components while the outer ones still wait.
void Scene::BeginConstruction() {
    construction_.emplace_back();
}

void Scene::EndConstruction() {
    if (construction_.empty()) {
        return;
    }
    // Taken off the stack before callbacks run, so components added by an Awake go to the
    // enclosing scope, or activate at once if there is none.
    RecycledVector<Component*> batch = std::move(construction_.back());
    construction_.pop_back();
    // Mark the whole batch first so activation changes made by an Awake skip the rest.
    for (Component* c : batch) {
        c->constructing_ = false;
    }
    // Weak references, as a callback may bring about the end of a component later in the batch.
    // Activity is asked for each one in turn because an earlier Awake can switch its object off.
    RecycledVector<Ref<Component>> refs(batch.begin(), batch.end());
    for (auto& ref : refs) {
        if (Component* c = ref.get(); c && c->gameObject().activeInHierarchy()) {
            ActivateComponent(c);
        }
    }
}

void Scene::RegisterComponent(Component* c) {
    if (c->ReceivesFrameCallbacks()) {
        // Both lists grow together so that one index serves them. The refresh then sets
        // kNotRunning unless the component has been both enabled and started.
        c->behaviourIndex_ = behaviours_.size();
        behaviours_.push_back(c);
        behaviourSkips_.push_back(c->PrefetchesForUpdate() ? kPrefetchesForUpdate : 0);
        RefreshBehaviourState(*c);
    }
    if (!construction_.empty()) {
        // Makes ActivateComponent return early until EndConstruction clears it, even if the
        // builder switches the object on and off.
        c->constructing_ = true;
        construction_.back().push_back(c);
    } else if (c->gameObject().activeInHierarchy()) {
        ActivateComponent(c);
    }
}

namespace {
constexpr std::size_t kPrefetchAhead = 4;
}  // namespace

void Scene::PrefetchBehaviour(std::size_t index, std::uint8_t skips) const {
    // The behaviours lie all over memory: a pass asks for one a few ahead while this one runs.
    if (index < behaviours_.size() && !(behaviourSkips_[index] & skips)) {
        __builtin_prefetch(behaviours_[index]);
    }
}

void Scene::PrefetchForUpdate(std::size_t index) const {
    constexpr std::uint8_t skips = kSkipUpdate | kNotRunning | kUpdatePaused;
    // One comparison checks that the component asked for this and that no skip bit is set. Making
    // the call reads the component itself, which is why RunUpdate requests its first line four
    // steps earlier.
    if (index < behaviours_.size() &&
        (behaviourSkips_[index] & (skips | kPrefetchesForUpdate)) == kPrefetchesForUpdate) {
        if (const Component* c = behaviours_[index]) {
            c->PrefetchForUpdate();
        }
    }
}

void Scene::RefreshBehaviourState(const Component& c) {
    // SIZE_MAX marks a component without a slot in the lists.
    if (c.behaviourIndex_ == SIZE_MAX) {
        return;
    }
    std::uint8_t& bits = behaviourSkips_[c.behaviourIndex_];
    // Only the bits derived from the component's state are rebuilt; the others keep their values.
    // A change to enabledCalled_, started_ or useGUILayout_ needs this call afterwards, or the
    // passes go by a stale byte.
    bits &= static_cast<std::uint8_t>(~(kNotRunning | kNoGUILayout));
    if (!c.enabledCalled_ || !c.started_) {
        bits |= kNotRunning;
    }
    if (!c.useGUILayout_) {
        bits |= kNoGUILayout;
    }
}

void Scene::ActivateComponent(Component* c) {
    if (c->constructing_) {
        return;
    }
    // Awake and OnEnable may end the component's life, so ref is asked before c is read again.
    Ref<Component> ref(c);
    if (!c->awoken_) {
        // Set before the callback, so a nested activation during Awake does not run it twice.
        c->awoken_ = true;
        c->gameObject().ContactReceiversChanged();
        c->Awake();
        if (!ref || !c->gameObject().activeInHierarchy()) {
            return;
        }
    }
    // enabledCalled_ means OnEnable has run without its OnDisable yet, which keeps the two in
    // pairs however often activation is requested.
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        RefreshBehaviourState(*c);
        c->OnEnable();
    }
    // inStartQueue_ prevents a second entry when a component is disabled and enabled again before
    // its Start.
    if (ref && c->enabledCalled_ && !c->started_ && !c->inStartQueue_ && c->ReceivesFrameCallbacks()) {
        c->inStartQueue_ = true;
        startQueue_.push_back(c);
    }
}

void Scene::DeactivateComponent(Component* c) {
    // A component that had no OnEnable gets no OnDisable. started_ is left alone, so enabling it
    // again later does not repeat Start.
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        RefreshBehaviourState(*c);
        c->OnDisable();
    }
}

void Scene::OnHierarchyActivationMaybeChanged(GameObject& root, bool wasActive) {
    GameObject* parent = root.Parent();
    bool parentActive = parent ? parent->activeInHierarchy() : true;
    // An object switched on under an inactive parent has now and wasActive both false: the flags
    // are refreshed but no callbacks run.
    bool now = parentActive && root.activeSelf();
    // Refresh the cached flag for the subtree, then run the callbacks.
    std::function<void(GameObject&, bool)> refresh = [&](GameObject& go, bool pActive) {
        go.activeInHierarchy_ = pActive && go.activeSelf_;
        for (Transform* child : go.transform().children()) {
            refresh(child->gameObject(), go.activeInHierarchy_);
        }
    };
    refresh(root, parentActive);
    if (now != wasActive) {
        ApplyActivation(root, now);
    }
}

void Scene::ApplyActivation(GameObject& root, bool nowActive) {
    Ref<GameObject> ref(root);
    // Callbacks may add components or children, or destroy them: work from references kept on
    // a stack shared by the nested calls, so an activation change allocates nothing.
    const std::size_t base = activationScratch_.size();
    for (auto& c : root.components_) {
        activationScratch_.emplace_back(c.get());
    }
    const std::size_t componentsEnd = activationScratch_.size();
    // Nested calls push above this range and trim back to their own base, so these indices hold
    // even when the vector reallocates.
    for (std::size_t i = base; i < componentsEnd; ++i) {
        auto* c = static_cast<Component*>(activationScratch_[i].get());
        if (!c) {
            continue;
        }
        if (nowActive) {
            // Asked again for each component, since the Awake of an earlier one may have switched
            // the object off.
            if (root.activeInHierarchy()) {
                ActivateComponent(c);
            }
        } else {
            DeactivateComponent(c);
            routines_.StopAll(c);
        }
    }
    if (ref) {
        for (Transform* child : root.transform().children()) {
            activationScratch_.emplace_back(&child->gameObject());
        }
        const std::size_t childrenEnd = activationScratch_.size();
        for (std::size_t i = componentsEnd; i < childrenEnd; ++i) {
            // Children that are inactive themselves were not affected.
            auto* go = static_cast<GameObject*>(activationScratch_[i].get());
            // The last test drops a child whose state a callback has flipped since the flags were
            // refreshed.
            if (go && go->activeSelf() && go->activeInHierarchy() == nowActive) {
                ApplyActivation(*go, nowActive);
            }
        }
    }
    activationScratch_.erase(activationScratch_.begin() + static_cast<std::ptrdiff_t>(base),
                             activationScratch_.end());
}

void Scene::Destroy(GameObject* object, float delay) {
    if (!object) {
        return;
    }
    // Only an immediate request marks the object, so a repeat of it is ignored. Timed requests may
    // pile up for one object: the earliest takes effect and the rest later find their Ref empty.
    if (delay <= 0.f) {
        if (object->IsDestroyPending()) {
            return;
        }
        object->MarkDestroyPending();
    }
    // A negative delay counts as zero. Called at time 10 with a delay of 2, the entry falls due at
    // the first RunEndOfFrame where the time has reached 12. The flag tells that method which type
    // to cast the target back to.
    pendingDestroy_.push_back({Ref<Object>(object), Time::time() + std::max(0.f, delay), false});
}

void Scene::Destroy(Component* component, float delay) {
    if (!component) {
        return;
    }
    // The scene code uses an object's transform without a null check, so it has to last as long as
    // the object.
    if (component == &component->gameObject().transform()) {
        Log::Error("Can't destroy Transform component of '{0}'", component->gameObject().name());
        return;
    }
    if (delay <= 0.f) {
        if (component->IsDestroyPending()) {
            return;
        }
        component->MarkDestroyPending();
    }
    pendingDestroy_.push_back({Ref<Object>(component), Time::time() + std::max(0.f, delay), true});
}

template <class F>
void Scene::ForEachWithTag(std::string_view tag, F&& f) const {
    // The callback returns false to end the walk; objects that don't match count as true and are
    // passed over. It must not create or destroy objects, as the list being walked would change.
    auto visit = [&](GameObject* go) {
        return go && go->activeInHierarchy() && go->CompareTag(tag) ? f(go) : true;
    };
    // Untagged objects are found by scanning the whole scene, other tags through the index.
    if (tag == TagIndex::kUntagged) {
        for (const auto& go : objects_) {
            if (!visit(go.get())) {
                return;
            }
        }
        return;
    }
    if (const std::vector<GameObject*>* tagged = tags_.Find(tag)) {
        for (GameObject* go : *tagged) {
            if (!visit(go)) {
                return;
            }
        }
    }
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachWithTag(tag, [&](GameObject* go) {
        found = go;
        return false;
    });
    return found;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    FindGameObjectsWithTag(tag, out);
    return out;
}

int Scene::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    // Clearing keeps the capacity, so a caller that passes the same vector again seldom allocates.
    out.clear();
    ForEachWithTag(tag, [&](GameObject* go) {
        out.push_back(go);
        return true;
    });
    return static_cast<int>(out.size());
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& go : objects_) {
            if (go && go->activeInHierarchy() && go->name() == nameOrPath) {
                return go.get();
            }
        }
        return nullptr;
    }
    // The split is at the first slash: "Enemy/Arm/Hand" looks for a root "Enemy" and passes
    // "Arm/Hand" to its transform. Roots may share a name, so the search goes on when one has no
    // active match.
    std::string_view rootName = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    for (const auto& go : objects_) {
        if (go && !go->transform().parent() && go->name() == rootName) {
            Transform* t = go->transform().Find(rest);
            if (t && t->gameObject().activeInHierarchy()) {
                return &t->gameObject();
            }
        }
    }
    return nullptr;
}

// Returns a copy, so the callers below can destroy roots while walking it.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& go : objects_) {
        if (go && !go->transform().parent()) {
            out.push_back(go.get());
        }
    }
    return out;
}

// Emptied slots remain until the lists are compacted, so the size of objects_ may be too high.
std::size_t Scene::ObjectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](auto& g) { return g != nullptr; }));
}

void Scene::RunFixedUpdate() {
    // Fixed before the loop: behaviours added by a callback wait for the next pass, and access by
    // index survives a growing list.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        PrefetchBehaviour(i + kPrefetchAhead, kSkipFixedUpdate | kNotRunning);
        if (behaviourSkips_[i] & (kSkipFixedUpdate | kNotRunning)) {
            continue;
        }
        Component* c = behaviours_[i];
        // The slot is null if the component was destroyed since the last compaction.
        if (c && c->enabledCalled_ && c->started_) {
            c->FixedUpdate();
        }
    }
}

void Scene::RunStart() {
    // The size is read on each turn, so components that a Start enables are started in this same
    // run.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c) {
            continue;
        }
        // A component disabled while it waited loses its place here; with the flag cleared,
        // ActivateComponent can queue it again.
        c->inStartQueue_ = false;
        startQueue_[i] = nullptr;
        if (c->enabledCalled_ && !c->started_) {
            c->started_ = true;
            RefreshBehaviourState(*c);
            c->Start();
        }
    }
    startQueue_.clear();
}

void Scene::RunUpdate() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The component's first line eight ahead, then what its Update reads beyond it four ahead.
        PrefetchBehaviour(i + 2 * kPrefetchAhead, kSkipUpdate | kNotRunning | kUpdatePaused);
        PrefetchForUpdate(i + kPrefetchAhead);
        // kUpdatePaused holds back Update alone; the fixed and late passes do not test it.
        if (behaviourSkips_[i] & (kSkipUpdate | kNotRunning | kUpdatePaused)) {
            continue;
        }
        Component* c = behaviours_[i];
        if (c && c->enabledCalled_ && c->started_) {
            c->Update();
        }
    }
}

void Scene::RunLateUpdate() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        PrefetchBehaviour(i + kPrefetchAhead, kSkipLateUpdate | kNotRunning);
        if (behaviourSkips_[i] & (kSkipLateUpdate | kNotRunning)) {
            continue;
        }
        Component* c = behaviours_[i];
        if (c && c->enabledCalled_ && c->started_) {
            c->LateUpdate();
        }
    }
}

void Scene::RunGUI() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // kNotRunning is not tested, so an enabled component can draw its GUI before its Start has
        // run.
        if (behaviourSkips_[i] & (kSkipGUI | kNoGUILayout)) {
            continue;
        }
        Component* c = behaviours_[i];
        if (c && c->enabledCalled_ && c->useGUILayout_) {
            c->OnGUI();
        }
    }
}

void Scene::RunEndOfFrame() {
    // Destruction may destroy more; keep going until nothing due is left. The lists are kept
    // between frames, so a frame with timed destructions waiting allocates nothing for them.
    for (int round = 0; round < 16 && !pendingDestroy_.empty(); ++round) {
        // After sixteen rounds whatever is left waits for the next frame, so destructions that
        // keep causing new ones cannot hang this one.
        double now = Time::time();
        std::vector<PendingDestroy>& due = dueScratch_;
        due.clear();
        laterScratch_.clear();
        for (auto& p : pendingDestroy_) {
            (p.dueTime <= now + 1e-9 ? due : laterScratch_).push_back(std::move(p));
        }
        // Done before any callback runs: a Destroy called from one adds to pendingDestroy_, where
        // the next round finds it, and leaves the list being walked alone.
        pendingDestroy_.swap(laterScratch_);
        if (due.empty()) {
            break;
        }
        for (auto& p : due) {
            Object* target = p.target.get();
            // An earlier entry may have taken this target along, as when a child is queued after
            // its parent.
            if (!target) {
                continue;
            }
            if (p.isComponent) {
                DestroyComponentNow(static_cast<Component*>(target));
            } else {
                DestroyNow(static_cast<GameObject*>(target));
            }
        }
        due.clear();
    }
    CompactLists();
}

void Scene::CollectSubtree(GameObject* root, RecycledVector<GameObject*>& out) const {
    // A parent comes before its children. DestroyNow relies on this: the first entry is the root,
    // and walking backwards reaches children before parents.
    out.push_back(root);
    for (Transform* child : root->transform().children()) {
        CollectSubtree(&child->gameObject(), out);
    }
}

void Scene::DestroyNow(GameObject* object) {
    // Recycled lists: destroying an object allocates nothing once the blocks are warm.
    RecycledVector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    RecycledVector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    for (GameObject* go : subtree) {
        // Marked before any callback, so an immediate Destroy on part of the subtree is ignored
        // from here on.
        go->MarkDestroyPending();
    }
    // OnDisable runs through the whole subtree, then OnDestroy, and only then is memory released,
    // so callbacks can still reach the other objects in it.
    for (auto& r : refs) {
        if (GameObject* go = r.get()) {
            for (auto& c : go->components_) {
                DeactivateComponent(c.get());
                routines_.StopAll(c.get());
            }
        }
    }
    for (auto& r : refs) {
        if (GameObject* go = r.get()) {
            // Walked by index with the size read anew, as OnDestroy may add components. One that
            // never woke gets no OnDestroy.
            for (std::size_t i = 0; i < go->components_.size(); ++i) {
                Component* c = go->components_[i].get();
                if (c->awoken_ && c != go->transform_) {
                    c->OnDestroy();
                }
            }
        }
    }
    // Only the root has a parent that lives on, which would otherwise keep a pointer to a
    // destroyed transform.
    if (GameObject* root = refs.front().get()) {
        if (Transform* parent = root->transform().parent()) {
            parent->RemoveChild(&root->transform());
            root->transform().parent_ = nullptr;
        }
    }
    // Children first, so no transform outlives its parent's bookkeeping.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        GameObject* go = it->get();
        if (!go) {
            continue;
        }
        for (auto& c : go->components_) {
            // Stopped a second time because OnDestroy may have started new routines.
            routines_.StopAll(c.get());
            if (c->behaviourIndex_ != SIZE_MAX) {
                // Emptied, not erased: erasing would shift the slots behind it and break the
                // indices other components hold.
                behaviours_[c->behaviourIndex_] = nullptr;
                c->behaviourIndex_ = SIZE_MAX;
            }
            if (c->inStartQueue_) {
                std::replace(startQueue_.begin(), startQueue_.end(), c.get(),
                             static_cast<Component*>(nullptr));
                c->inStartQueue_ = false;
            }
        }
        // The tag index holds plain pointers, so the object has to leave it before it is deleted.
        tags_.Remove(*go, go->tag());
        std::size_t index = go->sceneIndex_;
        objects_[index].reset();
        listsDirty_ = true;
    }
}

void Scene::DestroyComponentNow(Component* c) {
    // Fetched first, because the object is still needed after the component is gone.
    GameObject& go = c->gameObject();
    Ref<Component> ref(c);
    DeactivateComponent(c);
    routines_.StopAll(c);
    if (ref && c->awoken_) {
        c->OnDestroy();
    }
    // OnDisable or OnDestroy may already have led to the component's deletion, and then nothing is
    // left to unhook.
    if (!ref) {
        return;
    }
    routines_.StopAll(c);
    if (c->behaviourIndex_ != SIZE_MAX) {
        behaviours_[c->behaviourIndex_] = nullptr;
        listsDirty_ = true;
    }
    if (c->inStartQueue_) {
        std::replace(startQueue_.begin(), startQueue_.end(), c, static_cast<Component*>(nullptr));
    }
    go.transform().MarkHierarchyChanged();
    // Deletes the component, so the lists above must have let go of it by now.
    std::erase_if(go.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    go.ContactReceiversChanged(false);
}

void Scene::CompactLists() {
    if (!listsDirty_) {
        return;
    }
    // Live entries slide down in order, each with its skip byte and a new index. With slots A,
    // null, C, C moves from 2 to 1 and kept ends at 2. This belongs between passes, since a
    // running pass counts on the old positions.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (Component* c = behaviours_[i]) {
            c->behaviourIndex_ = kept;
            behaviours_[kept] = c;
            behaviourSkips_[kept] = behaviourSkips_[i];
            ++kept;
        }
    }
    behaviours_.resize(kept);
    behaviourSkips_.resize(kept);
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return g == nullptr; });
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        objects_[i]->sceneIndex_ = i;
    }
    listsDirty_ = false;
}

void Scene::UnloadForLoad(std::string newName) {
    for (GameObject* root : RootObjects()) {
        // Only roots are asked, so children stay or go with theirs.
        if (!root->survivesSceneLoad()) {
            DestroyNow(root);
        }
    }
    // Timed destructions of surviving objects stay queued.
    std::erase_if(pendingDestroy_, [](const PendingDestroy& p) { return !p.target; });
    CompactLists();
    name_ = std::move(newName);
}

// Unlike UnloadForLoad, this also takes objects that survive a scene load. The queues are cleared
// last because the callbacks may have added to them.
void Scene::DestroyAll() {
    for (GameObject* root : RootObjects()) {
        DestroyNow(root);
    }
    pendingDestroy_.clear();
    CompactLists();
    routines_.Clear();
    startQueue_.clear();
}

void Scene::NotifyApplicationQuit() {
    for (Component* c : behaviours_) {
        // An enabled component is told even if its Start has not run.
        if (c && c->enabledCalled_) {
            c->OnApplicationQuit();
        }
    }
}

}  // namespace engine
