#pragma once

#include <any>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Routine.h"

namespace engine {

// A component with the frame lifecycle, coroutines and delayed calls by method name.
class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine at once up to its first suspension; it then resumes in the frame's
    // coroutine step. Stops when the object is deactivated or destroyed, not when disabled.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    // Calls a method listed in the class's method table after a delay of game time. Fires on
    // inactive objects and disabled components too, never after destruction.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Calls a listed method now; false (and nothing else) when the class does not list it.
    bool CallMethod(std::string_view method, const std::any& argument = {});

    // The class's methods callable by name. Override and chain the base's table.
    virtual const MethodTable* GetMethods() const { return nullptr; }

protected:
    // Never call the base versions of these from an override.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class World;
    friend struct WorldInternals;
    friend class GameObject;
    friend struct CoroutineScheduler;

    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool hasUpdate_ = false;
    bool hasFixedUpdate_ = false;
    bool hasLateUpdate_ = false;
    int coroutineCount_ = 0;
    int updateSlot_ = -1;
    int fixedSlot_ = -1;
    int lateSlot_ = -1;
};

}  // namespace engine
