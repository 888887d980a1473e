/*
 * Runs the headquarters through the opening of a week. Enabling the view leads on the first visit
 * to FirstVisit, which picks an event and either plays its story or goes straight to AfterMeeting;
 * a finished story comes back through EndOfMeeting, which applies the outcome and then calls
 * AfterMeeting too. AfterMeeting is thus the common exit, also for the perk screen, and must bear
 * being called repeatedly. The memberEvent and story fields carry the current meeting between
 * these steps, and SaveGameSerialiser::loadingState tells a restored week from a fresh one.
 */
#include "hq/HQ_HeadQuarterController.h"

#include <charconv>

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "base/GlobalEvent.h"
#include "base/VOVER_Scene.h"
#include "citymap/CityMapController.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/ink/Story.h"
#include "game/DataController.h"
#include "hq/HQ_ClickablesController.h"
#include "hq/Phone.h"
#include "hq/ToggleCharactersInHQScene.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "narrative/InkController.h"
#include "narrative/LocalisedScript.h"
#include "narrative/MemberEventStory.h"
#include "perks/PerkVisualisationController.h"
#include "save/SaveGameSerialiser.h"
#include "ui/GameMessageLog.h"
#include "ui/TutorialManager.h"

namespace {

using SavePoint = SaveGameSerialiser::SavePoint;
using Key = keys::MemberEventKey;

void SetCaption(engine::Text* caption, LocalisationUI::HQ element) {
    if (caption) caption->SetText(Localisation::ui().HQText(element));
}

// The clickable object a caption labels is two levels above it.
engine::GameObject* LabelledObject(engine::Text* caption) {
    // A missing caption or a missing level above it gives null, which the caller takes as nothing
    // to switch.
    if (!caption) return nullptr;
    engine::Transform* parent = caption->transform().Parent();
    engine::Transform* grandParent = parent ? parent->Parent() : nullptr;
    return grandParent ? &grandParent->gameObject() : nullptr;
}

void SetCamera(CityMapController::CameraState state) {
    if (CityMapController* cityMap = CityMapController::instance.Get()) cityMap->SetCamera(state);
}

// Without a music manager the volume is 1 for both cases.
float MusicVolume(bool meeting) {
    MusicManager* music = MusicManager::instance.Get();
    if (!music) return 1;
    return meeting ? music->membereventVolume : music->hqVolume;
}

}  // namespace

HQ_HeadQuarterController* HQ_HeadQuarterController::Current() {
    return engine::FindObjectOfType<HQ_HeadQuarterController>(true);
}

MemberEventController* HQ_HeadQuarterController::FindMemberEventController() {
    if (MemberEventController* events = MemberEventController::instance.Get()) return events;
    return engine::FindObjectOfType<MemberEventController>(true);
}

// PlayMeetingSequence switches the runner's object on and AfterMeeting switches it off, so its own
// active flag tells whether a story holds the room.
bool HQ_HeadQuarterController::InkActive() const {
    InkController* runner = inkSequence.Get();
    return runner && runner->gameObject().ActiveSelf();
}

void HQ_HeadQuarterController::Start() { engine::Log::Info("HQ TURNED ON."); }

void HQ_HeadQuarterController::UpdateLanguage() {
    SetCaption(tagHireMember.Get(), LocalisationUI::HQ::TagHireMember);
    SetCaption(tagPlanMissions.Get(), LocalisationUI::HQ::TagPlanMissions);
    SetCaption(tagReadNews.Get(), LocalisationUI::HQ::TagReadNews);
}

// The subscriptions come before the early return below, so a later visit also follows language
// changes and the perk screen. OnDisable gives them back.
void HQ_HeadQuarterController::OnEnable() {
    UpdateLanguage();
    languageSubscription_ =
        GlobalEvent::Change_UpdateLanguage.Subscribe(this, [this] { UpdateLanguage(); });
    // The perk screen unloads itself as it leaves; the headquarters only continues its flow.
    perkSubscription_ =
        PerkVisualisationController::Left.Subscribe(this, [this] { ClosePerkScreen(false); });
    engine::Log::Info("HQ ENABLED");
    memberEventController = FindMemberEventController();
    if (!memberEventController) engine::Log::Error("NO MEMBER EVENT CONTROLLER FOUND");
    CM_MemberDisplayController::Show(false);

    CityMapController* cityMap = CityMapController::instance.Get();
    // Without a city map there is no record of earlier visits, so enabling the view counts as a
    // first visit.
    if (cityMap && !cityMap->firstTimeHereToday) {
        cityMap->SetCamera(CityMapController::CameraState::Headquarter);
        SoundManager::SwapFromHQToMap(false);
        return;
    }
    // Cleared before the opening runs, so enabling the view again during the same day takes the
    // short way above.
    if (cityMap) cityMap->firstTimeHereToday = false;
    FirstVisit();
    MusicManager::TurnMusic_VolumeSoft(MusicVolume(false));
}

void HQ_HeadQuarterController::FirstVisit() {
    // A week whose meeting was already played, or one being restored from a save, must not draw a
    // second event or remove members again; it only needs the closing steps.
    if (playedMeetingSequence || SaveGameSerialiser::loadingState != SavePoint::Done) {
        AfterMeeting();
        return;
    }
    MemberEventController* events = memberEventController.Get();
    // Without the controller no event can be chosen; the week opens as one without an event,
    // so its queued removals and its save still happen.
    memberEvent = events ? events->FindFittingEvent() : MemberEvent{};
    DataController* run = DataController::instance.Get();
    if (run) {
        // The event's leavers join those already queued, and one call then removes them together.
        // The call is made even when the event names nobody, so earlier entries in the queue are
        // not left waiting.
        for (const auto& person : memberEvent.membersToRemove)
            if (person) run->AddMemberToBeRemovedThisTurn(person);
        run->RemoveAllMemberOnRemovalList();
    }
    // Comes after the removal so that the figures are assigned from the group as it now stands.
    if (auto* characters = engine::FindObjectOfType<ToggleCharactersInHQScene>(true))
        characters->UpdateCharacterSlots();
    if (memberEvent.identifier != Key::NONE) {
        // Speech bubbles are held back while the story plays; EndOfMeeting allows them again.
        if (CityMapController* cityMap = CityMapController::instance.Get())
            cityMap->speechBubbleAllowed = false;
        PlayMeetingSequence();
    } else {
        engine::Log::Info("NO EVENT FOUND");
        AfterMeeting();
    }
}

// Skips the choice of an event and the removal of its leavers: the given event replaces the
// current one and its story starts at once.
void HQ_HeadQuarterController::PlaySpecificEvent(const MemberEvent& special) {
    engine::Log::Warning("Triggered Event unconventionally.");
    memberEvent = special;
    PlayMeetingSequence();
}

// Reaches the news and planning objects through their captions; the object for hiring is not
// touched.
void HQ_HeadQuarterController::ShowMeetingHiddenObjects(bool visible) {
    if (engine::GameObject* news = LabelledObject(tagReadNews.Get())) news->SetActive(visible);
    if (engine::GameObject* plan = LabelledObject(tagPlanMissions.Get())) plan->SetActive(visible);
}

void HQ_HeadQuarterController::PlayMeetingSequence() {
    engine::Log::Info("Play Meeting");
    SetCamera(CityMapController::CameraState::MemberEvent);
    // The view's own labels: on the first visit they wake only after the view's controller.
    HQ_ClickablesController* labels = clickablesController.Get();
    if (!labels) labels = HQ_ClickablesController::instance.Get();
    if (labels)
        labels->MemberEventPrepareShow(true, memberEvent.characters.one.get(),
                                       memberEvent.characters.two.get(),
                                       memberEvent.characters.three.get());
    ShowMeetingHiddenObjects(false);
    dataController = DataController::instance.Get();
    engine::Log::Info("Story view switched on for the meeting");
    if (CM_MemberDisplayController::instance)
        CM_MemberDisplayController::TurnOffAllSpeechBubblesAndTooltips();

    InkController* runner = inkSequence.Get();
    if (!runner) {
        engine::Log::Error("The headquarters has no narrative runner for the meeting");
        AfterMeeting();
        return;
    }
    // The runner's object is switched on before the story is handed over and started.
    runner->gameObject().SetActive(true);
    std::string scriptPath;
    // A script bound to the event wins over the runner's own. Without one, PrepareInk runs first
    // and the path is read from the runner afterwards.
    if (memberEvent.inkJSONAsset) {
        runner->inkJSONAsset = memberEvent.inkJSONAsset;
        if (MemberEventObject* object = memberEvent.correspondingMemberEventObject.Get())
            scriptPath = object->scriptName;
    } else {
        runner->PrepareInk();
        scriptPath = runner->inkJSONAssetPath;
    }
    // The path may still be empty, for instance when the event has an asset but no event object;
    // the asset's name then stands in for it.
    if (scriptPath.empty() && runner->inkJSONAsset) scriptPath = runner->inkJSONAsset->Name();
    if (CityMapController* cityMap = CityMapController::instance.Get()) cityMap->menuVisible = true;

    // Stays empty when no localisation is loaded, which BuildStory receives as no language given.
    std::optional<std::string> abbreviation;
    if (Localisation::instance)
        abbreviation = Localisation::Abbreviation(Localisation::CurrentLanguage());
    story = LocalisedScript::BuildStory(scriptPath, runner->inkJSONAsset, abbreviation);
    // The runner and this view share one story object, so EndOfMeeting can read the outcome from
    // the very story that was played.
    runner->story = story;
    engine::Log::Info("Play " + engine::Enum<Key>::Name(memberEvent.identifier));
    // Closing through EndOfMeeting brings the hidden objects and the speech bubbles back and still
    // reaches the autosave; the outcome passed on is then -1.
    if (!story) {
        engine::Log::Error("The meeting has no story to play; the week goes on without it");
        EndOfMeeting();
        return;
    }
    // The variables have to be in the story before StartStory, since the text may draw on them
    // from its first line. The callback supplies the political view in the current language and in
    // the form for the person's gender.
    if (dataController)
        MemberEventStory::SetVariables(
            *story, memberEvent, *dataController, [](const MemberData& person) {
                return Localisation::vars().PoliticalView(person.politicalView, person.gender);
            });
    // Set only once a story exists and before it starts; from then on FirstVisit goes straight to
    // AfterMeeting.
    playedMeetingSequence = true;
    engine::Log::Info("ALL VARIABLES SET, NOW PLAY STORY");
    runner->StartStory();
    MusicManager::TurnMusic_VolumeSoft(MusicVolume(true));
}

void HQ_HeadQuarterController::EndOfMeeting() {
    engine::Log::Info("End of meeting called");
    if (CityMapController* cityMap = CityMapController::instance.Get())
        cityMap->speechBubbleAllowed = true;
    // A story that left no whole-number outcome applies none: the controller warns about -1.
    const int outcome = story ? MemberEventStory::Outcome(*story) : -1;
    // The outcome is applied before the figures, labels and member buttons are refreshed, so that
    // these show the group after its changes.
    if (MemberEventController* events = FindMemberEventController())
        events->ApplyOutcome(memberEvent, outcome);
    else
        engine::Log::Error("NO MEMBER EVENT CONTROLLER FOUND");
    if (auto* characters = engine::FindObjectOfType<ToggleCharactersInHQScene>(true))
        characters->UpdateCharacterSlots();
    ShowMeetingHiddenObjects(true);
    // Hover labels react again, and the labels of both halves are cleared so that none from the
    // meeting stays up.
    if (HQ_ClickablesController* labels = clickablesController.Get()) {
        labels->selectable = true;
        labels->Visible_HideAll();
    }
    if (engine::GameObject* ui = hq_UI.Get()) ui->SetActive(true);
    if (CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get())
        bar->UpdateMemberButtons();
    AfterMeeting();
}

// Reached after a meeting, after a week without one, after a restored save and after the perk
// screen. What stands outside the guarded block is repeated on each call.
void HQ_HeadQuarterController::AfterMeeting() {
    if (InkController* runner = inkSequence.Get()) runner->gameObject().SetActive(false);
    CityMapController::UpdateMenueVisible();
    SetCamera(CityMapController::CameraState::Headquarter);

    // The flag goes up at once, so a second call, such as the return from the perk screen, neither
    // repeats the threat check nor saves again.
    if (!weekOpeningClosed_) {
        weekOpeningClosed_ = true;
        // A fresh week checks the threat changes first and saves after them. A restored week does
        // neither: it only sets the state to Done, which ends the loading and lets later weeks
        // open normally.
        if (SaveGameSerialiser::loadingState == SavePoint::Done) {
            if (CityMapController* cityMap = CityMapController::instance.Get())
                cityMap->CheckForHistoricalEventThreatChanges();
            if (SaveGameSerialiser* serialiser = SaveGameSerialiser::instance.Get())
                serialiser->Save(SavePoint::AfterWeekOpeningEvents);
            else
                engine::Log::Error("No save game serialiser: the week's opening is not saved");
        } else {
            SaveGameSerialiser::loadingState = SavePoint::Done;
        }
    }

    MusicManager::TurnMusic_VolumeSoft(MusicVolume(false));
    GameMessageLog::Show(true);
    TutorialManager::Call(VOVER::Tutorial::Headquarter_Main_Screen);
    Phone* telephone = phone.Get();
    if (!telephone) telephone = Phone::instance.Get();
    if (telephone) telephone->CheckActive();
}

// The callbacks hold a pointer to this view, so they must not outlast its time on screen.
// Resetting the ids to 0 marks them as given back and keeps a second call from unsubscribing
// twice.
void HQ_HeadQuarterController::OnDisable() {
    if (languageSubscription_)
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
    languageSubscription_ = 0;
    if (perkSubscription_) PerkVisualisationController::Left.Unsubscribe(perkSubscription_);
    perkSubscription_ = 0;
    engine::Log::Info("Disable HQ");
    if (CityMapController* cityMap = CityMapController::instance.Get())
        cityMap->menuVisible = false;
    engine::Log::Info("CM set menu visible FALSE at HQ DISABLE");
}

void HQ_HeadQuarterController::StartPerkScreen() {
    engine::Log::Info("Perks\tHQ opens Perk-Screen\n");
    VOVER_Scene::Load_Additional(VOVER_Scene::Screen_UsablePerks);
}

// For closing the screen from this side, where it still has to be unloaded; the Left signal takes
// the same path without unloading.
void HQ_HeadQuarterController::EndPerkScreen() { ClosePerkScreen(true); }

void HQ_HeadQuarterController::ClosePerkScreen(bool unload) {
    engine::Log::Info("Perks\tHQ closes Perk-Screen\n");
    // The scene is unloaded only if it is really loaded, but the closing steps below follow in
    // either case.
    if (unload && engine::SceneManager::GetSceneByName(VOVER_Scene::Screen_UsablePerks).IsLoaded())
        VOVER_Scene::UnLoad(VOVER_Scene::Screen_UsablePerks);
    AfterMeeting();
}

// Binds text names to methods for callers that go by name. The strings are what such a caller must
// match, letter for letter, including ExectueLoyaltyChanges, so renaming a method here means
// checking the names used elsewhere. The table is static: it is built on the first call and shared
// by all instances.
const engine::MethodTable* HQ_HeadQuarterController::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("EndOfMeeting", &HQ_HeadQuarterController::EndOfMeeting),
        engine::Method("StartPerkScreen", &HQ_HeadQuarterController::StartPerkScreen),
        engine::Method("EndPerkScreen", &HQ_HeadQuarterController::EndPerkScreen),
        engine::Method("ExecuteMeetingConsequences",
                       &HQ_HeadQuarterController::ExecuteMeetingConsequences),
        engine::Method("ExecuteMeetingLongTermConsequences",
                       &HQ_HeadQuarterController::ExecuteMeetingLongTermConsequences),
        engine::Method("ExectueLoyaltyChanges", &HQ_HeadQuarterController::ExectueLoyaltyChanges),
        engine::Method("AfterMeeting", &HQ_HeadQuarterController::AfterMeeting)};
    return &table;
}
