#include "engine/anim/Animator.h"

#include <any>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
    layers_.resize(controller_->layers.size());
    for (size_t l = 0; l < layers_.size(); ++l) {
        int state = controller_->DefaultState(static_cast<int>(l));
        if (state >= 0) Enter(static_cast<int>(l), state, 0);
    }
}

const float* Animator::Value(std::string_view name, AnimatorParameterType type) const {
    if (controller_) {
        const auto& params = controller_->parameters;
        for (size_t i = 0; i < params.size(); ++i)
            if (params[i].name == name && params[i].type == type) return &values_[i];
    }
    Log::Warning("Animator on " + gameObject().Name() + ": parameter '" + std::string(name) +
                 "' of type " + Enum<AnimatorParameterType>::Name(type) + " does not exist.");
    return nullptr;
}

float* Animator::Value(std::string_view name, AnimatorParameterType type) {
    return const_cast<float*>(static_cast<const Animator&>(*this).Value(name, type));
}

void Animator::SetBool(std::string_view name, bool value) {
    if (float* v = Value(name, AnimatorParameterType::Bool)) *v = value ? 1.f : 0.f;
}
bool Animator::GetBool(std::string_view name) const {
    const float* v = Value(name, AnimatorParameterType::Bool);
    return v && *v != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (float* v = Value(name, AnimatorParameterType::Int)) *v = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const float* v = Value(name, AnimatorParameterType::Int);
    return v ? static_cast<int>(*v) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (float* v = Value(name, AnimatorParameterType::Float)) *v = value;
}
float Animator::GetFloat(std::string_view name) const {
    const float* v = Value(name, AnimatorParameterType::Float);
    return v ? *v : 0.f;
}
void Animator::SetTrigger(std::string_view name) {
    if (float* v = Value(name, AnimatorParameterType::Trigger)) *v = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (float* v = Value(name, AnimatorParameterType::Trigger)) *v = 0;
}

int Animator::LayerCount() const { return static_cast<int>(layers_.size()); }

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (controller_) {
        for (int l = 0; l < LayerCount(); ++l) {
            if (layer >= 0 && l != layer) continue;
            int s = controller_->FindState(l, state);
            if (s < 0) continue;
            Enter(l, s, normalizedTime * controller_->layers[l].states[s].duration);
            return;
        }
    }
    Log::Warning("Animator.Play: state " + std::string(state) + " could not be found on " +
                 gameObject().Name());
}

const AnimatorState& Animator::StateOf(int layer) const {
    return controller_->layers[layer].states[layers_[layer].state];
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    info.layer = layer;
    if (layer < 0 || layer >= LayerCount() || layers_[layer].state < 0) return info;
    const AnimatorState& s = StateOf(layer);
    info.name = s.name;
    info.length = s.duration;
    info.loop = s.loop;
    info.time = static_cast<float>(layers_[layer].time);
    info.normalizedTime = s.duration > 0 ? info.time / s.duration : 1.f;
    return info;
}

void Animator::Enter(int layer, int state, double time) { layers_[layer] = {state, time, true}; }

void Animator::FinishEntry(int layer) {
    layers_[layer].entryPending = false;
    Ref<Animator> self(this);
    stateEntered.Raise(*this, GetCurrentAnimatorStateInfo(layer));
    if (!self || layers_[layer].entryPending) return;
    double t = layers_[layer].time;
    FireEvents(layer, t, t, true);
}

void Animator::Update() {
    if (!controller_) return;
    Ref<Animator> self(this);
    double delta = static_cast<double>(Time::deltaTime()) * speed_;
    for (int l = 0; l < LayerCount() && self; ++l) {
        if (layers_[l].state < 0) continue;
        if (layers_[l].entryPending) {
            FinishEntry(l);
        } else {
            Advance(l, delta);
        }
        if (self && !layers_[l].entryPending && TryTransitions(l) && self) FinishEntry(l);
    }
}

void Animator::Advance(int layer, double delta) {
    const AnimatorState& s = StateOf(layer);
    double from = layers_[layer].time;
    double to = from + delta * s.speed;
    layers_[layer].time = to;
    if (to > from) FireEvents(layer, from, to, false);
}

// Events fire once per pass through the state: every cycle of a looping state, once for a
// state that plays through and holds.
void Animator::FireEvents(int layer, double from, double to, bool includeFrom) {
    std::shared_ptr<const AnimatorController> keep = controller_;
    const AnimatorState& state = StateOf(layer);
    if (state.events.empty()) return;
    double length = state.duration;
    int firstCycle = 0, lastCycle = 0;
    if (state.loop && length > 0) {
        firstCycle = static_cast<int>(std::floor(from / length));
        lastCycle = static_cast<int>(std::floor(to / length));
    }
    Ref<Animator> self(this);
    int entered = layers_[layer].state;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& e : state.events) {
            double at = cycle * length + e.time;
            bool passed = (includeFrom ? at >= from : at > from) && at <= to;
            if (!passed) continue;
            std::any argument;
            if (!e.stringParameter.empty()) argument = e.stringParameter;
            gameObject().SendMessage(e.function, argument);
            if (!self || controller_ != keep || layers_[layer].state != entered ||
                layers_[layer].entryPending)
                return;
        }
    }
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const auto& params = controller_->parameters;
        size_t i = 0;
        while (i < params.size() && params[i].name != c.parameter) ++i;
        if (i == params.size()) return false;
        float v = values_[i];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = v == 0;
                break;
            case AnimatorConditionMode::Greater:
                holds = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    const auto& params = controller_->parameters;
    for (const AnimatorCondition& c : t.conditions)
        for (size_t i = 0; i < params.size(); ++i)
            if (params[i].name == c.parameter && params[i].type == AnimatorParameterType::Trigger)
                values_[i] = 0;
}

bool Animator::TryTransitions(int layer) {
    const AnimatorLayer& def = controller_->layers[layer];
    const AnimatorState& current = StateOf(layer);
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layer);
    for (int pass = 0; pass < 2; ++pass) {
        bool anyState = pass == 0;
        for (const AnimatorTransition& t : def.transitions) {
            if (t.from.empty() != anyState) continue;
            if (!anyState && t.from != current.name) continue;
            if (anyState && t.to == current.name) continue;
            if (t.hasExitTime && info.normalizedTime < t.exitTime) continue;
            int target = controller_->FindState(layer, t.to);
            if (target < 0 || !ConditionsHold(t)) continue;
            ConsumeTriggers(t);
            Enter(layer, target, 0);
            return true;
        }
    }
    return false;
}

}  // namespace engine
