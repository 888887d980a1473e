#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The listener list of a control (a button's onClick, a slider's onValueChanged). Invoking
// works over a snapshot, so a listener may add or remove listeners.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        entries_.push_back({nextId_, std::make_shared<Listener>(std::move(listener))});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(entries_, [&](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { entries_.clear(); }
    int ListenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (const Entry& e : snapshot) (*e.listener)(args...);
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine
