/*
 * Turns a class's list of state names into a table of function pointers at compile time.
 * Preprocessor recursion walks the list, and each state name is joined to twelve event names. A
 * requires check then keeps the joined names the class can call, and each becomes a thunk stored
 * in the StateHandlerTable that BuildStateHandlerTable builds once per class. The detection macros
 * work only inside DetectStateHandlers, since they take S (the class searched), STATE and t (the
 * table) from the code around them.
 */
#pragma once
// Macros that declare a state machine's states and find its <STATE>_<Event> handlers.

#include <string_view>

// Kept apart from HORDE_FOR_EACH_AGAIN so that the parentheses appear only after that name has
// been scanned. The call therefore waits for the next scan, where the helper may expand again; a
// macro is never expanded inside its own expansion.
#define HORDE_PARENS ()
// Forces the rescans that HORDE_FOR_EACH lives on. Each level makes four nested calls of the one
// below, so 4 x 4 x 4 x 4 = 256 calls reach HORDE_EXPAND1. A list too long for these passes leaves
// an unexpanded HORDE_FOR_EACH_AGAIN in the code, which does not compile.
#define HORDE_EXPAND(...) HORDE_EXPAND4(HORDE_EXPAND4(HORDE_EXPAND4(HORDE_EXPAND4(__VA_ARGS__))))
#define HORDE_EXPAND4(...) HORDE_EXPAND3(HORDE_EXPAND3(HORDE_EXPAND3(HORDE_EXPAND3(__VA_ARGS__))))
#define HORDE_EXPAND3(...) HORDE_EXPAND2(HORDE_EXPAND2(HORDE_EXPAND2(HORDE_EXPAND2(__VA_ARGS__))))
#define HORDE_EXPAND2(...) HORDE_EXPAND1(HORDE_EXPAND1(HORDE_EXPAND1(HORDE_EXPAND1(__VA_ARGS__))))
#define HORDE_EXPAND1(...) __VA_ARGS__
// Applies `macro` to each argument, with nothing between the results; an empty list gives nothing.
#define HORDE_FOR_EACH(macro, ...) __VA_OPT__(HORDE_EXPAND(HORDE_FOR_EACH_HELPER(macro, __VA_ARGS__)))
// Handles one element and defers the rest. With (M, A, B) it gives M(A) HORDE_FOR_EACH_AGAIN ()
// (M, B); the next scan turns that into M(B), and __VA_OPT__ then drops the tail because no
// arguments remain.
#define HORDE_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(HORDE_FOR_EACH_AGAIN HORDE_PARENS(macro, __VA_ARGS__))
#define HORDE_FOR_EACH_AGAIN() HORDE_FOR_EACH_HELPER

// For X = PLAY and EVENT = Update this tests s.PLAY_Update() and registers it as "PLAY_Update". It
// depends on S being a template parameter: a missing handler then makes the condition false
// instead of an error. A misspelt name, wrong parameters or a handler not accessible here is thus
// skipped silently.
#define HORDE_DETECT_EVENT(X, EVENT, KIND, ...)                                     \
    if constexpr (requires(S & s) { s.X##_##EVENT(__VA_ARGS__); }) {                \
        t.Set(static_cast<int>(STATE::X), ::game::StateEvent::EVENT, #X "_" #EVENT, \
              HORDE_THUNK_##KIND(X##_##EVENT));                                     \
    }

// The lambda captures nothing, so it converts to a plain function pointer. The downcast holds
// because a class's HandlerTable() hands out the table built for that class, so `b` is an S or
// derived from it.
#define HORDE_THUNK_ACTION(M) \
    static_cast<::game::StateAction>([](::game::StateMachines& b) { static_cast<S&>(b).M(); })
#define HORDE_THUNK_COLLIDER(M)               \
    static_cast<::game::StateColliderAction>( \
        [](::game::StateMachines& b, ::engine::Collider& c) { static_cast<S&>(b).M(c); })
#define HORDE_THUNK_COLLISION(M)               \
    static_cast<::game::StateCollisionAction>( \
        [](::game::StateMachines& b, const ::engine::Collision& c) { static_cast<S&>(b).M(c); })
// Returns the handler's routine to the caller. The requires check does not look at the return
// type, so an EnterState or ExitState handler returning void is found and then fails to compile
// here.
#define HORDE_THUNK_ROUTINE(M) \
    static_cast<::game::StateRoutineFactory>([](::game::StateMachines& b) { return static_cast<S&>(b).M(); })

// The name is recorded even for a state without handlers. A new StateEvent needs its own line
// here, or its handlers are never looked for.
#define HORDE_DETECT_STATE(X)                                                                      \
    t.AddStateName(static_cast<int>(STATE::X), #X);                                                \
    HORDE_DETECT_EVENT(X, Update, ACTION)                                                          \
    HORDE_DETECT_EVENT(X, OnGUI, ACTION)                                                           \
    HORDE_DETECT_EVENT(X, LateUpdate, ACTION)                                                      \
    HORDE_DETECT_EVENT(X, FixedUpdate, ACTION)                                                     \
    HORDE_DETECT_EVENT(X, OnTriggerEnter, COLLIDER, std::declval<::engine::Collider&>())           \
    HORDE_DETECT_EVENT(X, OnTriggerExit, COLLIDER, std::declval<::engine::Collider&>())            \
    HORDE_DETECT_EVENT(X, OnTriggerStay, COLLIDER, std::declval<::engine::Collider&>())            \
    HORDE_DETECT_EVENT(X, OnCollisionEnter, COLLISION, std::declval<const ::engine::Collision&>()) \
    HORDE_DETECT_EVENT(X, OnCollisionExit, COLLISION, std::declval<const ::engine::Collision&>())  \
    HORDE_DETECT_EVENT(X, OnCollisionStay, COLLISION, std::declval<const ::engine::Collision&>())  \
    HORDE_DETECT_EVENT(X, EnterState, ROUTINE)                                                     \
    HORDE_DETECT_EVENT(X, ExitState, ROUTINE)

// The trailing comma separates the names in the kStateNames initializer, which allows one after
// the last.
#define HORDE_STRINGIFY_STATE(X) #X,

// Declares `enum class STATE { ... }` (values from 0 in order), typed CurrentState access
// and the handler look-up. Put it in the class body of the class that owns the states.
#define HORDE_STATES(Self, ...)             \
  public:                                   \
    enum class STATE : int { __VA_ARGS__ }; \
    HORDE_STATES_OF_ENUM(Self, __VA_ARGS__)

// As HORDE_STATES, with the states declared before the class (so that others can name them
// without it): `Enum` is an enum class of int with exactly these names, in this order.
#define HORDE_STATES_OF(Self, Enum, ...) \
  public:                                \
    using STATE = Enum;                  \
    HORDE_STATES_OF_ENUM(Self, __VA_ARGS__)

// Before the first write CurrentState() gives -1 cast to STATE, which equals no state numbered
// from 0; HasCurrentState() tells the cases apart. DetectStateHandlers is a member of the owning
// class, so it reaches that class's private handlers, while a derived class must befriend
// StateOwner for its own. The expansion ends in a private section, so members declared after it
// are private unless the class says otherwise.
#define HORDE_STATES_OF_ENUM(Self, ...)                                                                     \
    static constexpr std::string_view kStateNames[] = {HORDE_FOR_EACH(HORDE_STRINGIFY_STATE, __VA_ARGS__)}; \
    STATE CurrentState() const {                                                                            \
        return static_cast<STATE>(CurrentStateValue().value_or(-1));                                        \
    }                                                                                                       \
    bool HasCurrentState() const {                                                                          \
        return CurrentStateValue().has_value();                                                             \
    }                                                                                                       \
    void CurrentState(STATE s) {                                                                            \
        WriteCurrentState(static_cast<int>(s));                                                             \
    }                                                                                                       \
    template <class S>                                                                                      \
    static void DetectStateHandlers(::game::StateHandlerTable& t) {                                         \
        HORDE_FOR_EACH(HORDE_DETECT_STATE, __VA_ARGS__)                                                     \
    }                                                                                                       \
    const ::game::StateHandlerTable& HandlerTable() const override {                                        \
        return ::game::BuildStateHandlerTable<Self>();                                                      \
    }                                                                                                       \
                                                                                                            \
  protected:                                                                                                \
    using StateOwner = Self;                                                                                \
                                                                                                            \
  private:

// In a class derived from a state machine: find this class's own handlers too
// (its private ones included).
#define HORDE_STATE_MACHINE(Self)                                    \
    friend StateOwner;                                               \
                                                                     \
  public:                                                            \
    const ::game::StateHandlerTable& HandlerTable() const override { \
        return ::game::BuildStateHandlerTable<Self>();               \
    }                                                                \
                                                                     \
  private:
