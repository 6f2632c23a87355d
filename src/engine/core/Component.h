#pragma once
// Behaviour attached to a GameObject. The frame loop calls the virtual hooks below on
// components that are enabled and whose object is active in the hierarchy.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Scene;

class Component : public Object {
  public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    // The object's transform, kept here so the many per-frame reads cost no call.
    Transform& transform() const { return *transform_; }
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Routines belong to this component. Starting one runs it at once up to its first wait.
    // Fails (logs, returns an empty handle) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Whether the frame loop should call Update/LateUpdate/FixedUpdate/Start at all.
    // Engine components with no per-frame work (transforms, colliders) answer false.
    virtual bool ReceivesFrameCallbacks() const { return true; }
    // For components whose Update reads memory far from the component (other objects, their
    // buffers): the update pass calls PrefetchForUpdate a few components before it reaches this
    // one, to ask for that memory ahead. It only prefetches: it follows the component's own
    // pointers and changes nothing. Asked once, when the component is added.
    virtual bool PrefetchesForUpdate() const { return false; }
    virtual void PrefetchForUpdate() const {}

    // The immediate-mode GUI pass calls OnGUI only while this is on.
    bool useGUILayout() const { return useGUILayout_; }
    void SetUseGUILayout(bool on);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions of the four frame callbacks do nothing and tell the scene, which then
    // stops calling them on this component: a horde's effects and animations have an Update
    // but no late, fixed or GUI work, and each skipped call is a cold object not read.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnGUI();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Contact callbacks. The base versions do nothing and note that this component does not
    // handle that callback, so the physics stops calling it (and building its records).
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnCollisionStay(const Collision& collision);
    virtual void OnCollisionExit(const Collision& collision);
    virtual void OnApplicationQuit() {}

    // One bit per contact callback this component may handle (all until it shows otherwise).
    enum ContactEvent : std::uint8_t {
        kTriggerEnter = 1 << 0,
        kTriggerStay = 1 << 1,
        kTriggerExit = 1 << 2,
        kCollisionEnter = 1 << 3,
        kCollisionStay = 1 << 4,
        kCollisionExit = 1 << 5,
        kAllContactEvents = 0x3f,
    };
    std::uint8_t contactEvents() const { return contactEvents_; }

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // Kinds of engine component that the engine's own walks (the UI's collection of graphics)
    // recognise by a bit rather than by a cast.
    enum Kind : std::uint8_t {
        kPlainKind = 0,
        kRectTransformKind = 1 << 0,
        kGraphicKind = 1 << 1,
        kCanvasGroupKind = 1 << 2,
        kRectMaskKind = 1 << 3,
    };
    std::uint8_t kind() const { return kind_; }

  protected:
    // Set by the constructors of the kinds above.
    void AddKind(Kind kind) { kind_ = static_cast<std::uint8_t>(kind_ | kind); }
    // For settings that caches of the object's subtree depend on (see Transform::hierarchyStamp).
    void MarkHierarchyChanged();

    // For components that bind their contact handlers at run time (state machines).
    void SetContactEvents(std::uint8_t events);

    // Leaves the component out of the update pass, without reading it, while its Update has
    // nothing to do (a stopped effect); nothing else about it changes. Cheap to call often.
    void SetUpdatePaused(bool paused);

  private:
    friend class GameObject;
    friend class Scene;
    void SkipFrameCallback(std::uint8_t pass);
    void ClearContactEvent(ContactEvent event);
    // Tells the object that its contact receivers are to be counted again (`mayGain` unless
    // the change can only have taken some away).
    void ContactEventsChanged(bool mayGain);
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool useGUILayout_ = false;
    bool inStartQueue_ = false;
    bool constructing_ = false;
    bool updatePaused_ = false;
    std::uint8_t contactEvents_ = kAllContactEvents;
    std::uint8_t kind_ = kPlainKind;
    std::size_t behaviourIndex_ = SIZE_MAX;
    int routineCount_ = 0;
    friend class RoutineScheduler;
};

}  // namespace engine
