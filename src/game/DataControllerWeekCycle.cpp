#include <algorithm>
#include <string>

#include "base/VOVER_Scene.h"
#include "citymap/DistrictController.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/DataController.h"
#include "narrative/GroupStory.h"

std::string DataController::ComingHistoricScene() const {
    if (week < 0 || week >= static_cast<int>(allWeekData.size())) return {};
    return allWeekData[static_cast<size_t>(week)].historicInkEvent;
}

// Every interrupting scene comes back here when it ends. The historic and the low-morale
// scenes are one-shot interruptions, so the router marks them as had when it sends the player
// there: a scene that forgets to (or cannot be loaded) no longer sends the week round in a
// circle.
void DataController::NewWeekPreparation() {
    const std::string historicScene = ComingHistoricScene();
    engine::Log::Info("current week " + std::to_string(week) + " " + historicScene);

    if (historicalEventHappening && !debugMode.disableHistoricalEvents) {
        historicalEventHappening = false;
        if (VOVER_Scene::Load(historicScene)) return;
        engine::Log::Error("Event\tWeek " + std::to_string(week + 1) +
                           " has no playable historic scene (\"" + historicScene +
                           "\"); the week goes on without it.\n");
    }
    if (week >= finalTurn) {
        EndChapter();
        return;
    }
    if (AreThereHeatEvents()) {
        VOVER_Scene::Load(VOVER_Scene::Screen_HeatEvent);
        return;
    }
    if (playerArrested) {
        VOVER_Scene::Load(VOVER_Scene::PlayerInPrison_CurrentChapter());
        return;
    }
    MemberRef player = Player();
    if (player && player->timesCharacterGotArrested >= 3) {
        ending = New_EpilogueController::Ending::GameOver_PlayerArrest;
        VOVER_Scene::Load(VOVER_Scene::Epilogue);
        return;
    }
    if (gameSystemData.morale < MoraleThreshold && !hasHadLowMoraleEventsThisTurn) {
        hasHadLowMoraleEventsThisTurn = true;
        VOVER_Scene::Load(VOVER_Scene::Screen_LowMoraleEvent);
        return;
    }
    DoNewWeekCalculations();
    StartNewWeek();
}

bool DataController::AreThereHeatEvents() {
    for (const auto& member : allMemberData) {
        if (member && member->GetIndividualHeat() > HeatThresholdIndividual) {
            engine::Log::Info("HEAT: INDIVIDUAL EVENT (" + member->fullName() + ")");
            return true;
        }
    }
    if (groupHeat > HeatThresholdGroup) {
        engine::Log::Info("HEAT: GROUP EVENT");
        return true;
    }
    engine::Log::Info("HEAT: no event");
    return false;
}

void DataController::DoNewWeekCalculations() {
    week += 1;
    RegularReduceIndvidualHeat();
    RegularReduceGroupHeat();
    hasGeneratedGroupHeat = false;
    ResetDangerState();
    hasHadLowMoraleEventsThisTurn = false;
    if (GroupStory* story = groupStoryData.Get()) story->CompileGroupStory();
    if (DistrictController* districts = districtController.Get()) {
        districts->ReduceAllDistrictThreats(1, true);
        districts->ResetThreatIncreasedThisWeek();
    }
}

void DataController::RegularReduceIndvidualHeat() {
    for (const auto& member : allMemberData) {
        if (!member || member->GetIsDoingSomethingDangerous() || !member->IsMemberActive())
            continue;
        if (member->energy < 100)
            ChangeEnergy(*member,
                         std::min(gameSystemData.weeklyEnergyReturn, 100 - member->energy));
        int reduced = member->GetIndividualHeat() - 1;
        member->SetIndividualHeat(std::max(reduced, 0));
        engine::Log::Info("new reduced heat of member " + member->fullName() + " " +
                          std::to_string(reduced));
    }
}

void DataController::RegularReduceGroupHeat() {
    if (hasGeneratedGroupHeat) {
        engine::Log::Info("group heat was generated this week. It stays at" +
                          std::to_string(groupHeat));
        return;
    }
    float reduced =
        (1.0f - static_cast<float>(HeatDecreaseGroup) / 100.0f) * static_cast<float>(groupHeat);
    groupHeat = std::clamp(engine::Mathf::RoundToInt(reduced), 0, 1000);
    engine::Log::Info("new reduced group heat: " + std::to_string(groupHeat));
}

void DataController::ResetDangerState() {
    for (const auto& member : allMemberData)
        if (member) member->SetIsDoingSomethingDangerous(false);
}

void DataController::SetGroupHeat(int heat) { groupHeat = std::clamp(heat, 0, 1000); }

void DataController::StartNewWeek() {
    RemoveTimedOutPotentialMember();
    RemoveAllMemberOnRemovalList();
    bool anyMember = std::any_of(allMemberData.begin(), allMemberData.end(),
                                 [](const auto& m) { return m != nullptr; });
    if (anyMember) {
        if (week < 2)
            VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter());
        else
            VOVER_Scene::Load(VOVER_Scene::Week_End_Results);
        return;
    }
    if (GroupStory* story = groupStoryData.Get())
        story->groupStoryText = GetCurrentDate() +
                                "\nAll members are dead or in jail. The group is dissolved.;" +
                                story->groupStoryText;
    // A group with nobody left has lost, whatever the chapter's goal says.
    chapterWon = false;
    ending = New_EpilogueController::Ending::GameOver_Failure;
    OpenChapterEndScreen();
}

void DataController::RemoveTimedOutPotentialMember() {
    std::vector<MemberRef> timedOut;
    for (const auto& candidate : memberCandidates) {
        if (!candidate) continue;
        if (candidate->weeksBusy != 0) {
            candidate->weeksBusy -= 1;
        } else {
            engine::Log::Info("Remove potential member " + candidate->fullName());
            timedOut.push_back(candidate);
        }
    }
    for (const auto& candidate : timedOut) RemoveCandidate(candidate);
}

// Removing a member can end its action, and whatever reacts to that may queue further
// removals; the queue is taken over before the walk and drained until nothing new arrives,
// and a person who is no longer in the group is not removed a second time.
void DataController::RemoveAllMemberOnRemovalList() {
    while (!membersToRemoveThisTurn.empty()) {
        std::vector<MemberRef> queue;
        queue.swap(membersToRemoveThisTurn);
        for (const auto& member : queue) {
            if (!member) continue;
            if (std::find(allMemberData.begin(), allMemberData.end(), member) ==
                allMemberData.end())
                continue;
            RemoveMemberFromGroup(member);
        }
    }
}
