#include "scenes/WeekEndScreens.h"

#include "base/MemberData.h"
#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "game/EndWeekButtonController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationVariables.h"
#include "members/ProgressTracker.h"
#include "narrative/GroupStory.h"
#include "narrative/HistoricEventController.h"
#include "resolution/ArrestController.h"
#include "scenes/PlainScreen.h"

void HeatEventResultDisplay::StartHeatEvents() {
    if (heatEventsRunning) return;
    heatEventsRunning = true;
    DataController* data = DataController::instance.Get();
    if (!data) {
        engine::Log::Error("Heat\tNo run to carry out the heat events for.\n");
        return;
    }
    resultText = "***\n";
    const std::vector<RunState::MemberRef> members = data->allMemberData;
    for (const RunState::MemberRef& person : members)
        if (person && person->GetIndividualHeat() > data->HeatThresholdIndividual)
            Arrest(*data, *person);

    engine::Log::Info("chec group heat: " + std::to_string(data->GetGroupHeat()));
    if (data->GetGroupHeat() > data->HeatThresholdGroup) {
        engine::Log::Info("trigger group heat event");
        resultText +=
            "\n  the Gestapo seems to be after you. They visit some members and do random "
            "searches.";
        RunState::MemberRef suspect = data->Player();
        for (const RunState::MemberRef& person : members) {
            if (!person || !person->IsMemberActive()) continue;
            if (!suspect || person->GetIndividualHeat() > suspect->GetIndividualHeat()) {
                suspect = person;
                engine::Log::Info("Member with the highest heat currently is " + person->lastName +
                                  " with a heat of " + std::to_string(person->GetIndividualHeat()));
            } else if (suspect->status != MemberData::Status::active) {
                suspect = person;
            }
        }
        if (suspect && static_cast<float>(suspect->GetIndividualHeat()) >
                           0.5f * static_cast<float>(data->HeatThresholdIndividual))
            Arrest(*data, *suspect);
        else
            resultText += "\n Luckily, they don't find anything and no one gets arrested.";
        data->SetGroupHeat(data->HeatThresholdGroup / 2);
    }

    for (const ActionData::Ref& action : data->CleanUpImpossibleActions()) {
        if (!action) continue;
        engine::Log::Info(std::string(engine::Enum<keys::ActionKey>::Name(action->actionKey)) +
                          " fails because of too few members");
        resultText +=
            engine::TextTools::ReplaceAll(
                Localisation::texts().ShortUItext(VOVER::ShortUItext::Arrest_MissionAborted),
                "{mission_name}",
                Localisation::vars().ActionName(action->actionKey, action->chapterDistrict,
                                                MemberData::Gender::none)) +
            "\n***\n";
    }
    if (engine::Text* text = heatEventResults.Get()) text->SetText(resultText);
}

void HeatEventResultDisplay::Arrest(DataController& data, MemberData& person) {
    const int weeks = engine::Random::Range(1, 4);
    engine::Log::Info(person.fullName() + " will be arrested for " + std::to_string(weeks));
    if (GroupStory* story = data.groupStoryData.Get())
        story->arrestsOfTheWeek.push_back(person.fullName());
    resultText += Localisation::ReplaceMemberOne(
                      Localisation::texts().ShortUItext(VOVER::ShortUItext::Arrest_CharacterArrest),
                      &person) +
                  "\n";
    ArrestController* arrests = ArrestController::instance.Get();
    if (!arrests) {
        engine::Log::Warning(
            "Heat\tNo ArrestController in the run; the heat screen brings its own.\n");
        arrests = gameObject().AddComponent<ArrestController>();
    }
    const int loss = arrests->ArrestMember(person, weeks);
    resultText += engine::TextTools::ReplaceAll(
                      Localisation::texts().ShortUItext(VOVER::ShortUItext::Arrest_MoralDecrease),
                      "{amount}", std::to_string(loss)) +
                  "\n***\n";
    if (person.isPlayerCharacter) {
        data.playerArrested = true;
        ProgressTracker::Track_PlayerArrest();
    }
}

namespace {

// What the prison script's end applies when the script decided nothing: the player is set
// free without further consequence and the week's end runs again.
void EndPrisonSequence() {
    DataController* data = DataController::instance.Get();
    if (!data) {
        engine::Log::Error("Prison\tNo run to set the player free in.\n");
        return;
    }
    if (RunState::MemberRef player = data->Player()) {
        player->SetHowLongMemberIsArrested(0);
        engine::Log::Info("Prison\tConsequence: \n");
        ++player->timesCharacterGotArrested;
        player->status = MemberData::Status::active;
        if (ActionObject* action = player->GetCurrentActionObject()) action->ForceEndAction();
    }
    data->playerArrested = false;
    data->NewWeekPreparation();
}

}  // namespace

namespace WeekEndScreens {

const std::vector<std::string_view>& HistoricSceneNames() {
    static const std::vector<std::string_view> names{
        "HE_ReichstagFire",    "HE_Boycott",          "HE_BookBurning",  "HE_OlympicOpening",
        "HE_OlympicClosing",   "HE_FirstDeportation", "HE_WinterRelief", "HE_FebruaryRaid",
        "HE_BattleForTheCity", "HE_Liberation"};
    return names;
}

namespace {

engine::RectTransform* ContinueScreen(engine::Scene scene) {
    engine::RectTransform* canvas = PlainScreen::Canvas(scene.Name());
    engine::Log::Info("Scene\t" + scene.Name() + " is a stand-in; it only offers to go on.\n");
    PlainScreen::Line(canvas, "Title", 0.6f, 0.8f, 40)->SetText(scene.Name());
    engine::GameObject* button = PlainScreen::Button(canvas, "Continue", "Continue", {});
    auto* controller = button->AddComponent<EndWeekButtonController>();
    engine::Ref<EndWeekButtonController> ref(controller);
    engine::Ref<engine::Button> self(button->GetComponent<engine::Button>());
    button->GetComponent<engine::Button>()->onClick.AddListener([ref, self] {
        if (EndWeekButtonController* c = ref.Get()) c->ClickButton(self.Get());
    });
    return canvas;
}

}  // namespace

void BuildContinueScreen(engine::Scene scene) { ContinueScreen(scene); }

void BuildHeatScreen(engine::Scene scene) {
    engine::RectTransform* canvas = ContinueScreen(scene);
    auto* display = canvas->gameObject().AddComponent<HeatEventResultDisplay>();
    display->heatEventResults =
        engine::Ref<engine::Text>(PlainScreen::Line(canvas, "Result", 0.25f, 0.6f, 22));
}

void BuildPrisonScene(engine::Scene scene) {
    engine::RectTransform* canvas = PlainScreen::Canvas(scene.Name());
    engine::Log::Info("Scene\t" + scene.Name() + " is a stand-in; the player is set free.\n");
    PlainScreen::Line(canvas, "Title", 0.6f, 0.8f, 40)->SetText(scene.Name());
    PlainScreen::Button(canvas, "Continue", "Continue", [] { EndPrisonSequence(); });
}

void BuildHistoricScene(engine::Scene scene) {
    engine::RectTransform* canvas = PlainScreen::Canvas(scene.Name());
    engine::Log::Info("Scene\t" + scene.Name() + " is a stand-in historic scene.\n");
    PlainScreen::Line(canvas, "Title", 0.6f, 0.8f, 40)->SetText(scene.Name());
    auto* story = canvas->gameObject().AddComponent<HistoricEventController>();
    engine::Ref<HistoricEventController> ref(story);
    PlainScreen::Button(canvas, "Continue", "Continue", [ref] {
        if (HistoricEventController* h = ref.Get()) h->LeaveStory();
    });
}

}  // namespace WeekEndScreens
