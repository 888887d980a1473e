#pragma once

#include <optional>
#include <string_view>

namespace engine {

class Behaviour;

// Calls by method name at a game time, in due order and, for equal times, in call order.
struct DelayedCalls {
    static void Add(Behaviour& target, std::string_view method, float delay, float repeatRate);
    static void Cancel(const Behaviour& target);
    static void Cancel(const Behaviour& target, std::string_view method);
    static bool IsPending(const Behaviour& target);
    static bool IsPending(const Behaviour& target, std::string_view method);
    static void RunDue();
    static std::optional<double> NextDue();
    static void Clear();
};

}  // namespace engine
