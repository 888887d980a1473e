#include "narrative/InkSceneController.h"

#include "audio/SoundManager.h"
#include "base/RunState.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Scene.h"
#include "engine/ink/Story.h"
#include "engine/io/Resources.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Picture.h"
#include "narrative/HistoricEventController.h"
#include "narrative/PlainStoryParts.h"
#include "narrative/StoryText.h"

namespace {

using StoryText::Trimmed;

// The historic scripts and their pictures live together, as the newer runner finds them.
constexpr const char* kHistoricFolder = "Historic/";

}  // namespace

void InkSceneController::Start() {
    engine::Log::Warning("FOUND InkSceneController: " + gameObject().Name() + "(" +
                         gameObject().scene().Name() + ")");
    RunState* run = RunState::Current();
    if (!run) return;
    const std::string eventName = run->GetCurrentWeekData(run->week).historicInkEvent;
    engine::Log::Info("try to load " + eventName + "_img");
    std::shared_ptr<const engine::Picture> picture;
    if (auto image =
            engine::Resources::Load<engine::VectorImage>(kHistoricFolder + eventName + "_img"))
        picture = engine::Picture::Of(image);
    inkJSONAsset = engine::Resources::Load<engine::TextAsset>(kHistoricFolder + eventName);
    if (!inkJSONAsset) engine::Log::Error("couldn't load JSON Asset " + eventName);
    engine::Image* shown = historicalEventImage.Get();
    if (picture && shown) shown->SetSprite(picture);
    if (picture && eventImagePanel) {
        engine::Log::Info("Found an Image");
        eventImagePanel->SetActive(true);
        return;
    }
    engine::Log::Info("No image for " + eventName + ", the story starts at once.");
    StartStory();
}

void InkSceneController::StartStory() {
    SoundManager::Play(SoundManager::SFX::RataPlan);
    story = inkJSONAsset ? std::shared_ptr<engine::ink::Story>(
                               engine::ink::Story::FromJson(inkJSONAsset->Text()))
                         : nullptr;
    if (story && story->HasError()) story = nullptr;
    if (RunState* run = RunState::Current()) {
        member = run->Player();
        if (member && story) HistoricEventController::SetPlayerVariables(*story, *member);
    }
    Refresh();
}

void InkSceneController::Refresh() {
    PlainStoryParts::RemoveChildren(canvas.Get());
    if (story) {
        while (story->CanContinue())
            PlainStoryParts::AddLine(textTemplate, canvas.Get(), Trimmed(story->Continue()));
    }
    if (!story || story->CurrentChoices().empty()) {
        PlainStoryParts::AddButton(buttonTemplate, canvas.Get(), "End of Scene",
                                   [this] { LeaveStory(); });
        return;
    }
    const auto choices = story->CurrentChoices();
    for (const auto& choice : choices) {
        const int index = choice.index;
        PlainStoryParts::AddButton(buttonTemplate, canvas.Get(), Trimmed(choice.text),
                                   [this, index] {
                                       if (story) story->ChooseChoiceIndex(index);
                                       Refresh();
                                   });
    }
}

void InkSceneController::AddEventOutcomeAsDelinquency(const std::string& reasonForArrest,
                                                      int heatMultiplicator) {
    if (member) HistoricEventController::RecordOffence(*member, reasonForArrest, heatMultiplicator);
}

void InkSceneController::LeaveStory() {
    if (ended_) return;
    ended_ = true;
    RunState* run = RunState::Current();
    if (!member && run) member = run->Player();
    if (story && member) HistoricEventController::ApplyArrest(*story, *member);
    if (!run) {
        engine::Log::Warning("Event\tA historic scene ended without a central controller.\n");
        return;
    }
    run->historicalEventHappening = false;
    HistoricEventController::HistoricSceneEnded.Raise();
}

const engine::MethodTable* InkSceneController::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("StartStory", &InkSceneController::StartStory),
        engine::Method("LeaveStory", &InkSceneController::LeaveStory)};
    return &table;
}
