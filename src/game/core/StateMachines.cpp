/*
 * Gives a component states whose handlers are looked up in a table and bound to slots.
 * StateHandlerTable maps a state number to a row of handlers; writing the current state makes
 * StateMachines run the old exit routine, rebind the slots from the new row and run the new entry
 * routine. Events without a handler fall back to default functions, so the slots never hold null
 * after construction. The animation routines at the end are helpers that state routines can await.
 */
#include "game/core/StateMachines.h"

#include <cmath>

namespace game {

std::string_view StateEventName(StateEvent e) {
    switch (e) {
        case StateEvent::Update:
            return "Update";
        case StateEvent::OnGUI:
            return "OnGUI";
        case StateEvent::LateUpdate:
            return "LateUpdate";
        case StateEvent::FixedUpdate:
            return "FixedUpdate";
        case StateEvent::OnTriggerEnter:
            return "OnTriggerEnter";
        case StateEvent::OnTriggerExit:
            return "OnTriggerExit";
        case StateEvent::OnTriggerStay:
            return "OnTriggerStay";
        case StateEvent::OnCollisionEnter:
            return "OnCollisionEnter";
        case StateEvent::OnCollisionExit:
            return "OnCollisionExit";
        case StateEvent::OnCollisionStay:
            return "OnCollisionStay";
        case StateEvent::EnterState:
            return "EnterState";
        case StateEvent::ExitState:
            return "ExitState";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

// The type of `fn` selects the overload, and each overload accepts only the events that fit its
// signature. Any other event is dropped without recording a name. Setting the same event again
// replaces the handler but adds another entry to handlerNames_.
void StateHandlerTable::Set(int state, StateEvent e, std::string_view name, StateAction fn) {
    Row& row = RowFor(state);
    switch (e) {
        case StateEvent::Update:
            row.update = fn;
            break;
        case StateEvent::OnGUI:
            row.onGUI = fn;
            break;
        case StateEvent::LateUpdate:
            row.lateUpdate = fn;
            break;
        case StateEvent::FixedUpdate:
            row.fixedUpdate = fn;
            break;
        default:
            return;
    }
    handlerNames_.emplace_back(name);
}

void StateHandlerTable::Set(int state, StateEvent e, std::string_view name, StateColliderAction fn) {
    Row& row = RowFor(state);
    switch (e) {
        case StateEvent::OnTriggerEnter:
            row.triggerEnter = fn;
            break;
        case StateEvent::OnTriggerExit:
            row.triggerExit = fn;
            break;
        case StateEvent::OnTriggerStay:
            row.triggerStay = fn;
            break;
        default:
            return;
    }
    handlerNames_.emplace_back(name);
}

void StateHandlerTable::Set(int state, StateEvent e, std::string_view name, StateCollisionAction fn) {
    Row& row = RowFor(state);
    switch (e) {
        case StateEvent::OnCollisionEnter:
            row.collisionEnter = fn;
            break;
        case StateEvent::OnCollisionExit:
            row.collisionExit = fn;
            break;
        case StateEvent::OnCollisionStay:
            row.collisionStay = fn;
            break;
        default:
            return;
    }
    handlerNames_.emplace_back(name);
}

void StateHandlerTable::Set(int state, StateEvent e, std::string_view name, StateRoutineFactory fn) {
    Row& row = RowFor(state);
    if (e == StateEvent::EnterState) {
        row.enterState = fn;
    } else if (e == StateEvent::ExitState) {
        row.exitState = fn;
    } else {
        return;
    }
    handlerNames_.emplace_back(name);
}

// A null result is normal: it means the state has no row, and the caller then binds defaults
// throughout.
const StateHandlerTable::Row* StateHandlerTable::Find(int state) const {
    auto it = rows_.find(state);
    return it == rows_.end() ? nullptr : &it->second;
}

std::string_view StateHandlerTable::StateName(int state) const {
    auto it = stateNames_.find(state);
    return it == stateNames_.end() ? std::string_view{} : it->second;
}

// One shared instance, built on first use, so the returned reference stays valid.
const StateHandlerTable& StateHandlerTable::Empty() {
    static const StateHandlerTable empty;
    return empty;
}

// Doubles as a marker: ConfigureCurrentState compares against its address to avoid starting a
// routine that would do nothing.
engine::Routine StateMachines::DefaultRoutine(StateMachines&) {
    co_return;
}

engine::Routine StateMachines::DoNothingCoroutine() {
    co_return;
}

// Fills the slots with defaults so they can be called before any state is set. With ExitState at
// its default, the first state change has no exit routine to run.
StateMachines::StateMachines()
    : DoUpdate(&DefaultAction),
      DoLateUpdate(&DefaultAction),
      DoFixedUpdate(&DefaultAction),
      DoOnTriggerEnter(&DefaultColliderAction),
      DoOnTriggerStay(&DefaultColliderAction),
      DoOnTriggerExit(&DefaultColliderAction),
      DoOnCollisionEnter(&DefaultCollisionAction),
      DoOnCollisionStay(&DefaultCollisionAction),
      DoOnCollisionExit(&DefaultCollisionAction),
      DoOnGUI(&DefaultAction),
      ExitState(&DefaultRoutine) {}

// The components are cached first so that OnAwake can already use them.
void StateMachines::Awake() {
    CacheComponents();
    OnAwake();
}

void StateMachines::CacheComponents() {
    engine::GameObject& go = gameObject();
    _gameObject = &go;
    _transform = &go.transform();
    _collider = go.GetComponent<engine::Collider>();
    _rigidBody = go.GetComponent<engine::Rigidbody>();
    // Animations are searched in the children as well, while the collider, rigid body and
    // controller must sit on this object itself.
    _animation = go.GetComponentInChildren<engine::Animation>();
    // Cleared first so that caching again doesn't add the same animations twice.
    _animations.clear();
    for (engine::Animation* a : go.GetComponentsInChildren<engine::Animation>()) {
        _animations.emplace_back(a);
    }
    _controller = go.GetComponent<engine::CharacterController>();
}

// There is no test for an unchanged state: writing the current one again runs its exit and entry
// routines once more. The number is stored first, so the exit routine already sees the new state
// while ExitState still belongs to the old one.
void StateMachines::WriteCurrentState(int state) {
    _currentState = state;
    ConfigureCurrentState();
}

std::string_view StateMachines::CurrentStateName() const {
    return _currentState ? HandlerTable().StateName(*_currentState) : std::string_view{};
}

void StateMachines::ConfigureCurrentState() {
    // 1. The exit routine of the state being left runs at once up to its first wait.
    StateRoutineFactory leaving = ExitState;
    // This must happen before step 4 overwrites ExitState with the new state's routine.
    if (leaving != &DefaultRoutine) {
        StartRoutine(leaving(*this), "ExitState");
    }

    // A null row, from an unset state or one without handlers, makes every pick below choose its
    // fallback. No handler of the previous state can therefore stay bound.
    const StateHandlerTable::Row* row = _currentState ? HandlerTable().Find(*_currentState) : nullptr;
    auto pick = [](auto handler, auto fallback) { return handler ? handler : fallback; };

    // 2. Bind the per-frame, physics and contact slots.
    DoUpdate = pick(row ? row->update : nullptr, &DefaultAction);
    DoOnGUI = pick(row ? row->onGUI : nullptr, &DefaultAction);
    DoLateUpdate = pick(row ? row->lateUpdate : nullptr, &DefaultAction);
    DoFixedUpdate = pick(row ? row->fixedUpdate : nullptr, &DefaultAction);
    DoOnTriggerEnter = pick(row ? row->triggerEnter : nullptr, &DefaultColliderAction);
    DoOnTriggerExit = pick(row ? row->triggerExit : nullptr, &DefaultColliderAction);
    DoOnTriggerStay = pick(row ? row->triggerStay : nullptr, &DefaultColliderAction);
    DoOnCollisionEnter = pick(row ? row->collisionEnter : nullptr, &DefaultCollisionAction);
    DoOnCollisionExit = pick(row ? row->collisionExit : nullptr, &DefaultCollisionAction);
    DoOnCollisionStay = pick(row ? row->collisionStay : nullptr, &DefaultCollisionAction);
    // The new state's contact handlers are learnt again as contacts come.
    SetContactEvents(kAllContactEvents);

    // 3. The entry routine, held for step 6.
    StateRoutineFactory entering = pick(row ? row->enterState : nullptr, &DefaultRoutine);
    // 4. The exit routine of the new state.
    ExitState = pick(row ? row->exitState : nullptr, &DefaultRoutine);
    // 5.
    EnableGUI();
    // 6. Its first section runs before the write of CurrentState returns.
    if (entering != &DefaultRoutine) {
        // Starting this last matters when the entry routine writes another state before its first
        // wait: the nested change then completes in full, and nothing here overwrites its slots
        // afterwards.
        StartRoutine(entering(*this), "EnterState");
    }
}

// Compares DoOnGUI with the default, so it has to run after that slot is bound. GUI layout is on
// only in states with their own handler.
void StateMachines::EnableGUI() {
    SetUseGUILayout(DoOnGUI != &DefaultAction);
}

// Without an animation component this passes null, and the other overload then ends at once.
// `name` is used before the routine is created, so the text needn't outlive the call.
engine::Routine StateMachines::WaitForAnimation(std::string_view name, float ratio) {
    return WaitForAnimation(_animation ? _animation->GetState(name) : nullptr, ratio);
}

// Ends when the state's normalized time reaches `ratio`: 0.5 waits for half the clip, 1 for all of
// it. The state must stay alive during the waits, as the pointer is read again each frame.
engine::Routine StateMachines::WaitForAnimation(engine::AnimationState* state, float ratio) {
    if (!state) {
        co_return;
    }
    // Clamping holds the clip at its end instead of wrapping round, so the loop below can't miss
    // the moment when `ratio` is reached.
    state->SetWrapMode(engine::WrapMode::ClampForever);
    state->enabled = true;
    // A speed of practically zero would never advance the clip and the wait would not end. A slow
    // 0.5 is kept; 0.000001 becomes 1.
    if (std::fabs(state->speed) < 1e-5f) {
        state->speed = 1.f;
    }
    // Tested before waiting, so a clip already past `ratio` finishes without costing a frame.
    while (state->normalizedTime() < ratio) {
        co_await engine::NextFrame{};
    }
}

engine::Routine StateMachines::PlayAnimation(std::string_view name) {
    return PlayAnimation(_animation ? _animation->GetState(name) : nullptr);
}

// Plays the clip once from the start at full weight and normal speed, whatever its previous
// settings were, and ends when the clip does.
engine::Routine StateMachines::PlayAnimation(engine::AnimationState* state) {
    if (!state) {
        co_return;
    }
    state->time = 0.f;
    state->weight = 1.f;
    state->speed = 1.f;
    state->enabled = true;
    co_await WaitForAnimation(state, 1.f);
    // Takes the finished clip's influence away; it is still enabled and clamped at its end, and
    // would otherwise keep holding its last pose.
    state->weight = 0.f;
}

}  // namespace game
