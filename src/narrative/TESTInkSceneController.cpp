#include "narrative/TESTInkSceneController.h"

#include <vector>

#include "base/RunState.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/ink/Story.h"
#include "narrative/NarrativeVariables.h"
#include "narrative/PlainStoryParts.h"
#include "narrative/StoryText.h"

namespace {

std::vector<std::string> SplitParts(const std::string& joined) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = joined.find(';', start);
        parts.push_back(joined.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    parts.resize(3);
    return parts;
}

}  // namespace

void TESTInkSceneController::StartStory(const std::string& entire_epilogue,
                                        const MemberData& member) {
    story = inkJSONAsset ? std::shared_ptr<engine::ink::Story>(
                               engine::ink::Story::FromJson(inkJSONAsset->Text()))
                         : nullptr;
    if (story && story->HasError()) {
        engine::Log::Error("The test story " + inkJSONAsset->Name() + " does not read.");
        story = nullptr;
    }
    dataController = RunState::Current();
    if (dataController && story) {
        const std::vector<std::string> parts = SplitParts(entire_epilogue);
        NarrativeVariables::SetString(*story, "beginning", parts[0]);
        NarrativeVariables::SetString(*story, "middle", parts[1]);
        NarrativeVariables::SetString(*story, "ending", parts[2]);
        engine::Log::Info("story begins with :" + parts[0]);
        engine::Log::Info("story middles with :" + parts[1]);
        engine::Log::Info("story ends with :" + parts[2]);
        engine::Log::Info(" member " + member.surName + " " + member.lastName);
        NarrativeVariables::SetString(*story, "members_sur_name", member.surName);
        NarrativeVariables::SetString(*story, "members_last_name", member.lastName);
        NarrativeVariables::SetString(*story, "members_full_name",
                                      member.surName + " " + member.lastName);
        NarrativeVariables::SetString(*story, "members_gender",
                                      engine::Enum<MemberData::Gender>::Name(member.gender));
        NarrativeVariables::SetInt(*story, "conspiracy", member.conspiracy);
        NarrativeVariables::SetInt(*story, "propaganda", member.propaganda);
        NarrativeVariables::SetInt(*story, "empathy", member.empathy);
        NarrativeVariables::SetString(
            *story, "political_view",
            engine::Enum<MemberData::PoliticalView>::Name(member.politicalView));
        NarrativeVariables::SetString(
            *story, "original_occupation",
            engine::Enum<MemberData::Occupation>::Name(member.originalOccupation));
        NarrativeVariables::SetString(
            *story, "occupation", engine::Enum<MemberData::Occupation>::Name(member.occupation));
        NarrativeVariables::SetString(
            *story, "occupation_category",
            engine::Enum<MemberData::OccupationCategory>::Name(member.occupationCategory));
        NarrativeVariables::SetInt(*story, "emigration_wish", member.emigrationWish);
        NarrativeVariables::SetInt(*story, "is_jewish", member.jewish ? 1 : 0);
    }
    Refresh();
}

void TESTInkSceneController::Refresh() {
    // The earlier steps' text stays; their buttons would choose in a story that has moved on.
    PlainStoryParts::RemoveChildren(canvas.Get(), true);
    std::string text;
    while (story && story->CanContinue()) {
        std::string line = StoryText::Spaced(StoryText::Trimmed(story->Continue()));
        engine::Log::Info(line);
        text += line;
    }
    PlainStoryParts::AddLine(textTemplate, canvas.Get(), text);
    engine::Log::Info("the text: " + text);
    if (!story || story->CurrentChoices().empty()) {
        PlainStoryParts::AddButton(buttonTemplate, canvas.Get(), "End",
                                   [] { engine::Log::Info("after scene"); });
        return;
    }
    const auto choices = story->CurrentChoices();
    for (const auto& choice : choices) {
        const int index = choice.index;
        PlainStoryParts::AddButton(buttonTemplate, canvas.Get(), StoryText::Trimmed(choice.text),
                                   [this, index] {
                                       if (story) story->ChooseChoiceIndex(index);
                                       Refresh();
                                   });
    }
}
