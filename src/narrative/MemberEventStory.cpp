#include "narrative/MemberEventStory.h"

#include <variant>

#include "base/RunState.h"
#include "engine/core/Log.h"
#include "engine/ink/Story.h"
#include "narrative/NarrativeVariables.h"

namespace {

constexpr const char* kRoles[] = {"memberOnes", "memberTwos", "memberThrees"};

}  // namespace

void MemberEventStory::SetVariables(engine::ink::Story& story,
                                    const MemberEventController::MemberEvent& event, RunState& run,
                                    const ViewTitle& viewTitle) {
    NarrativeVariables::SetString(story, "member_event",
                                  engine::Enum<keys::MemberEventKey>::Name(event.identifier));
    NarrativeVariables::SetString(story, "date", run.GetCurrentDate());
    for (int role = 0; role < 3; ++role) {
        const auto& person = event.characters[role];
        if (!person) continue;
        NarrativeVariables::SetPerson(
            story, kRoles[role], *person,
            viewTitle ? viewTitle(*person)
                      : engine::Enum<MemberData::PoliticalView>::Name(person->politicalView));
    }
    using Item = ItemData::ItemKey;
    NarrativeVariables::SetInt(story, "money", RunState::GroupOwned(Item::MONEY));
    NarrativeVariables::SetInt(story, "explosives", RunState::GroupOwned(Item::EXPLOSIVES));
    NarrativeVariables::SetInt(story, "leaflets", RunState::GroupOwned(Item::LEAFLETS));
    NarrativeVariables::SetInt(story, "books", RunState::GroupOwned(Item::BOOKS));
    if (run.Chapter() == GameSystemData::Chapter::Chapter4) {
        NarrativeVariables::SetInt(story, "coal", RunState::GroupOwned(Item::COAL));
        NarrativeVariables::SetInt(story, "cigarettes", RunState::GroupOwned(Item::CIGARETTES));
    }
    if (run.Chapter() == GameSystemData::Chapter::Chapter3)
        NarrativeVariables::SetInt(story, "medicine", RunState::GroupOwned(Item::MEDICINE));
}

int MemberEventStory::Outcome(engine::ink::Story& story) {
    auto value = story.VariablesState().Get("outcome");
    if (!value || !std::holds_alternative<int>(*value)) {
        engine::Log::Warning("The member event's script left no whole-number outcome");
        return -1;
    }
    return std::get<int>(*value);
}
