#include "engine/ink/VariablesState.h"

#include "engine/core/Log.h"
#include "engine/ink/StoryRunner.h"

namespace engine::ink {

std::optional<VariableValue> VariablesState::Get(std::string_view name) const {
    const StoryContent& content = runner_.Content();
    const int32_t id = content.FindName(name);
    if (id < 0) return std::nullopt;
    const Value* value = runner_.State().Global(id);
    if (!value) return std::nullopt;
    return Bindings::ToGame(*value, content);
}

std::optional<int> VariablesState::GetInt(std::string_view name) const {
    auto v = Get(name);
    if (!v || !std::holds_alternative<int>(*v)) return std::nullopt;
    return std::get<int>(*v);
}

std::optional<float> VariablesState::GetFloat(std::string_view name) const {
    auto v = Get(name);
    if (!v) return std::nullopt;
    if (const float* f = std::get_if<float>(&*v)) return *f;
    if (const int* i = std::get_if<int>(&*v)) return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<std::string> VariablesState::GetString(std::string_view name) const {
    auto v = Get(name);
    if (!v || !std::holds_alternative<std::string>(*v)) return std::nullopt;
    return std::get<std::string>(std::move(*v));
}

std::optional<bool> VariablesState::GetBool(std::string_view name) const {
    auto v = Get(name);
    if (!v || !std::holds_alternative<bool>(*v)) return std::nullopt;
    return std::get<bool>(*v);
}

bool VariablesState::Set(std::string_view name, const VariableValue& value) {
    const int32_t id = runner_.Content().FindName(name);
    if (id < 0 || !runner_.Variables().GlobalExists(id)) {
        Log::Error("ink: Cannot assign to a variable (" + std::string(name) +
                   ") that hasn't been declared in the story");
        return false;
    }
    runner_.Variables().SetGlobal(id, Bindings::FromGame(value));
    return true;
}

}  // namespace engine::ink
