#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ink/StoryContent.h"
#include "engine/ink/Value.h"
#include "engine/ink/VariableValue.h"

namespace engine::ink {

class StoryRunner;
struct Instruction;

// Returning nothing makes the call evaluate to void, as a function without a return value.
using ExternalFunction =
    std::function<std::optional<VariableValue>(std::span<const VariableValue>)>;
using VariableObserver = std::function<void(const std::string& name, const VariableValue& value)>;

// What the game has hooked into a story: external functions and variable observers.
class Bindings {
public:
    void Bind(std::string name, ExternalFunction fn, bool lookaheadSafe);
    void SetAllowFallbacks(bool allow) { allowFallbacks_ = allow; }
    void Observe(int32_t nameId, VariableObserver observer);

    void CallExternal(StoryRunner& runner, const Instruction& in);
    void Validate(StoryRunner& runner);
    void GlobalChanged(StoryRunner& runner, int32_t nameId);
    // Changes made while the story runs are reported once, with their final values.
    void BeginBatch() { batching_ = true; }
    void EndBatch(StoryRunner& runner);

    static VariableValue ToGame(const Value& value, const StoryContent& content);
    static Value FromGame(const VariableValue& value);

private:
    struct External {
        ExternalFunction fn;
        bool lookaheadSafe = true;
    };
    void Notify(StoryRunner& runner, int32_t nameId);

    std::unordered_map<std::string, External> externals_;
    std::unordered_map<int32_t, std::vector<VariableObserver>> observers_;
    std::vector<int32_t> changed_;
    bool allowFallbacks_ = true;
    bool validated_ = false;
    bool batching_ = false;
};

}  // namespace engine::ink
