#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ink/VariableValue.h"

namespace engine::ink {

class StoryRunner;

// The story's global variables as the game reads and writes them between continues.
// Reading a name the story does not declare gives nothing; writing one is refused with an
// error line. A declared variable takes whatever type it is given, as in ink.
class VariablesState {
public:
    explicit VariablesState(StoryRunner& runner) : runner_(runner) {}

    std::optional<VariableValue> Get(std::string_view name) const;
    std::optional<int> GetInt(std::string_view name) const;
    // Integers read as floats too, since ink mixes them freely.
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<std::string> GetString(std::string_view name) const;
    std::optional<bool> GetBool(std::string_view name) const;

    bool Set(std::string_view name, const VariableValue& value);
    bool SetInt(std::string_view name, int value) { return Set(name, VariableValue(value)); }
    bool SetFloat(std::string_view name, float value) { return Set(name, VariableValue(value)); }
    bool SetString(std::string_view name, std::string value) {
        return Set(name, VariableValue(std::move(value)));
    }
    bool SetBool(std::string_view name, bool value) { return Set(name, VariableValue(value)); }

private:
    StoryRunner& runner_;
};

}  // namespace engine::ink
