#pragma once

#include "engine/core/Object.h"

// The one live provider of an interface that a lower layer calls and a higher layer implements
// (the run, the bundles, the texts). It reads as none once its owner object is destroyed, so a
// caller never reaches a dead provider.
template <class Interface>
class Provided {
public:
    static Interface* Current() { return owner_ ? current_ : nullptr; }

    static void Provide(engine::Object& owner, Interface& provider) {
        owner_ = engine::Ref<engine::Object>(&owner);
        current_ = &provider;
    }

    static void Withdraw(const Interface& provider) {
        if (current_ != &provider) return;
        owner_.Reset();
        current_ = nullptr;
    }

private:
    static inline engine::Ref<engine::Object> owner_;
    static inline Interface* current_ = nullptr;
};
