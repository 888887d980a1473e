#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using SubscriptionId = std::uint64_t;

// A static notification with a list of subscribers. Raising works over a snapshot taken at the
// start, so handlers may subscribe or unsubscribe freely; a subscriber tied to an owner is
// skipped and dropped once the owner is destroyed.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler) { return Add(std::move(handler), nullptr, {}); }

    SubscriptionId Subscribe(const Object* owner, Handler handler) {
        return Add(std::move(handler), owner, {});
    }

    // A member function of an object; unsubscribed by the same pair, like a delegate.
    template <class T>
    SubscriptionId Subscribe(T* target, void (T::*method)(Args...)) {
        Handler h = [target, method](Args... args) { (target->*method)(args...); };
        const Object* owner = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) owner = target;
        return Add(std::move(h), owner, Key(target, method));
    }

    void Unsubscribe(SubscriptionId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->id == id) {
                entries_.erase(it);
                return;
            }
    }

    // Removes the most recent occurrence of this pair, as removing a delegate does.
    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...)) {
        std::string key = Key(target, method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->key == key) {
                entries_.erase(std::next(it).base());
                return;
            }
    }

    void UnsubscribeOwner(const Object* owner) {
        std::erase_if(entries_, [&](const Entry& e) {
            return e.hasOwner && (e.owner.expired() || e.ownerPtr == owner);
        });
    }

    void Raise(Args... args) {
        if (entries_.empty()) return;
        std::vector<Entry> snapshot = entries_;
        bool sawDead = false;
        for (const Entry& e : snapshot) {
            if (e.hasOwner && e.owner.expired()) {
                sawDead = true;
                continue;
            }
            (*e.handler)(args...);
        }
        if (sawDead) DropDead();
    }

    bool HasSubscribers() const {
        for (const Entry& e : entries_)
            if (!e.hasOwner || !e.owner.expired()) return true;
        return false;
    }

    size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        SubscriptionId id;
        std::shared_ptr<Handler> handler;
        bool hasOwner;
        const Object* ownerPtr;
        std::weak_ptr<void> owner;
        std::string key;
    };

    template <class T, class M>
    static std::string Key(T* target, M method) {
        std::string key(sizeof(target) + sizeof(method), '\0');
        std::memcpy(key.data(), &target, sizeof(target));
        std::memcpy(key.data() + sizeof(target), &method, sizeof(method));
        return key;
    }

    SubscriptionId Add(Handler handler, const Object* owner, std::string key) {
        Entry e{nextId_++, std::make_shared<Handler>(std::move(handler)),          owner != nullptr,
                owner,     owner ? owner->LivenessToken() : std::weak_ptr<void>{}, std::move(key)};
        entries_.push_back(std::move(e));
        return entries_.back().id;
    }

    void DropDead() {
        std::erase_if(entries_, [](const Entry& e) { return e.hasOwner && e.owner.expired(); });
    }

    std::vector<Entry> entries_;
    SubscriptionId nextId_ = 1;
};

// Every event that lives as long as the program, so a fresh world (each test, a restart of the
// game) drops all of their subscribers at once instead of keeping a list by hand.
class StaticEvents {
public:
    struct Entry {
        const void* event;
        void (*clear)(const void*);
    };

    static void ClearAll();

private:
    template <class... Args>
    friend class StaticEvent;
    static void Add(Entry entry);
    static void Remove(const void* event);
};

// An event declared static (a class's notification); listed in StaticEvents while it lives.
template <class... Args>
class StaticEvent : public Event<Args...> {
public:
    StaticEvent() {
        StaticEvents::Add(
            {this, [](const void* self) {
                 const_cast<StaticEvent*>(static_cast<const StaticEvent*>(self))->Clear();
             }});
    }
    ~StaticEvent() { StaticEvents::Remove(this); }
    StaticEvent(const StaticEvent&) = delete;
    StaticEvent& operator=(const StaticEvent&) = delete;
};

}  // namespace engine
