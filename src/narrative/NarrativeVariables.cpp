#include "narrative/NarrativeVariables.h"

#include <variant>

#include "base/MemberData.h"
#include "engine/core/Log.h"
#include "engine/ink/Story.h"

namespace {

template <class T>
T Read(engine::ink::Story& story, std::string_view name) {
    auto value = story.VariablesState().Get(name);
    if (value && std::holds_alternative<T>(*value)) return std::get<T>(*value);
    return T{};
}

bool Write(engine::ink::Story& story, std::string_view name, engine::ink::VariableValue value) {
    if (!story.VariablesState().Get(name)) {
        engine::Log::Info("Story has no variable " + std::string(name) + ", not set");
        return false;
    }
    return story.VariablesState().Set(name, value);
}

}  // namespace

std::string NarrativeVariables::GetString(engine::ink::Story& story, std::string_view name) {
    return Read<std::string>(story, name);
}

int NarrativeVariables::GetInt(engine::ink::Story& story, std::string_view name) {
    return Read<int>(story, name);
}

bool NarrativeVariables::GetBool(engine::ink::Story& story, std::string_view name) {
    return Read<bool>(story, name);
}

bool NarrativeVariables::Has(engine::ink::Story& story, std::string_view name) {
    return story.VariablesState().Get(name).has_value();
}

bool NarrativeVariables::SetString(engine::ink::Story& story, std::string_view name,
                                   std::string value) {
    return Write(story, name, std::move(value));
}

bool NarrativeVariables::SetInt(engine::ink::Story& story, std::string_view name, int value) {
    return Write(story, name, value);
}

bool NarrativeVariables::SetBool(engine::ink::Story& story, std::string_view name, bool value) {
    return Write(story, name, value);
}

void NarrativeVariables::SetPerson(engine::ink::Story& story, const std::string& role,
                                   const MemberData& person, const std::string& politicalView) {
    SetString(story, role + "_sur_name", person.surName);
    SetString(story, role + "_last_name", person.lastName);
    SetString(story, role + "_full_name", person.fullName());
    SetString(story, role + "_gender", engine::Enum<MemberData::Gender>::Name(person.gender));
    SetString(story, role + "_political_view", politicalView);
}
