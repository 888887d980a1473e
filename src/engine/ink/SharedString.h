#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine::ink {

// An immutable, reference-counted string. Story text is pushed through the evaluation and
// output stacks many times per line; sharing one buffer keeps that free of allocations. The
// count is not atomic: a story and everything it hands out belong to one thread.
class SharedString {
public:
    SharedString() = default;
    explicit SharedString(std::string text) : rep_(new Rep{1, std::move(text)}) {}
    explicit SharedString(std::string_view text) : rep_(new Rep{1, std::string(text)}) {}
    SharedString(const SharedString& other) : rep_(other.rep_) { Retain(); }
    SharedString(SharedString&& other) noexcept : rep_(std::exchange(other.rep_, nullptr)) {}
    SharedString& operator=(const SharedString& other) {
        if (rep_ != other.rep_) {
            Release();
            rep_ = other.rep_;
            Retain();
        }
        return *this;
    }
    SharedString& operator=(SharedString&& other) noexcept {
        if (this != &other) {
            Release();
            rep_ = std::exchange(other.rep_, nullptr);
        }
        return *this;
    }
    ~SharedString() { Release(); }

    const std::string& Str() const { return rep_ ? rep_->text : Empty(); }
    std::string_view View() const { return Str(); }
    bool IsNull() const { return rep_ == nullptr; }

private:
    struct Rep {
        uint32_t refs;
        std::string text;
    };
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    void Retain() {
        if (rep_) ++rep_->refs;
    }
    void Release() {
        if (rep_ && --rep_->refs == 0) delete rep_;
        rep_ = nullptr;
    }
    Rep* rep_ = nullptr;
};

}  // namespace engine::ink
