#include "narrative/MemberEventObject.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Yaml.h"

std::string MemberEventCatalogue::ResourceName(int chapterNumber) {
    return "MemberEvents/MemberEvents_Chapter" + std::to_string(chapterNumber);
}

std::vector<MemberEventObject*> MemberEventCatalogue::Build(std::string_view yaml,
                                                            std::string_view source,
                                                            engine::GameObject& parent) {
    std::vector<MemberEventObject*> built;
    memberevents::Catalogue catalogue;
    engine::IoResult result = engine::Yaml::Read(yaml, catalogue);
    if (!result) {
        engine::Log::Error(std::string(source) + ": " + result.error);
        return built;
    }
    for (const auto& entry : catalogue.events) {
        const std::string name =
            entry.editorName.empty()
                ? engine::Enum<keys::MemberEventKey>::Name(entry.memberEventKey)
                : entry.editorName;
        memberevents::MemberEventRecord record;
        record.editorName = entry.editorName;
        record.scriptName = entry.scriptName;
        record.memberEventKey = entry.memberEventKey;
        record.priority = entry.priority;
        record.weekCondition = entry.weekCondition;
        record.week = entry.week;
        record.groupSmallerThan = entry.groupSmallerThan;
        record.moraleSmallerThan = entry.moraleSmallerThan;
        record.moraleBiggerThan = entry.moraleBiggerThan;
        record.requiresNarrativeOutcome = entry.requiresNarrativeOutcome;
        record.notNarrativeOutcome = entry.notNarrativeOutcome;
        record.requiredMissionToken = entry.requiredMissionToken;
        record.perkActive = entry.perkActive;
        record.requiredItems = entry.requiredItems;
        record.amountOfCharactersInvolved = entry.amountOfCharactersInvolved;
        record.characterConditions.assign(entry.characterConditions.begin(),
                                          entry.characterConditions.end());
        record.outcomes = entry.outcomes;

        engine::GameObject* object = engine::GameObject::Create(name, &parent);
        auto* event = object->AddComponent<MemberEventObject>();
        event->SetRecord(record);
        if (!record.scriptName.empty()) {
            event->inkJSONAsset = engine::Resources::Load<engine::TextAsset>(record.scriptName);
            if (!event->inkJSONAsset)
                engine::Log::Error(std::string(source) + ": " + name + " has no script " +
                                   record.scriptName);
        }
        built.push_back(event);
    }
    return built;
}

std::vector<MemberEventObject*> MemberEventCatalogue::BuildChapter(int chapterNumber,
                                                                   engine::GameObject& parent) {
    const std::string resource = ResourceName(chapterNumber);
    auto file = engine::Resources::Load<engine::TextAsset>(resource);
    if (!file) {
        engine::Log::Warning("No member-event catalogue " + resource);
        return {};
    }
    return Build(file->Text(), resource, parent);
}
