#include "engine/anim/AnimatorController.h"

namespace engine {

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameter) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

int AnimatorController::FindState(int layer, std::string_view state) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorController::DefaultState(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size()) || layers[layer].states.empty())
        return -1;
    const std::string& wanted = layers[layer].defaultState;
    if (wanted.empty()) return 0;
    return FindState(layer, wanted);
}

std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> problems;
    for (size_t l = 0; l < layers.size(); ++l) {
        const AnimatorLayer& layer = layers[l];
        const std::string where = "Animator controller " + name + " layer " + layer.name + ": ";
        int layerIndex = static_cast<int>(l);
        if (!layer.states.empty() && DefaultState(layerIndex) < 0)
            problems.push_back(where + "unknown default state " + layer.defaultState);
        for (const AnimatorTransition& t : layer.transitions) {
            if (!t.from.empty() && FindState(layerIndex, t.from) < 0)
                problems.push_back(where + "transition from unknown state " + t.from);
            if (FindState(layerIndex, t.to) < 0)
                problems.push_back(where + "transition to unknown state " + t.to);
            for (const AnimatorCondition& c : t.conditions)
                if (!FindParameter(c.parameter))
                    problems.push_back(where + "unknown parameter " + c.parameter);
        }
    }
    return problems;
}

}  // namespace engine
