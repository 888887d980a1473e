/*
 * Plays one story event of the player's day and lists which events a chapter could offer. Start
 * readies the ink runner and schedules PrepareStory, which builds the script, fills its variables
 * and only then starts it; LeaveStory records the outcome and loads the results scene. The event
 * played is the one PlayerEventManager names as next, not one picked here. The player and a
 * generated new identity are kept between the start and the end of the story, since the identity
 * is handed over only on leaving.
 */
#include "narrative/PlayerEventController.h"

#include <optional>

#include "audio/AmbientManager.h"
#include "base/RunState.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ink/Story.h"
#include "localisation/Localisation.h"
#include "narrative/InkController.h"
#include "narrative/LocalisedScript.h"
#include "narrative/NarrativeVariables.h"
#include "narrative/PlayerEventManager.h"
#include "narrative/StoryContainer.h"

namespace {

using Key = PlayerEventController::PlayerEventKey;
using View = MemberData::PoliticalView;
using JobGroup = MemberData::OccupationCategory;

// Social democrats do not count here; they have an event condition of their own.
bool LeftWing(const MemberData& p) {
    return p.politicalView == View::Anarchist || p.politicalView == View::Communist;
}

bool WhiteCollar(const MemberData& p) { return p.occupationCategory == JobGroup::WhiteCollar; }

std::string KeyName(Key key) { return engine::Enum<Key>::Name(key); }

// Asked afresh at the start and at the end of the story, so the manager's next event has to stay
// the same in between.
PlayerEventController::PlayerEventKey NextEvent() {
    const PlayerEventManager* manager = PlayerEventManager::instance.Get();
    return manager ? manager->nextPlayerEvent : Key::NONE;
}

}  // namespace

// Depends on its arguments alone. A key without a case falls to the default and is not offered, so
// a new event needs a case here.
bool PlayerEventController::ConditionHolds(PlayerEventKey key, const MemberData& player, int week,
                                           int heatThresholdIndividual) {
    switch (key) {
        case Key::FEEL_WATCHED: {
            const float heat = static_cast<float>(player.GetIndividualHeat());
            const float threshold = static_cast<float>(heatThresholdIndividual);
            // Both ends count: with a threshold of 25 the range is 12.5 to 25, so a heat of 13 or
            // 25 passes while 12 or 26 fails. Integer halving would let 12 through.
            return 0.5f * threshold <= heat && heat <= threshold;
        }
        case Key::ANTISEMITIC_NEIGHBOR:
        case Key::NEW_IDENTITY:
            return player.jewish;
        case Key::ANTICOMMUNIST_NEIGHBOR:
        case Key::PREVENTIVE_MEASURE:
            return LeftWing(player);
        case Key::DISCUSSION_WITH_CHRISTIAN_FRIENDS:
            return player.politicalView == View::ChristianLiberal ||
                   player.politicalView == View::CatholicConservative;
        case Key::DISCUSSION_WITH_FORMER_SOCIAL_DEMOCRATE:
            return player.politicalView == View::SocialDemocrat;
        case Key::ANTISEMITIC_BOSS:
            return player.jewish && WhiteCollar(player);
        case Key::ANTICOMMUNIST_BOSS:
            // Narrower than LeftWing: an anarchist in a white-collar job does not get this event.
            return player.politicalView == View::Communist && WhiteCollar(player);
        case Key::JOURNALIST_HANDLER:
        case Key::JEWISH_NEIGHBORS:
            // The week limits with > are exclusive, so this one opens in week 11.
            return week > 10;
        case Key::NEIGHBOR_CAMP:
        case Key::BROKEN:
            return 2 <= week && week <= 9;
        case Key::OWENS_PERFORMANCE:
            return week > 18;
        case Key::ARYAN_COMPARTMENT:
            return week > 14;
        case Key::POLISH_CHURCH:
            return week > 10 && player.age() <= 34 && player.gender == MemberData::Gender::male;
        case Key::WINTERHILFSWERK:
        case Key::THE_RELATIVES:
            // Unlike the range from 2 to 9 above, this has no lower bound, so week 1 passes too.
            return week <= 9;
        case Key::WAGE_CUT:
            return WhiteCollar(player);
        case Key::THE_NEIGHBOR:
            return week > 5;
        case Key::WOCHENSCHAU:
            return week > 8;
        case Key::SUICIDE:
            return week > 11;
        case Key::LAST_LINE_OF_DEFENSE:
            return week > 13;
        default:
            return false;
    }
}

// Keeps the manager's order, and gives an empty list when there is no manager, run or player.
std::vector<PlayerEventController::PlayerEventKey> PlayerEventController::FindPossiblePlayerEvents(
    GameSystemData::Chapter chapter) {
    std::vector<PlayerEventKey> possible;
    const PlayerEventManager* manager = PlayerEventManager::instance.Get();
    RunState* run = RunState::Current();
    const MemberRef player = run ? run->Player() : nullptr;
    if (!manager || !player) return possible;
    const int chapterIndex = static_cast<int>(chapter);
    const std::string chapterName = engine::Enum<GameSystemData::Chapter>::Name(chapter);
    for (PlayerEventKey key : manager->playerEvents) {
        // The thousands of a key's number name its chapter: a key numbered 2013 gives 2013 / 1000
        // = 2 and is kept only for the chapter with value 2.
        if (static_cast<int>(key) / 1000 != chapterIndex) continue;
        // Logged before the condition is tested, so a key in the log is one of the chapter's, not
        // necessarily a possible one.
        engine::Log::Info(chapterName + ":" + KeyName(key));
        if (ConditionHolds(key, *player, run->week, run->HeatThresholdIndividual))
            possible.push_back(key);
    }
    return possible;
}

void PlayerEventController::Start() {
    // A runner that is already assigned wins; the children are searched only when there is none.
    if (!inkController) inkController = gameObject().GetComponentInChildren<InkController>(true);
    if (InkController* runner = inkController.Get()) {
        runner->storyTemplateName = std::string(kStoryTemplate);
        runner->PrepareInk();
    } else {
        engine::Log::Error("Event\t" + gameObject().Name() + " has no narrative runner.\n");
    }
    // Scheduled even without a runner, because PrepareStory is also the way out to the results
    // when no story can be told.
    Invoke(INVOKE_PrepareStory, engine::Time::deltaTime());
}

void PlayerEventController::PrepareStory() {
    InkController* runner = inkController.Get();
    std::optional<std::string> abbreviation;
    // Without a Localisation instance the abbreviation stays empty and is passed on as such.
    if (Localisation::instance)
        abbreviation = Localisation::Abbreviation(Localisation::CurrentLanguage());
    if (runner)
        story =
            LocalisedScript::BuildStory(runner->ScriptName(), runner->inkJSONAsset, abbreviation);
    const PlayerEventKey event = NextEvent();
    if (!story) {
        // Without its script the day cannot be told; the week's results must not wait for it.
        engine::Log::Error("Event\tThe day-to-day event " + KeyName(event) +
                           " has no script; on to the results.\n");
        LeaveStory();
        return;
    }
    // The variables go in before StartStory, so the script's first lines can already use them.
    SetStoryVariables(*story, event);
    runner->story = story;
    runner->StartStory();
}

// Also sets the player member that GiveNewIdentity and LeaveStory rely on. With no player the
// script runs on its own default values.
void PlayerEventController::SetStoryVariables(engine::ink::Story& target, PlayerEventKey event) {
    RunState* run = RunState::Current();
    player = run ? run->Player() : nullptr;
    if (!player) {
        engine::Log::Warning("Event\t" + (inkController ? inkController->ScriptName() : "") +
                             " started with default values\n\tNo DataController Instance");
        return;
    }
    // The script receives the enumerator's name as text, so renaming a key changes what the script
    // sees.
    NarrativeVariables::SetString(target, "player_event", KeyName(event));
    NarrativeVariables::SetString(target, "memberOnes_sur_name", player->surName);
    NarrativeVariables::SetString(target, "memberOnes_last_name", player->lastName);
    NarrativeVariables::SetString(target, "memberOnes_full_name",
                                  player->surName + " " + player->lastName);
    NarrativeVariables::SetString(target, "memberOnes_gender",
                                  engine::Enum<MemberData::Gender>::Name(player->gender));
    if (event == PlayerEventKey::NEW_IDENTITY) GiveNewIdentity(target);
}

// Needs player to be set, which SetStoryVariables checks before calling. The player is not changed
// yet; LeaveStory takes the identity over.
void PlayerEventController::GiveNewIdentity(engine::ink::Story& target) {
    RunState* run = RunState::Current();
    newIdentityPlayer =
        run ? run->GeneratePerson(player->gender, player->age(), 0, player->sexualOrientation)
            : nullptr;
    // The story still runs in this case, without the second name set, and LeaveStory finds no
    // identity to apply.
    if (!newIdentityPlayer) {
        engine::Log::Error("Event\tNo new identity could be made; the player keeps the old.\n");
        return;
    }
    // The papers describe someone the police would not look at twice: single, not Jewish, in
    // the player's own trade and of the player's own views.
    newIdentityPlayer->familyStatus = MemberData::MaritalStatus::single;
    newIdentityPlayer->jewish = false;
    newIdentityPlayer->occupation = player->occupation;
    newIdentityPlayer->occupationCategory = player->occupationCategory;
    newIdentityPlayer->politicalView = player->politicalView;
    const std::string name = newIdentityPlayer->surName + " " + newIdentityPlayer->lastName;
    NarrativeVariables::SetString(target, "memberTwos_full_name", name);
    InkController* runner = inkController.Get();
    engine::GameObject* shown = runner ? runner->storyTemplate.Get() : nullptr;
    StoryContainer* container =
        shown ? shown->GetComponentInChildren<StoryContainer>(true) : nullptr;
    engine::Text* field = container ? container->nameField.Get() : nullptr;
    // Only the name on the page is skipped here; the script already has it.
    if (!field) return;
    // The loop below climbs from the field through its parents and stops short of the template's
    // root, whose own active state is left alone.
    field->SetText(name);
    // The field may wait hidden on the template until there is a name to show.
    for (engine::Transform* at = &field->transform(); at && at != &shown->transform();
         at = at->Parent())
        at->gameObject().SetActive(true);
}

void PlayerEventController::LeaveStory() {
    // The runner's end calls every object below the scene's root; the day ends once.
    if (left_) return;
    // Set before any of the work, so a further call returns at once and the outcome is not added
    // twice.
    left_ = true;
    // Empty when PrepareStory came here without a story; the day ends in the same way.
    const std::string outcome = story ? NarrativeVariables::GetString(*story, "outcome") : "";
    engine::Log::Info("NARRATIVE OUTCOME " + outcome + " added");
    RunState* run = RunState::Current();
    // Joined with no separator: "A" followed by "B" leaves "AB".
    if (run) run->playerEventOutcomes += outcome;
    // Checked before AfterScene below, while the manager still names the event that was just
    // played. Only the names and the jewish flag pass over; trade and views were copied from the
    // player to begin with.
    if (NextEvent() == PlayerEventKey::NEW_IDENTITY && newIdentityPlayer && player) {
        player->surName = newIdentityPlayer->surName;
        player->lastName = newIdentityPlayer->lastName;
        player->jewish = false;
        newIdentityPlayer.reset();
    }
    AmbientManager::TurnAthmo_On();
    // A missing manager does not hold up the day: the results load either way.
    if (PlayerEventManager* manager = PlayerEventManager::instance.Get()) manager->AfterScene();
    VOVER_Scene::Load(VOVER_Scene::Mission_Results);
}

void PlayerEventController::AddEventOutcomeAsDelinquency(const std::string& reasonForArrest,
                                                         int heatMultiplicator) {
    RunState* run = RunState::Current();
    // Falls back to the run's player when no story has set the member yet; with neither, nothing
    // is recorded.
    const MemberRef target = player ? player : (run ? run->Player() : nullptr);
    if (!target) return;
    DelinquencyData offence;
    offence.name = reasonForArrest;
    offence.date = run ? run->GetCurrentDate() : std::string();
    offence.lifespan = heatMultiplicator;
    target->delinquencies.push_back(offence);
}

// Start schedules PrepareStory by name, so the name it passes must match an entry here. The static
// table is built once and shared, which keeps the returned pointer valid.
const engine::MethodTable* PlayerEventController::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("PrepareStory", &PlayerEventController::PrepareStory),
        engine::Method("LeaveStory", &PlayerEventController::LeaveStory)};
    return &table;
}
