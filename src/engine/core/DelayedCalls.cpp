#include "engine/core/DelayedCalls.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Call {
    double due;
    std::uint64_t order;
    Ref<Behaviour> target;
    const Behaviour* targetPtr;
    std::string method;
    float repeatRate;
    bool cancelled = false;
};

struct Calls {
    std::vector<Call> pending;  // kept sorted by (due, order)
    std::vector<Call> firing;   // this frame's due calls, still cancellable while they run
    std::uint64_t nextOrder = 0;
};

Calls& C() {
    static Calls c;
    return c;
}

void Insert(Call call) {
    auto& list = C().pending;
    auto at = std::upper_bound(list.begin(), list.end(), call, [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    list.insert(at, std::move(call));
}

}  // namespace

void DelayedCalls::Add(Behaviour& target, std::string_view method, float delay, float repeatRate) {
    const MethodTable* table = target.GetMethods();
    if (!table || !table->Find(method)) {
        Log::Error("Trying to Invoke method: " + target.TypeName() + "." + std::string(method) +
                   " couldn't be called.");
        return;
    }
    Insert({Time::timeAsDouble() + std::max(0.f, delay), C().nextOrder++, Ref<Behaviour>(&target),
            &target, std::string(method), repeatRate});
}

void DelayedCalls::Cancel(const Behaviour& target) {
    for (auto* list : {&C().pending, &C().firing})
        for (Call& c : *list)
            if (c.targetPtr == &target) c.cancelled = true;
}

void DelayedCalls::Cancel(const Behaviour& target, std::string_view method) {
    for (auto* list : {&C().pending, &C().firing})
        for (Call& c : *list)
            if (c.targetPtr == &target && c.method == method) c.cancelled = true;
}

bool DelayedCalls::IsPending(const Behaviour& target) {
    return std::any_of(C().pending.begin(), C().pending.end(), [&](const Call& c) {
        return !c.cancelled && c.targetPtr == &target && c.target.Get();
    });
}

bool DelayedCalls::IsPending(const Behaviour& target, std::string_view method) {
    return std::any_of(C().pending.begin(), C().pending.end(), [&](const Call& c) {
        return !c.cancelled && c.targetPtr == &target && c.method == method && c.target.Get();
    });
}

void DelayedCalls::RunDue() {
    Calls& calls = C();
    const double now = Time::timeAsDouble();
    // Calls made while this step runs wait for the next frame, even with no delay.
    const std::uint64_t before = calls.nextOrder;
    std::vector<Call> keep;
    for (Call& c : calls.pending) {
        if (c.cancelled) continue;
        if (c.due <= now && c.order < before)
            calls.firing.push_back(std::move(c));
        else
            keep.push_back(std::move(c));
    }
    calls.pending = std::move(keep);
    for (size_t i = 0; i < calls.firing.size(); ++i) {
        if (calls.firing[i].cancelled) continue;
        Behaviour* target = calls.firing[i].target.Get();
        if (!target) continue;
        std::string method = calls.firing[i].method;
        if (calls.firing[i].repeatRate > 0) {
            Call next = calls.firing[i];
            next.due += next.repeatRate;
            next.order = calls.nextOrder++;
            Insert(std::move(next));
        }
        target->CallMethod(method);
    }
    calls.firing.clear();
}

std::optional<double> DelayedCalls::NextDue() {
    for (const Call& c : C().pending)
        if (!c.cancelled && c.target.Get()) return c.due;
    return std::nullopt;
}

void DelayedCalls::Clear() {
    C().pending.clear();
    C().firing.clear();
    C().nextOrder = 0;
}

}  // namespace engine
