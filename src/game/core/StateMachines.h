#pragma once
// Base of every actor and manager with named states. A subclass declares its states with
// HORDE_STATES(Class, A, B, ...) and writes handlers named <STATE>_<Event>, for example
//
//     void PLAY_Update();
//     void MOVE_OnTriggerEnter(engine::Collider& other);
//     engine::Routine GAME_OVER_EnterState();
//
// Every write of CurrentState re-binds the engine callbacks to the new state's handlers,
// found once per class at compile time (inherited ones included), so per-frame work is
// one indirect call. A class derived from a state machine that adds handlers of its own
// says HORDE_STATE_MACHINE(Class) in its body.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RecycledMemory.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/routine/Routine.h"
#include "game/core/StateMacros.h"

namespace game {

class StateMachines;

enum class StateEvent {
    Update,
    OnGUI,
    LateUpdate,
    FixedUpdate,
    OnTriggerEnter,
    OnTriggerExit,
    OnTriggerStay,
    OnCollisionEnter,
    OnCollisionExit,
    OnCollisionStay,
    EnterState,
    ExitState,
};

std::string_view StateEventName(StateEvent e);

using StateAction = void (*)(StateMachines&);
using StateColliderAction = void (*)(StateMachines&, engine::Collider&);
using StateCollisionAction = void (*)(StateMachines&, const engine::Collision&);
using StateRoutineFactory = engine::Routine (*)(StateMachines&);

// The handlers of one class: state x event -> handler.
class StateHandlerTable {
  public:
    struct Row {
        StateAction update = nullptr;
        StateAction onGUI = nullptr;
        StateAction lateUpdate = nullptr;
        StateAction fixedUpdate = nullptr;
        StateColliderAction triggerEnter = nullptr;
        StateColliderAction triggerExit = nullptr;
        StateColliderAction triggerStay = nullptr;
        StateCollisionAction collisionEnter = nullptr;
        StateCollisionAction collisionExit = nullptr;
        StateCollisionAction collisionStay = nullptr;
        StateRoutineFactory enterState = nullptr;
        StateRoutineFactory exitState = nullptr;
    };

    void Set(int state, StateEvent e, std::string_view name, StateAction fn);
    void Set(int state, StateEvent e, std::string_view name, StateColliderAction fn);
    void Set(int state, StateEvent e, std::string_view name, StateCollisionAction fn);
    void Set(int state, StateEvent e, std::string_view name, StateRoutineFactory fn);
    void AddStateName(int state, std::string_view name) { stateNames_[state] = name; }

    const Row* Find(int state) const;
    std::string_view StateName(int state) const;
    // Every bound handler's name ("PLAY_Update", ...), in registration order.
    const std::vector<std::string>& HandlerNames() const { return handlerNames_; }

    static const StateHandlerTable& Empty();

  private:
    Row& RowFor(int state) { return rows_[state]; }
    std::unordered_map<int, Row> rows_;
    std::unordered_map<int, std::string_view> stateNames_;
    std::vector<std::string> handlerNames_;
};

template <class S>
const StateHandlerTable& BuildStateHandlerTable() {
    static const StateHandlerTable table = [] {
        StateHandlerTable t;
        S::template DetectStateHandlers<S>(t);
        return t;
    }();
    return table;
}

class StateMachines : public engine::Component {
  public:
    StateMachines();

    // Handler slots; only this base class writes them. Each always holds a callable.
    StateAction DoUpdate;
    StateAction DoLateUpdate;
    StateAction DoFixedUpdate;
    StateColliderAction DoOnTriggerEnter;
    StateColliderAction DoOnTriggerStay;
    StateColliderAction DoOnTriggerExit;
    StateCollisionAction DoOnCollisionEnter;
    StateCollisionAction DoOnCollisionStay;
    StateCollisionAction DoOnCollisionExit;
    StateAction DoOnGUI;
    StateRoutineFactory ExitState;

    // The current state's raw value; empty until first written.
    const std::optional<int>& CurrentStateValue() const { return _currentState; }
    // Stores the state and runs the whole change, even when it is already current.
    void WriteCurrentState(int state);
    std::string_view CurrentStateName() const;

    void EnableGUI();
    engine::Routine WaitForAnimation(std::string_view name, float ratio);
    engine::Routine WaitForAnimation(engine::AnimationState* state, float ratio);
    engine::Routine PlayAnimation(std::string_view name);
    engine::Routine PlayAnimation(engine::AnimationState* state);

    void DoNothing() {}
    void DoNothingCollider(engine::Collider&) {}
    void DoNothingCollision(const engine::Collision&) {}
    engine::Routine DoNothingCoroutine();

    static void DefaultAction(StateMachines&) {}
    static void DefaultColliderAction(StateMachines&, engine::Collider&) {}
    static void DefaultCollisionAction(StateMachines&, const engine::Collision&) {}
    static engine::Routine DefaultRoutine(StateMachines&);

    virtual const StateHandlerTable& HandlerTable() const { return StateHandlerTable::Empty(); }

    // Engine callbacks: each only invokes its slot.
    void Awake() override;
    void Update() override { DoUpdate(*this); }
    void LateUpdate() override { DoLateUpdate(*this); }
    void FixedUpdate() override { DoFixedUpdate(*this); }
    void OnGUI() override { DoOnGUI(*this); }
    // A contact slot the current state leaves empty tells the engine so (through the base
    // callback), and the physics skips this component for that contact until the next state.
    void OnTriggerEnter(engine::Collider& other) override {
        DoOnTriggerEnter == &DefaultColliderAction ? Component::OnTriggerEnter(other)
                                                   : DoOnTriggerEnter(*this, other);
    }
    void OnTriggerStay(engine::Collider& other) override {
        DoOnTriggerStay == &DefaultColliderAction ? Component::OnTriggerStay(other)
                                                  : DoOnTriggerStay(*this, other);
    }
    void OnTriggerExit(engine::Collider& other) override {
        DoOnTriggerExit == &DefaultColliderAction ? Component::OnTriggerExit(other)
                                                  : DoOnTriggerExit(*this, other);
    }
    void OnCollisionEnter(const engine::Collision& c) override {
        DoOnCollisionEnter == &DefaultCollisionAction ? Component::OnCollisionEnter(c)
                                                      : DoOnCollisionEnter(*this, c);
    }
    void OnCollisionStay(const engine::Collision& c) override {
        DoOnCollisionStay == &DefaultCollisionAction ? Component::OnCollisionStay(c)
                                                     : DoOnCollisionStay(*this, c);
    }
    void OnCollisionExit(const engine::Collision& c) override {
        DoOnCollisionExit == &DefaultCollisionAction ? Component::OnCollisionExit(c)
                                                     : DoOnCollisionExit(*this, c);
    }

  protected:
    virtual void OnAwake() {}
    void ConfigureCurrentState();
    // Caches the owner, transform, collider, body, animation players and controller.
    void CacheComponents();

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Rigidbody> _rigidBody;
    engine::Ref<engine::Animation> _animation;
    engine::RecycledVector<engine::Ref<engine::Animation>> _animations;
    engine::Ref<engine::CharacterController> _controller;
    std::optional<int> _currentState;
};

}  // namespace game
