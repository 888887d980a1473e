/*
 * Lists what can be started in the chosen chapter and starts the entry whose button is pressed.
 * The slider changes only currentChapter; the next switch to another list goes through UpdateAll,
 * which brings the run to that chapter, rebuilds the list and deals its entries out to the buttons
 * by index. A pressed button comes back through the CallEvent overload for its value, which
 * prepares the run and then loads a scene or starts the event on the spot. A member event is
 * finished only after a scene load, so it travels in a subscription kept in a static id.
 */
#include "devtools/DebugMenue.h"

#include <string>

#include "base/VOVER_Scene.h"
#include "base/actions/ActionObject.h"
#include "citymap/CityMapController.h"
#include "devtools/DebugEventButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ChapterStartSets.h"
#include "game/DataController.h"
#include "hq/CM_NewsPaper.h"
#include "hq/HQ_HeadQuarterController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "narrative/PlayerEventManager.h"
#include "results/MissionEventHandler.h"

namespace {

using Chapter = GameSystemData::Chapter;

int ChapterIndex(Chapter chapter) { return static_cast<int>(chapter); }

// The thousands of a key are its chapter index: 2013 / 1000 gives 2, the chapter captioned "3",
// and keys from 0 to 999 belong to index 0.
template <class Key>
bool OfChapter(Key key, Chapter chapter) {
    return static_cast<int>(key) / 1000 == ChapterIndex(chapter);
}

}  // namespace

// The newest menu takes over. OnDestroy clears instance only while it still names the menu being
// destroyed, so an older menu that goes later cannot wipe out its successor.
void DebugMenue::Awake() {
    if (DebugMenue* older = instance.Get(); older && older != this) engine::Destroy(older);
    instance = engine::Ref<DebugMenue>(this);
}

void DebugMenue::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

void DebugMenue::Start() {
    if (const DataController* run = DataController::instance.Get()) currentChapter = run->Chapter();
    UpdateChapterTexts();
    if (engine::Slider* slider = chapterSelection.Get()) {
        // Set silently and before the listener is added, so showing the run's chapter does not
        // count as a choice by the user.
        slider->SetValueWithoutNotify(static_cast<float>(ChapterIndex(currentChapter)));
        slider->onValueChanged.AddListener([this](float) { ChapterChange(); });
    }
    // Collects the buttons already placed under the selection. At least one is needed, because
    // UpdateAll copies the first whenever a list is longer than the row of buttons.
    eventButtons.clear();
    if (engine::GameObject* selection = eventSelection.Get())
        for (DebugEventButton* button : selection->GetComponentsInChildren<DebugEventButton>(true))
            eventButtons.emplace_back(button);
    started_ = true;
    UpdateActive();
}

// Updates the captions but no list: the slider is on show only in the Chapter view, and leaving
// that view passes through UpdateAll, which rebuilds the list for the new chapter.
void DebugMenue::ChapterChange() {
    engine::Slider* slider = chapterSelection.Get();
    if (!slider) return;
    // The cast drops the fraction, so 2.9 selects index 2. Only 0 to 3 get past the next check and
    // become a Chapter.
    const int index = static_cast<int>(slider->Value());
    if (index < 0 || index > 3) return;
    currentChapter = static_cast<Chapter>(index);
    UpdateChapterTexts();
}

void DebugMenue::UpdateChapterTexts() {
    // The caption counts from one: index 0 reads "1: " followed by the chapter's loading screen
    // text.
    const std::string caption = std::to_string(ChapterIndex(currentChapter) + 1) + ": " +
                                Localisation::texts().GetLoadingScreenText(currentChapter, 1);
    if (engine::Text* heading = title.Get()) heading->SetText("Emberfall\n" + caption);
    if (!newChapterText)
        if (engine::Slider* slider = chapterSelection.Get())
            newChapterText = engine::Ref<engine::Text>(
                slider->gameObject().GetComponentInChildren<engine::Text>(true));
    if (engine::Text* text = newChapterText.Get()) text->SetText(caption);
}

// The slider and the event list take turns: exactly one of them is meant to be active, chosen by
// currentEventType.
void DebugMenue::UpdateActive() {
    if (engine::Slider* slider = chapterSelection.Get())
        slider->gameObject().SetActive(currentEventType == Choose::Chapter);
    if (engine::GameObject* selection = eventSelection.Get())
        selection->SetActive(currentEventType != Choose::Chapter);
}

// Prepares the run only when its chapter differs, so moving between lists of one chapter does not
// prepare it again. UpdateAll calls this before UpdateList, which reads weeks and missions from
// the run.
void DebugMenue::UpdateChapter() {
    DataController* run = DataController::instance.Get();
    if (run && currentChapter != run->Chapter()) run->PrepareChapter(currentChapter);
}

// Empties all four lists, fills the one that belongs to type and returns its length, which
// UpdateAll uses as the limit for its button indices. Without a run the week and mission lists
// stay empty, while member and player events come from their enums and are still listed.
int DebugMenue::UpdateList(Choose type) {
    weeks.clear();
    memberEvents.clear();
    playerEvents.clear();
    leaderAndRecreationalEvents.clear();
    const DataController* run = DataController::instance.Get();
    switch (type) {
        case Choose::Historical:
            if (run)
                for (const WeekData& row : run->allWeekData)
                    if (!row.historicInkEvent.empty()) weeks.push_back(row);
            return static_cast<int>(weeks.size());
        case Choose::Member:
            for (MemberEventKey key : engine::Enum<MemberEventKey>::Values())
                if (OfChapter(key, currentChapter)) memberEvents.push_back(key);
            return static_cast<int>(memberEvents.size());
        case Choose::Player:
            for (PlayerEventKey key : engine::Enum<PlayerEventKey>::Values())
                if (OfChapter(key, currentChapter)) playerEvents.push_back(key);
            return static_cast<int>(playerEvents.size());
        case Choose::Week:
            // The last turn is included: with finalTurn at 20, turn 20 is listed and turn 21 is
            // not. The historical list above has no such limit and asks only for an event name.
            if (run)
                for (const WeekData& row : run->allWeekData)
                    if (row.turn <= run->finalTurn) weeks.push_back(row);
            return static_cast<int>(weeks.size());
        case Choose::LeaderAndRecreational:
            if (run)
                for (const ActionData::Ref& action : run->allActionData)
                    if (action &&
                        (action->missionType == ActionData::MissionType::Leader ||
                         action->missionType == ActionData::MissionType::Recreational) &&
                        OfChapter(action->actionKey, currentChapter))
                        leaderAndRecreationalEvents.push_back(action->actionKey);
            return static_cast<int>(leaderAndRecreationalEvents.size());
        default:
            return 0;
    }
}

void DebugMenue::UpdateAll(Choose type) {
    // Choosing the list already on show changes nothing; the chapter, the lists and the buttons
    // are renewed only when the kind changes.
    if (type == currentEventType) return;
    currentEventType = type;
    UpdateChapter();
    const int count = UpdateList(type);
    engine::GameObject* selection = eventSelection.Get();
    // The row of buttons only grows. With 8 buttons and 11 entries, three copies of the first are
    // made, numbered 8 to 10 because the name takes the size before the copy is added. With no
    // first button to copy, the loop does not run.
    while (static_cast<int>(eventButtons.size()) < count && selection && !eventButtons.empty() &&
           eventButtons.front()) {
        engine::GameObject* copy =
            engine::Instantiate(eventButtons.front()->gameObject(), selection);
        DebugEventButton* button = copy ? copy->GetComponent<DebugEventButton>() : nullptr;
        if (!button) {
            engine::Log::Warning("Debug\tThe event button could not be copied.");
            break;
        }
        copy->SetName("Generated Button " + std::to_string(eventButtons.size()));
        eventButtons.emplace_back(button);
    }
    for (size_t i = 0; i < eventButtons.size(); ++i) {
        DebugEventButton* button = eventButtons[i].Get();
        if (!button) continue;
        // Buttons past the end of the list are hidden and kept for a longer one. This test also
        // guards the list lookups below, since i stays below the count returned for the same type.
        // For Chapter the count is 0, so every button is hidden.
        const bool used = static_cast<int>(i) < count;
        button->gameObject().SetActive(used);
        if (!used) continue;
        switch (type) {
            case Choose::Historical:
            case Choose::Week:
                button->Set(weeks[i], type == Choose::Historical);
                break;
            case Choose::Member:
                button->Set(memberEvents[i]);
                break;
            case Choose::Player:
                button->Set(playerEvents[i]);
                break;
            case Choose::LeaderAndRecreational:
                button->Set(leaderAndRecreationalEvents[i]);
                break;
            default:
                break;
        }
    }
    UpdateActive();
}

int DebugMenue::ShownButtons() const {
    int shown = 0;
    for (const auto& button : eventButtons)
        if (button && button->gameObject().ActiveSelf()) ++shown;
    return shown;
}

void DebugMenue::CallEvent(const WeekData& week) {
    DataController* run = DataController::instance.Get();
    if (!run) return;
    // Follows the row and not the list it was picked from, so a row with an event name raises the
    // flag from the Week list too.
    run->historicalEventHappening = !week.historicInkEvent.empty();
    // Set one below the row's turn, 11 for turn 12, before NewWeekPreparation takes over.
    run->week = week.turn - 1;
    run->NewWeekPreparation();
}

void DebugMenue::CallEvent(MemberEventKey key) {
    DataController* run = DataController::instance.Get();
    if (!run) return;
    // Reset first, so giving up below leaves no earlier choice in the field.
    selectedMemberEvent = MemberEventController::MemberEvent();
    ChapterStartSets::FillUpGroup(4);
    if (run->GroupSize() < 4) {
        engine::Log::Warning(
            "Debug\tThe group cannot grow to four; the member event needs three "
            "members beside the player.");
        return;
    }
    selectedMemberEvent.identifier = key;
    // The three roles go to entries 1 to 3, the members beside the player, which is why a group of
    // four is demanded first.
    selectedMemberEvent.characters.one = run->allMemberData[1];
    selectedMemberEvent.characters.two = run->allMemberData[2];
    selectedMemberEvent.characters.three = run->allMemberData[3];
    // The menu goes with its scene before the chapter scene reports its load, so the one-shot
    // handler holds the event itself rather than the menu.
    if (pendingMemberEventLoad)
        engine::SceneManager::sceneLoaded.Unsubscribe(pendingMemberEventLoad);
    // An earlier handler has been dropped by now, so picking two events before a scene has loaded
    // leaves only the later one to be played.
    const MemberEventController::MemberEvent event = selectedMemberEvent;
    pendingMemberEventLoad = engine::SceneManager::sceneLoaded.Subscribe(
        [event](engine::Scene scene, engine::LoadSceneMode mode) {
            MemberEventHELL(event, scene, mode);
        });
    // Loading comes after subscribing, so the handler is in place however soon the load is
    // reported.
    VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter());
}

void DebugMenue::MemberEventHELL(const MemberEventController::MemberEvent& selectedMemberEvent,
                                 engine::Scene, engine::LoadSceneMode) {
    // Unsubscribing first makes the handler run once; otherwise every later scene load would start
    // the event again. An id of 0 means nothing is pending.
    engine::SceneManager::sceneLoaded.Unsubscribe(pendingMemberEventLoad);
    pendingMemberEventLoad = 0;
    if (CityMapController* map = CityMapController::instance.Get()) map->firstTimeHereToday = false;
    // The newspaper starts the headquarters before the controller is looked up and given the
    // event. The map, the newspaper and the controller are each skipped if the loaded scene has
    // none.
    if (CM_NewsPaper* newspaper = engine::FindObjectOfType<CM_NewsPaper>(true))
        newspaper->StartHeadquarter();
    if (HQ_HeadQuarterController* headquarters = HQ_HeadQuarterController::Current())
        headquarters->PlaySpecificEvent(selectedMemberEvent);
}

void DebugMenue::CallEvent(PlayerEventKey key) {
    PlayerEventManager* manager = PlayerEventManager::instance.Get();
    if (!manager) {
        engine::Log::Warning("Debug\tNo player event manager to start a player event with.");
        return;
    }
    // Left with the manager before the load begins, so the choice is already there when the new
    // scene starts.
    manager->nextPlayerEvent = key;
    VOVER_Scene::Load(VOVER_Scene::PlayerDayToDay_CurrentChapter());
}

void DebugMenue::CallEvent(keys::ActionKey key) {
    DataController* run = DataController::instance.Get();
    if (!run) return;
    const ActionData::Ref data = run->FindActionData(key);
    if (!data) return;
    // Actions already present are ended before the new one is created, so this sweep cannot end
    // the new one as well.
    for (ActionObject* action : engine::FindObjectsOfType<ActionObject>(true))
        action->ForceEndAction();
    engine::GameObject* holder = engine::GameObject::Create(
        "Debug_Event_" + engine::Enum<keys::ActionKey>::Name(key), &run->gameObject());
    auto* action = holder->AddComponent<ActionObject>();
    action->Initialise(data);
    for (const auto& member : run->allMemberData)
        if (member && member->IsMemberActive()) member->AddMemberToAction(*action);
    for (const ActionData::RequiredItem& required : data->requiredItems) {
        // Each required amount is first given to the run and then shifted from the group's
        // inventory to the mission's, so the start does not rely on what the group happened to
        // own.
        run->ChangeSpecificItemData(required.key, required.amount, true, false,
                                    RunState::supporterChangeReason::NONE);
        run->groupInventory.Shift(action->missionInventory, required.key, required.amount);
    }
    // An existing handler is preferred; otherwise one is added to the menu's own object.
    // StartEvent comes last, when the action has its data, members and items.
    MissionEventHandler* handler = MissionEventHandler::instance.Get();
    if (!handler) handler = gameObject().AddComponent<MissionEventHandler>();
    handler->StartEvent(*action);
}
