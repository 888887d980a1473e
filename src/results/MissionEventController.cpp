/*
 * Carries a mission through its narrative scene and back. Start takes the mission, rolls the
 * player's numbers and schedules PrepareStory, which builds the script, writes people, chances and
 * rolls into its variables and hands it to the InkController. When the script ends, LeaveStory
 * reads the verdict and consequences from the same story and passes them to the
 * MissionEventHandler, or straight to the MissionController if there is none. The order matters:
 * the numbers need the mission, and the story variables need both.
 */
#include "results/MissionEventController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "audio/AmbientManager.h"
#include "base/RunState.h"
#include "base/VOVER_Const.h"
#include "base/VOVER_Scene.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ink/Story.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"
#include "narrative/InkController.h"
#include "narrative/LocalisedScript.h"
#include "narrative/NarrativeVariables.h"
#include "resolution/MissionController.h"
#include "resolution/MissionResultCalculator.h"
#include "results/MissionEventHandler.h"

namespace {

using Reaction = MissionEventController::Reaction;

// The position in this list is the position in involvedMember: the first member is written as
// memberOnes, the second as memberTwos. Members after the third are not handed to the script.
constexpr const char* kRoles[] = {"memberOnes", "memberTwos", "memberThrees"};

std::string ReactionName(Reaction reaction) { return engine::Enum<Reaction>::Name(reaction); }

}  // namespace

// CalculateNumbers walks this order and SetStoryVariables then follows the resulting list. NONE is
// left out because it has no skill and so no chance.
const std::array<Reaction, 6>& MissionEventController::Reactions() {
    static const std::array<Reaction, 6> order{Reaction::FLEE,    Reaction::HIDE,
                                               Reaction::ENFORCE, Reaction::CONVINCE,
                                               Reaction::BRIBE,   Reaction::THREATEN};
    return order;
}

// A missing runner is only logged here. The start goes on, and PrepareStory then ends the event
// through LeaveStory, so the mission still gets a result.
void MissionEventController::Start() {
    if (!inkController) inkController = gameObject().GetComponentInChildren<InkController>(true);
    if (InkController* runner = inkController.Get())
        runner->PrepareInk();
    else
        engine::Log::Error("Event\t" + gameObject().Name() + " has no narrative runner.\n");
    TakeMission();
    CalculateNumbers();
    // The call goes by name, so the name must match an entry in GetMethods.
    Invoke(INVOKE_PrepareStory, engine::Time::deltaTime());
}

void MissionEventController::TakeMission() {
    MissionEventHandler* handler = MissionEventHandler::instance.Get();
    // A mission from the handler replaces the one set in the scene; if there is none, the scene's
    // own stays, despite the warning.
    if (handler && handler->currentMission)
        missionWithEvent = handler->currentMission;
    else
        engine::Log::Warning("Event\tNo ActionObject given for mission event.\n");
    involvedMember.clear();
    if (ActionObject* mission = missionWithEvent.Get()) {
        missionActionKey = mission->actionKey;
        involvedMember = mission->involvedMember;
        // The inventory is emptied before the stacks are added, so taking a mission again does not
        // double the amounts.
        missionInventory.Clear();
        for (const auto& [key, amount] : mission->missionInventory.Content())
            missionInventory.Add(key, amount);
    }
}

void MissionEventController::CalculateNumbers() {
    // Cleared before the mission check, so a call without a mission leaves no numbers from an
    // earlier one.
    transferredNumbers.clear();
    if (!missionWithEvent) {
        engine::Log::Warning(gameObject().Name() + ": No ActionObject given!");
        return;
    }
    RunState* run = RunState::Current();
    const MemberRef player = run ? run->Player() : nullptr;
    if (!player) engine::Log::Warning("Event\tNo player character: every chance is 0.\n");
    for (Reaction reaction : Reactions()) {
        DecisionValues values;
        values.action = reaction;
        // Without a player the entries are still made, so the script receives a value for each of
        // the six reactions.
        values.chance = player ? CalculateChance(*player, reaction) : 0.0f;
        // Each of the two rolls is drawn separately against the same chance, so one may succeed
        // and the other fail. A chance of 100 or more succeeds on both, a negative one on neither.
        for (bool& success : values.success)
            success = engine::Random::Range(0.0f, 100.0f) <= values.chance;
        transferredNumbers.push_back(values);
    }
}

float MissionEventController::SkillPercentage(int skill, int handicap) {
    // The handicap is a divisor, so 0 would give no finite chance and a negative one would turn
    // the sign around.
    if (handicap <= 0) {
        engine::Log::Warning("Event\tA success handicap of " + std::to_string(handicap) +
                             " cannot divide a chance; using " + std::to_string(kFallbackHandicap) +
                             ".\n");
        handicap = kFallbackHandicap;
    }
    // Each skill point removes a third of the remaining gap, so gains shrink as the skill grows.
    // With handicap 100, skill 0 gives 0, skill 2 gives 1 - 4/9 or about 55.6, and skill 3 about
    // 70.4; handicap 200 halves these.
    const double share = 1.0 - std::pow(2.0 / 3.0, static_cast<double>(skill));
    return static_cast<float>(share * 10000.0 / static_cast<double>(handicap));
}

int MissionEventController::ChanceAsInt(float chance) {
    // This test must come before the clamp, which would let a NaN through and turn an infinity
    // into a large but ordinary number.
    if (!std::isfinite(chance)) {
        engine::Log::Warning("Event\tA chance that is no number is handed on as 0.\n");
        return 0;
    }
    // Items with wild factors must not push the rounding past what a whole number holds.
    constexpr float kBound = 1.0e6f;
    // A chance of 55.56 becomes 56 and 2.5 becomes 2. The bound is far above 100, so chances over
    // 100 reach the script as they are.
    return engine::Mathf::RoundToInt(static_cast<double>(std::clamp(chance, -kBound, kBound)));
}

int MissionEventController::HandicapOfMission() const {
    const ActionObject* mission = missionWithEvent.Get();
    const MissionResultCalculator* calculator = MissionResultCalculator::instance.Get();
    if (!calculator) {
        engine::Log::Warning("Event\tNo MissionResultCalculator: the default handicap is used.\n");
        return kFallbackHandicap;
    }
    // A mission without action data is treated as difficulty 0 and still looked up in the
    // calculator's records; the fallback handicap is only for a missing calculator.
    const float difficulty =
        mission && mission->actionData ? mission->actionData->difficulty : 0.0f;
    return calculator->DifficultyOf(difficulty).handycapSuccess;
}

// The bonus is added to the skill percentage as points. The three reactions to a disruption use
// the saving throw modifier without an item type, the other three the success modifier of the item
// type that suits them.
float MissionEventController::ItemBonus(Reaction reaction) const {
    const ActionObject* mission = missionWithEvent.Get();
    const MissionResultCalculator* calculator = MissionResultCalculator::instance.Get();
    if (!mission || !calculator) return 0;
    using Modifier = keys::ItemModifier;
    using Type = ItemData::Type;
    switch (reaction) {
        case Reaction::FLEE:
        case Reaction::HIDE:
        case Reaction::ENFORCE:
            return calculator->Modifier(*mission, Modifier::SAVINGTHROW, true, Type::NONE);
        case Reaction::CONVINCE:
            return calculator->Modifier(*mission, Modifier::SUCCESS, false, Type::PROPAGANDA);
        case Reaction::BRIBE:
            return calculator->Modifier(*mission, Modifier::SUCCESS, false, Type::BRIBE);
        case Reaction::THREATEN:
            return calculator->Modifier(*mission, Modifier::SUCCESS, false, Type::WEAPON);
        case Reaction::NONE:
            break;
    }
    return 0;
}

float MissionEventController::CalculateChance(const MemberData& member, Reaction reaction) const {
    using Ability = MemberData::Ability;
    // Ability::none marks a reaction without a skill. A new reaction needs a case here and in
    // ItemBonus, or its chance is 0.
    Ability skill = Ability::none;
    switch (reaction) {
        case Reaction::FLEE:
        case Reaction::HIDE:
            skill = Ability::conspiracy;
            break;
        case Reaction::ENFORCE:
        case Reaction::CONVINCE:
            skill = Ability::propaganda;
            break;
        case Reaction::BRIBE:
            skill = Ability::empathy;
            break;
        case Reaction::THREATEN:
            skill = Ability::strength;
            break;
        case Reaction::NONE:
            break;
    }
    if (skill == Ability::none) {
        const std::string line = "Undefined type: " + ReactionName(reaction);
        engine::Log::Warning(line);
        engine::Log::Warning(line);
        return 0;
    }
    // The sum is not limited: 55.6 from skill and 50 from items make 105.6, which passes every
    // roll.
    return SkillPercentage(member.GetSkillValue(skill, false), HandicapOfMission()) +
           ItemBonus(reaction);
}

std::string MissionEventController::ActionName() const {
    return engine::Enum<keys::ActionKey>::Name(missionActionKey);
}

void MissionEventController::SetStoryVariables(engine::ink::Story& target) const {
    NarrativeVariables::SetString(target, "player_event", ActionName());
    // Without a Localisation instance the political view is written as its enum name, so the
    // script can still run.
    const bool localised = static_cast<bool>(Localisation::instance);
    // An empty slot is skipped but keeps its index, so the members behind it do not move up into
    // another role.
    for (size_t i = 0; i < involvedMember.size() && i < std::size(kRoles); ++i) {
        const MemberData* person = involvedMember[i].get();
        if (!person) continue;
        NarrativeVariables::SetPerson(
            target, kRoles[i], *person,
            localised ? Localisation::vars().PoliticalView(person->politicalView, person->gender)
                      : engine::Enum<MemberData::PoliticalView>::Name(person->politicalView));
    }
    for (const DecisionValues& values : transferredNumbers) {
        // The script gets the rounded chance, but the rolls below were made against the exact one
        // in CalculateNumbers.
        NarrativeVariables::SetInt(target, VOVER_Const::MissionEventChance(values.action, 1),
                                   ChanceAsInt(values.chance));
        // The array counts from 0 and the script's result names from 1, hence i + 1.
        for (int i = 0; i < FIX_rolledSuccesses; ++i)
            NarrativeVariables::SetBool(target,
                                        VOVER_Const::MissionEventResult(values.action, i + 1),
                                        values.success[static_cast<size_t>(i)]);
    }
}

void MissionEventController::PrepareStory() {
    InkController* runner = inkController.Get();
    // Stays empty when there is no Localisation instance, and BuildStory is then called without a
    // language.
    std::optional<std::string> abbreviation;
    if (Localisation::instance)
        abbreviation = Localisation::Abbreviation(Localisation::CurrentLanguage());
    if (runner)
        story =
            LocalisedScript::BuildStory(runner->ScriptName(), runner->inkJSONAsset, abbreviation);
    // This also catches a missing runner, since story is only built through one here; the lines
    // below rely on that when they use runner unchecked.
    if (!story) {
        // Without a script the mission cannot be told; the results go on rather than wait.
        engine::Log::Error("Event\t" + ActionName() + " has no script; the mission goes on.\n");
        LeaveStory();
        return;
    }
    engine::Log::Info("Event\tStarting " + ActionName() + " with " + runner->ScriptName() + "\n");
    // The variables must be set before BeginStory, because the script may read them from its first
    // line.
    SetStoryVariables(*story);
    BeginStory();
}

void MissionEventController::BeginStory() {
    InkController* runner = inkController.Get();
    // The method is public and may be called without PrepareStory, so it checks both parts itself.
    if (!runner || !story) return;
    runner->story = story;
    runner->StartStory();
}

MissionLeaderResult MissionEventController::ReadResult(engine::ink::Story& finished) const {
    const std::string action = ActionName();
    MissionLeaderResult result;
    if (!NarrativeVariables::Has(finished, "mission_outcome"))
        engine::Log::Warning("Event\tThe script of " + action +
                             " declares no mission_outcome; it is read as empty.\n");
    // Only the exact words SUCCESS and FAIL count. Any other verdict, an empty one included, is
    // logged and leaves the result at its default, which is a success.
    const std::string verdict = NarrativeVariables::GetString(finished, "mission_outcome");
    if (verdict == "SUCCESS") {
        engine::Log::Info(action + " was successful.");
    } else if (verdict == "FAIL") {
        engine::Log::Info(action + " failed.");
        result.successful = false;
    } else {
        engine::Log::Warning(action + " ended neither with 'FAIL' nor 'SUCCESS': " + verdict);
    }
    std::string undeclared;
    for (int i = 1; i <= kConsequenceSlots; ++i) {
        const std::string name = "mission_event_" + std::to_string(i);
        // Missing slots are gathered and logged in one warning after the loop, and a gap does not
        // end the reading: mission_event_3 is still read if mission_event_2 is not declared.
        if (!NarrativeVariables::Has(finished, name)) {
            undeclared += " " + name;
            continue;
        }
        const std::string value = NarrativeVariables::GetString(finished, name);
        if (value == "NONE" || value.empty()) continue;
        // A value that cannot be read costs only its own slot; the others still enter the result.
        if (!result.AddEventOutcome(value, involvedMember))
            engine::Log::Warning(action + " couldn't interprete '" + value + "'");
    }
    if (!undeclared.empty())
        engine::Log::Warning("Event\tThe script of " + action + " declares none of" + undeclared +
                             "; they are read as NONE.\n");
    return result;
}

void MissionEventController::LeaveStory() {
    // The runner's end calls every object below its owner; one end is all a mission gets.
    if (left_) return;
    // Set before anything is handed on, so that a call arriving during the hand-back returns at
    // once.
    left_ = true;
    std::string outcome;
    MissionLeaderResult result;
    // Without a story, as when PrepareStory gives up, the outcome stays empty and the default
    // result is handed on as a success.
    if (story) {
        if (!NarrativeVariables::Has(*story, "outcome"))
            engine::Log::Warning("Event\tThe script of " + ActionName() +
                                 " declares no outcome; it is read as empty.\n");
        outcome = NarrativeVariables::GetString(*story, "outcome");
        result = ReadResult(*story);
    }
    engine::Log::Info(" NARRATIVE OUTCOME " + outcome + " added");
    if (DataController* data = DataController::instance.Get())
        data->missionEventOutcomes += outcome;
    AmbientManager::TurnAthmo_On();
    if (MissionEventHandler* handler = MissionEventHandler::instance.Get()) {
        // The handler unloads this scene itself, so the steps below must not run as well.
        handler->EndEvent(result);
        return;
    }
    // Played without a results scene (a tool, a test): nobody unloads the scene for us.
    engine::Log::Warning("Event\tNo MissionEventHandler to end " + ActionName() + " with.\n");
    if (MissionController* controller = engine::FindObjectOfType<MissionController>())
        controller->SpecialMissionScene_End(result);
    const engine::Scene own = gameObject().scene();
    // The scene unloads itself only while another one is loaded, so that something remains to be
    // shown.
    if (own.IsLoaded() && engine::SceneManager::SceneCount() > 1) VOVER_Scene::UnLoad(own.Name());
}

void MissionEventController::AddEventOutcomeAsDelinquency(const std::string& reasonForArrest,
                                                          int heatMultiplicator) {
    if (!missionWithEvent) return;
    RunState* run = RunState::Current();
    const std::string date = run ? run->GetCurrentDate() : std::string();
    // Each member gets an own record, written to the shared MemberData and so seen by everyone
    // holding that member. Without a current run the date stays empty.
    for (const MemberRef& member : involvedMember) {
        if (!member) continue;
        DelinquencyData offence;
        offence.name = reasonForArrest;
        offence.date = date;
        offence.lifespan = heatMultiplicator;
        member->delinquencies.push_back(offence);
    }
}

const engine::MethodTable* MissionEventController::GetMethods() const {
    // Invoke finds PrepareStory by the name given here; renaming an entry breaks calls by name
    // without an error from the compiler.
    static const engine::MethodTable table{
        engine::Method("PrepareStory", &MissionEventController::PrepareStory),
        engine::Method("LeaveStory", &MissionEventController::LeaveStory)};
    return &table;
}
