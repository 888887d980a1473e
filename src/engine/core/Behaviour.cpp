#include "engine/core/Behaviour.h"

#include "engine/core/Coroutines.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// The base versions only run when a class has no override of its own; the engine then stops
// calling them, so idle behaviours cost nothing per frame.
void Behaviour::FixedUpdate() { World::DropFixedUpdate(*this); }
void Behaviour::Update() { World::DropUpdate(*this); }
void Behaviour::LateUpdate() { World::DropLateUpdate(*this); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::SyncBehaviour(*this);
}

bool Behaviour::IsActiveAndEnabled() const { return enableCalled_; }

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return CoroutineScheduler::Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& coroutine) { CoroutineScheduler::Stop(coroutine); }

void Behaviour::StopAllCoroutines() { CoroutineScheduler::StopAll(*this); }

void Behaviour::Invoke(std::string_view method, float delay) {
    DelayedCalls::Add(*this, method, delay, 0);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    if (repeatRate <= 0.00001f) {
        Log::Error("Invoke repeat rate has to be larger than 0.00001F");
        return;
    }
    DelayedCalls::Add(*this, method, delay, repeatRate);
}

void Behaviour::CancelInvoke() { DelayedCalls::Cancel(*this); }
void Behaviour::CancelInvoke(std::string_view method) { DelayedCalls::Cancel(*this, method); }
bool Behaviour::IsInvoking() const { return DelayedCalls::IsPending(*this); }
bool Behaviour::IsInvoking(std::string_view method) const {
    return DelayedCalls::IsPending(*this, method);
}

bool Behaviour::CallMethod(std::string_view method, const std::any& argument) {
    const MethodTable* table = GetMethods();
    const MethodEntry* entry = table ? table->Find(method) : nullptr;
    if (!entry) return false;
    try {
        entry->call(*this, argument);
    } catch (const std::exception& e) {
        Log::Error(TypeName() + "." + std::string(method) + " failed: " + e.what());
    }
    return true;
}

}  // namespace engine
