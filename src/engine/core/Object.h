#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Base of everything that lives in a scene. The liveness token is what lets a Ref read as
// empty the moment the object is destroyed, without anyone holding a dangling pointer.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    std::weak_ptr<void> LivenessToken() const { return token_; }

    // Readable type name for log lines ("DataController", not a mangled symbol).
    std::string TypeName() const;

protected:
    // Expires every Ref to this object; called when destruction begins so callbacks that run
    // during teardown already see other destroyed objects as gone.
    void ExpireRefs() { token_.reset(); }

private:
    std::shared_ptr<int> token_;
    int instanceId_;
};

// A weak, liveness-checked handle: empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) token_ = static_cast<const Object*>(target)->LivenessToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace engine
