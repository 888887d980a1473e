#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

struct AnimatorStateInfo {
    int layer = 0;
    std::string name;
    float length = 0;
    bool loop = false;
    // Seconds into the state, and the same in state lengths (grows past 1 unless looping).
    float time = 0;
    float normalizedTime = 0;
    bool IsName(std::string_view state) const { return name == state; }
};

// Plays an AnimatorController on game time. Each update advances every layer's state, fires
// the animation events whose time was passed, and takes the first transition whose
// conditions hold. A state is entered at once by a transition or by Play; its entered hook
// and the events at its start time fire in the update that enters it (for Play, the next
// update), and its time advances from the update after.
class Animator : public Behaviour {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // layer -1 plays the first layer that has the state; an unknown state is logged.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    int LayerCount() const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Raised whenever a layer enters a state, the default state included.
    Event<Animator&, const AnimatorStateInfo&> stateEntered;

protected:
    void Update() override;

private:
    struct LayerState {
        int state = -1;
        double time = 0;
        bool entryPending = false;
    };

    float* Value(std::string_view name, AnimatorParameterType type);
    const float* Value(std::string_view name, AnimatorParameterType type) const;
    void Enter(int layer, int state, double time);
    void FinishEntry(int layer);
    void Advance(int layer, double delta);
    void FireEvents(int layer, double from, double to, bool includeFrom);
    bool TryTransitions(int layer);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    const AnimatorState& StateOf(int layer) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<LayerState> layers_;
    float speed_ = 1;
};

}  // namespace engine
