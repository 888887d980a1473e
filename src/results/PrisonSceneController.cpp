/*
 * Runs one stay in custody. Start decides when to begin, PlayPrisonSequence builds the story,
 * fills its variables and gives it to the runner, and EndPrisonSequence reads the script's
 * decisions back and writes them into the run's data. Controller and runner share one story
 * object, which is how those decisions return. Two flags let the beginning and the end each take
 * effect once, and a story that can't be built leads straight to the end.
 */
#include "results/PrisonSceneController.h"

#include <optional>

#include "base/actions/ActionObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/ink/Story.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "narrative/InkController.h"
#include "narrative/LocalisedScript.h"
#include "narrative/NarrativeVariables.h"

namespace {

// What the script's end does when it names nothing: the player walks out.
constexpr std::string_view kReleased = "GOT_FREE";

// Needs at least two counted arrests; a single one is not enough. The same test decides both the
// immediate start and the arrest count told to the script.
bool ChapterFourWithPastArrests(const DataController& data, const MemberData& player) {
    return data.Chapter() == GameSystemData::Chapter::Chapter4 &&
           player.timesCharacterGotArrested > 1;
}

}  // namespace

void PrisonSceneController::Start() {
    // A controller assigned beforehand takes precedence over the global one.
    if (!dataController) dataController = DataController::instance;
    const DataController* data = dataController.Get();
    const MemberRef player = data ? data->Player() : nullptr;
    // Only this case starts at once. Everything else, a missing run or player included, waits a
    // quarter of a second and is then called by name.
    if (data && player && ChapterFourWithPastArrests(*data, *player))
        PlayPrisonSequence();
    else
        Invoke(INVOKE_PlayPrisonSequence, kStartDelay);
}

InkController* PrisonSceneController::Runner() const {
    engine::GameObject* sequence = inkSequence.Get();
    return sequence ? sequence->GetComponentInChildren<InkController>(true) : nullptr;
}

PrisonSceneController::MemberRef PrisonSceneController::Fellow() const {
    const DataController* data = dataController.Get();
    if (!data) return nullptr;
    const int size = data->GroupSize();
    // The draw starts at 1 to leave out slot 0, the player's. With a group of one there is nobody
    // to draw, so the supporters are tried in order.
    if (size > 1) return data->allMemberData[static_cast<size_t>(engine::Random::Range(1, size))];
    for (const MemberRef& supporter : data->namedSupporters)
        if (supporter) return supporter;
    return nullptr;
}

void PrisonSceneController::PlayPrisonSequence() {
    // Guards against a second call, since the method is public and can also be reached by name.
    if (started_) return;
    started_ = true;
    engine::Log::Info("Turn on prison scene");
    if (engine::GameObject* sequence = inkSequence.Get()) sequence->SetActive(true);
    InkController* runner = Runner();
    if (runner) runner->PrepareInk();
    // Stays empty without a localisation instance, and the story is then built with no language
    // named.
    std::optional<std::string> abbreviation;
    if (Localisation::instance)
        abbreviation = Localisation::Abbreviation(Localisation::CurrentLanguage());
    if (runner)
        story =
            LocalisedScript::BuildStory(runner->ScriptName(), runner->inkJSONAsset, abbreviation);
    if (!story) {
        // Without a script nobody can tell the custody; the player is let go rather than held
        // in a scene that never ends.
        engine::Log::Error("Prison\tNo prison script to play; the player is released.\n");
        // With no story to read, `consequence` and `weeksSpentInPrison` keep their values. From
        // their defaults, empty and 0, this becomes GOT_FREE with no week passed.
        EndPrisonSequence();
        return;
    }
    // Kept in a field because the choice can be random: asking again could name someone else.
    fellow_ = Fellow();
    // The variables go in before the story starts, so its first lines can already use them.
    SetStoryVariables(*story);
    runner->story = story;
    runner->StartStory();
}

// A source that is absent leaves its variables untouched: without a fellow no memberTwos value is
// written, and without a run nothing about the group is.
void PrisonSceneController::SetStoryVariables(engine::ink::Story& target) const {
    const DataController* data = dataController.Get();
    const MemberRef player = data ? data->Player() : nullptr;
    if (player)
        NarrativeVariables::SetPerson(
            target, "memberOnes", *player,
            engine::Enum<MemberData::PoliticalView>::Name(player->politicalView));
    if (const MemberData* fellow = fellow_.get()) {
        NarrativeVariables::SetString(target, "memberTwos_sur_name", fellow->surName);
        NarrativeVariables::SetString(target, "memberTwos_last_name", fellow->lastName);
        NarrativeVariables::SetString(target, "memberTwos_full_name", fellow->fullName());
        NarrativeVariables::SetString(target, "memberTwos_gender",
                                      engine::Enum<MemberData::Gender>::Name(fellow->gender));
    }
    if (!data) return;
    NarrativeVariables::SetBool(target, "has_hideout", data->gameSystemData.hideOut);
    NarrativeVariables::SetBool(target, "has_workshop", data->gameSystemData.workShop);
    int arrests = player ? player->timesCharacterGotArrested : 0;
    // Only the script sees this 4; the player's own count stays as it is. In chapter four 2
    // arrests are told as 4, while 1 is told as 1.
    if (player && ChapterFourWithPastArrests(*data, *player)) arrests = 4;
    NarrativeVariables::SetInt(target, "timesPlayerWasArrested", arrests);
    // What the police could do to a prisoner changed week by week early on; the script words
    // the custody as it stood at the arrest.
    NarrativeVariables::SetInt(target, "week", data->week);
}

void PrisonSceneController::EndPrisonSequence() {
    // The runner calls every object below the scene's root; one custody ends once.
    if (ended_) return;
    ended_ = true;
    // Looks up the global controller again, as none may have been stored by the time the end is
    // called.
    DataController* data = dataController ? dataController.Get() : DataController::instance.Get();
    if (!data) {
        engine::Log::Error("Prison\tNo run to set the player free in.\n");
        return;
    }
    if (story) {
        // The script answers in text, and only the exact word "true" closes a place. Any other
        // answer leaves it as it was; nothing here can open one.
        if (NarrativeVariables::GetString(*story, "close_hideout") == "true")
            data->gameSystemData.hideOut = false;
        if (NarrativeVariables::GetString(*story, "close_workshop") == "true")
            data->gameSystemData.workShop = false;
        consequence = NarrativeVariables::GetString(*story, "consequence");
        weeksSpentInPrison = NarrativeVariables::GetInt(*story, "weeksSpentInPrison");
    }
    if (consequence.empty()) {
        engine::Log::Warning(
            "Prison\tThe prison script ended without a consequence; the player "
            "is released.\n");
        consequence = kReleased;
    }
    if (weeksSpentInPrison < 0) {
        engine::Log::Warning("Prison\tA script cannot turn the weeks back (" +
                             std::to_string(weeksSpentInPrison) + "); no week passes.\n");
        weeksSpentInPrison = 0;
    }
    // Added before the preparation at the end, so that it works from the later week: week 10 with
    // 3 weeks inside is already 13 by then.
    data->week += weeksSpentInPrison;
    const MemberRef player = data->Player();
    // The arrest that sent the player here is counted once, when the custody it began ends; a
    // run that is not holding its player (loaded after he was freed) has nothing to count.
    if (player && data->playerArrested) {
        player->SetHowLongMemberIsArrested(0);
        engine::Log::Info("Prison\tConsequence: " + consequence + "\n");
        // Must come before the consequence, which may overwrite the count: a fifth arrest ending
        // in KILLED goes from 4 to 5 and then to 3.
        ++player->timesCharacterGotArrested;
        ApplyConsequence(*player);
        player->status = MemberData::Status::active;
        if (ActionObject* action = player->GetCurrentActionObject()) action->ForceEndAction();
    } else {
        engine::Log::Warning(
            "Prison\tThe player is not held; the custody's end changes nothing "
            "about " +
            std::string(player ? "the player" : "an empty group") + ".\n");
    }
    // Cleared whether or not the player was held. The preparation comes last so that it finds the
    // release, the new week and any closed places already in the data.
    data->playerArrested = false;
    data->NewWeekPreparation();
}

// Changes only what the consequence itself demands; the caller sets the player active afterwards
// in every case. An unknown name is logged and otherwise works like GOT_FREE.
void PrisonSceneController::ApplyConsequence(MemberData& player) {
    if (consequence == "GOT_FREE") return;
    if (consequence == "INJURED") {
        // A player who is already injured keeps that injury as it is; the two weeks are not added
        // on top.
        if (!player.IsMemberInjured()) {
            engine::Log::Info("Prison\tPlayer has been injured in Prison\n");
            player.Injure(kInjuredWeeks);
        }
        return;
    }
    if (consequence == "CONCENTRATION_CAMP" || consequence == "KILLED") {
        engine::Log::Info("Prison\t GameOver via " + consequence + "\n");
        // Replaces the count whatever it was. Nothing here ends the game directly.
        player.timesCharacterGotArrested = 3;
        return;
    }
    engine::Log::Warning("Prison\t No consequence for " + consequence + " yet.\n");
}

const engine::MethodTable* PrisonSceneController::GetMethods() const {
    // Built on the first call and shared by all instances. The first name must match
    // INVOKE_PlayPrisonSequence, or the delayed start would not find its method.
    static const engine::MethodTable table{
        engine::Method("PlayPrisonSequence", &PrisonSceneController::PlayPrisonSequence),
        engine::Method("EndPrisonSequence", &PrisonSceneController::EndPrisonSequence)};
    return &table;
}
