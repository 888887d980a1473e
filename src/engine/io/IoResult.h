#pragma once

#include <string>
#include <utility>

namespace engine {

// Success, or the reason it failed (already logged by whoever made it).
struct IoResult {
    bool ok = true;
    std::string error;

    static IoResult Success() { return {}; }
    static IoResult Failure(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace engine
