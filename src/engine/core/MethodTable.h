#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;

// The methods of a class that may be called by name (delayed calls, messages, animation
// events, narrative callbacks). A class lists them once; a derived class chains its base's.
struct MethodEntry {
    std::string_view name;
    std::function<void(Behaviour&, const std::any&)> call;
};

class MethodTable {
public:
    MethodTable(std::initializer_list<MethodEntry> entries) : entries_(entries) {}
    MethodTable(const MethodTable* base, std::initializer_list<MethodEntry> entries)
        : entries_(entries), base_(base) {}

    const MethodEntry* Find(std::string_view name) const {
        for (const MethodEntry& e : entries_)
            if (e.name == name) return &e;
        return base_ ? base_->Find(name) : nullptr;
    }

private:
    std::vector<MethodEntry> entries_;
    const MethodTable* base_ = nullptr;
};

// Method("Name", &Class::Name): a method without parameters, or with one parameter that a
// message may carry (missing or mistyped arguments arrive as the parameter's default).
template <class T>
MethodEntry Method(std::string_view name, void (T::*method)()) {
    return {name, [method](Behaviour& b, const std::any&) { (static_cast<T&>(b).*method)(); }};
}

template <class T, class A>
MethodEntry Method(std::string_view name, void (T::*method)(A)) {
    using Arg = std::decay_t<A>;
    return {name, [method](Behaviour& b, const std::any& arg) {
                const Arg* value = std::any_cast<Arg>(&arg);
                (static_cast<T&>(b).*method)(value ? *value : Arg{});
            }};
}

}  // namespace engine
