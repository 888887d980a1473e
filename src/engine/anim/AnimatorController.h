#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"

namespace engine {

#define ENGINE_ANIMATOR_PARAMETER_TYPES(X) X(Float, 1) X(Int, 3) X(Bool, 4) X(Trigger, 9)
ENGINE_ENUM(AnimatorParameterType, int, ENGINE_ANIMATOR_PARAMETER_TYPES)

// clang-format off
#define ENGINE_ANIMATOR_CONDITION_MODES(X) \
    X(If, 1) X(IfNot, 2) X(Greater, 3) X(Less, 4) X(Equals, 6) X(NotEqual, 7)
// clang-format on
ENGINE_ENUM(AnimatorConditionMode, int, ENGINE_ANIMATOR_CONDITION_MODES)

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    // The starting value for every type: a bool or trigger starts set when it is not 0.
    float defaultValue = 0;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("defaultValue", defaultValue);
    }
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;

    template <class V>
    void Fields(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

// Transitions are instant: the next state starts at time 0 in the update that takes them.
struct AnimatorTransition {
    // Empty means any state; any-state transitions are tried first and never re-enter the
    // state that is already playing.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // When set, the transition also waits until the state's normalized time reaches exitTime.
    bool hasExitTime = false;
    float exitTime = 1;

    template <class V>
    void Fields(V& v) {
        v("from", from);
        v("to", to);
        v("conditions", conditions);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
    }
};

// Calls `function` by name on the animator's object when the state's time passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string function;
    // Passed to the method when not empty.
    std::string stringParameter;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("function", function);
        v("stringParameter", stringParameter);
    }
};

struct AnimatorState {
    std::string name;
    float duration = 1;
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("duration", duration);
        v("loop", loop);
        v("speed", speed);
        v("events", events);
    }
};

struct AnimatorLayer {
    std::string name;
    // Empty means the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("defaultState", defaultState);
        v("states", states);
        v("transitions", transitions);
    }
};

// A state machine shared by every animator that plays it; animators keep their own state.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    const AnimatorParameter* FindParameter(std::string_view parameter) const;
    // -1 when the layer has no state of that name.
    int FindState(int layer, std::string_view state) const;
    int DefaultState(int layer) const;
    // Problems a content author should hear about (unknown states and parameters); empty
    // when the machine is sound.
    std::vector<std::string> Validate() const;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("parameters", parameters);
        v("layers", layers);
    }
};

}  // namespace engine
