#include "game/EpilogueSceneController.h"

#include <utility>

#include "base/VOVER_Scene.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/ink/Story.h"
#include "game/DataController.h"
#include "localisation/LocalisationTexts.h"
#include "members/PortraitContainer.h"
#include "narrative/EpilogueCharacter.h"
#include "narrative/NarrativeVariables.h"
#include "narrative/PlainStoryParts.h"
#include "narrative/StoryText.h"
#include "save/SaveGameSerialiser.h"
#include "ui/TextMeshTyper.h"

namespace {

using Part = keys::EpiloguePartKey;

std::shared_ptr<engine::ink::Story> StoryOf(const std::shared_ptr<engine::TextAsset>& script) {
    if (!script) return nullptr;
    std::shared_ptr<engine::ink::Story> built(engine::ink::Story::FromJson(script->Text()));
    if (built && built->HasError()) {
        engine::Log::Error("Epilogue\tThe script " + script->Name() + " does not read.\n");
        return nullptr;
    }
    return built;
}

}  // namespace

void EpilogueSceneController::OnEnable() {
    Localisation::SubtitleLanguageChanged.Subscribe(this,
                                                    &EpilogueSceneController::ReloadEpilogues);
}

void EpilogueSceneController::OnDisable() {
    Localisation::SubtitleLanguageChanged.Unsubscribe(this,
                                                      &EpilogueSceneController::ReloadEpilogues);
}

void EpilogueSceneController::ReloadEpilogues(Localisation::Language language) {
    Localisation::texts().UpdateEpilogues(language);
}

void EpilogueSceneController::Start() {
    dataController = DataController::instance.Get();
    DataController* run = dataController.Get();
    const bool won = run && run->chapterWon;
    const auto chapter = run ? run->gameSystemData.gameChapter : GameSystemData::Chapter::Chapter1;
    const std::string chapterName = engine::Enum<GameSystemData::Chapter>::Name(chapter);
    if (won) {
        engine::Log::Info("Chapter WON!");
        inkMemberJSONAsset = intermediateChapter1IndividualJSON;
        inkGroupJSONAsset = intermediateChapter1GroupJSON;
        if (chapter != GameSystemData::Chapter::Chapter1)
            engine::Log::Warning("Chapter Intermediate missing: " + chapterName);
    } else {
        engine::Log::Info("Chapter LOST!");
        inkMemberJSONAsset = endingChapter1IndividualJSON;
        inkGroupJSONAsset = endingChapter1GroupJSON;
        if (run && chapter != GameSystemData::Chapter::Chapter1)
            engine::Log::Warning("Chapter Ending missing: " + chapterName);
    }
    ReloadEpilogues(Localisation::CurrentLanguage());
    currentMemberIndex = 0;
    PreparePage();
}

void EpilogueSceneController::PreparePage() {
    story = StoryOf(inkMemberJSONAsset);
    DataController* run = dataController.Get();
    if (!run) return;
    if (currentMemberIndex < 0 || currentMemberIndex >= run->GroupSize()) return;
    member = run->allMemberData[static_cast<size_t>(currentMemberIndex)];
    if (!member) return;
    if (currentMemberIndex == 0 && member->timesCharacterGotArrested >= 3) {
        engine::Log::Info("Player in concentration camp");
        run->ChangeSupportValue(5, true, true, RunState::supporterChangeReason::inkEvents);
        ShowPage({Part::IS_IN_CONCENTRATION_CAMP_ORANIENBURG});
        return;
    }
    std::vector<Part> parts;
    if (EpilogueGenerator* generator = epilogueGenerator.Get()) {
        const auto milestones = generator->CreateEpilogueMilestones(member);
        parts.assign(milestones.begin(), milestones.end());
    }
    ShowPage(parts);
}

void EpilogueSceneController::ShowPage(const std::vector<Part>& parts) {
    std::string text;
    for (size_t index = 0; index < parts.size(); ++index) {
        const Part part = parts[index];
        if (part == Part::NONE) {
            engine::Log::Info("Unexpected Entry for member[" + std::to_string(currentMemberIndex) +
                              "] in StoryElement[" + std::to_string(index) +
                              "]:" + engine::Enum<Part>::Name(part));
            continue;
        }
        auto found = LocalisationTexts::epilogueVariations.find(part);
        if (found == LocalisationTexts::epilogueVariations.end() || found->second.empty()) continue;
        const auto& variants = found->second;
        text += variants[static_cast<size_t>(
                    engine::Random::Range(0, static_cast<int>(variants.size())))] +
                " ";
    }
    pageText_ = EpilogueCharacter::FillTokens(std::move(text), member.get());
    engine::Log::Info("Epilogue\t" + member->fullName() + "\n\t" + pageText_);
    if (currentMemberIndex >= static_cast<int>(textObjects.size())) {
        engine::Log::Warning("Epilogue\tNo page for member " + std::to_string(currentMemberIndex) +
                             "; the story is only logged.\n");
        return;
    }
    engine::Text* field = textObjects[static_cast<size_t>(currentMemberIndex)].Get();
    if (!field) return;
    field->gameObject().SetActive(true);
    if (auto* portrait = field->gameObject().GetComponentInChildren<PortraitContainer>(true))
        portrait->Fill(member->portraitDataSVG, false);
    Type(*field, pageText_);
}

void EpilogueSceneController::Type(engine::Text& field, const std::string& text) {
    field.SetText(text);
    if (auto* typer = field.gameObject().GetComponentInChildren<TextMeshTyper>(true))
        typer->StartPrintingStory(text);
}

void EpilogueSceneController::LeaveStory() {
    ++currentMemberIndex;
    if (groupStoryStarted) {
        SaveGameSerialiser::DeleteLastSaveIfResistanceMode();
        DataController* run = dataController.Get();
        if (run && run->debugMode.Demo)
            VOVER_Scene::Load(VOVER_Scene::DEMO_Video_Outro);
        else
            VOVER_Scene::Load_Persistent_DeleteDataController();
        return;
    }
    const int group = dataController ? dataController->GroupSize() : 0;
    if (currentMemberIndex == group) {
        engine::Log::Info("start group story");
        personalEpilogues = false;
        StartGroupStory();
        groupStoryStarted = true;
        return;
    }
    if (currentMemberIndex < group) {
        engine::Log::Info("start member story " + std::to_string(currentMemberIndex));
        PreparePage();
    }
}

void EpilogueSceneController::StartGroupStory() {
    engine::Log::Info("Epilogue\tGROUP STORY START\n");
    story = StoryOf(inkGroupJSONAsset);
    if (DataController* run = dataController.Get(); run && story) {
        NarrativeVariables::SetString(*story, "group_name", run->gameSystemData.groupName);
        NarrativeVariables::SetString(*story, "fullDate", run->GetCurrentDate());
        NarrativeVariables::SetInt(*story, "people_saved", run->gameSystemData.peopleSaved);
        NarrativeVariables::SetInt(*story, "supporter_peak", run->gameSystemData.mostSupportHad);
        NarrativeVariables::SetInt(*story, "member_peak", run->gameSystemData.mostMembersHad);
        NarrativeVariables::SetInt(*story, "fame", run->GetFame());
    }
    ShowGroupStory();
}

void EpilogueSceneController::ShowGroupStory() {
    engine::Log::Info("Epilogue\tGroup story refreshed.\n");
    PlainStoryParts::RemoveChildren(canvas.Get());
    std::string text;
    while (story && story->CanContinue())
        text += StoryText::Spaced(StoryText::Trimmed(story->Continue()));
    groupText_ = text;
    if (!personalEpilogues) {
        for (auto& page : textObjects)
            if (engine::Text* field = page.Get()) field->gameObject().SetActive(false);
        if (engine::Text* field = groupTextObject.Get()) {
            field->gameObject().SetActive(true);
            engine::Log::Info("Group text");
            Type(*field, text);
        }
    }
    if (text.empty())
        engine::Log::Warning((member ? member->fullName() : std::string()) +
                             " has no epilogue text!");
    if (!story || story->CurrentChoices().empty()) {
        PlainStoryParts::AddButton(choiceButtonTemplate, canvas.Get(), "End",
                                   [this] { LeaveStory(); });
        return;
    }
    const auto choices = story->CurrentChoices();
    for (const auto& choice : choices) {
        const int index = choice.index;
        PlainStoryParts::AddButton(choiceButtonTemplate, canvas.Get(),
                                   StoryText::Trimmed(choice.text), [this, index] {
                                       if (story) story->ChooseChoiceIndex(index);
                                       ShowGroupStory();
                                   });
    }
}

void FollowUpEpilogue::EndOfEpilogue() {
    if (EpilogueSceneController* controller = epilogueController.Get()) controller->LeaveStory();
}

const engine::MethodTable* FollowUpEpilogue::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("EndOfEpilogue", &FollowUpEpilogue::EndOfEpilogue)};
    return &table;
}
