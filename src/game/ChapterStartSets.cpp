#include "game/ChapterStartSets.h"

#include <algorithm>
#include <string>

#include "base/VOVER_Scene.h"
#include "engine/core/Log.h"
#include "game/DataController.h"
#include "members/CharacterGeneratorSVG.h"

void ChapterStartSets::ApplySetsAndStartChapter(GameSystemData::Chapter chapter) {
    DataController* controller = DataController::instance.Get();
    if (!controller) {
        engine::Log::Warning("Data\tNo central controller to start a chapter with.\n");
        return;
    }
    controller->PrepareChapter(chapter);
    VOVER_Scene::Load(VOVER_Scene::ChapterScreen(chapter));
}

const ChapterStartSets::StarterSet* ChapterStartSets::Pick(GameSystemData::Chapter chapter,
                                                           bool maximum) const {
    switch (chapter) {
        case GameSystemData::Chapter::Chapter1:
            return maximum ? &maxChapter1 : &chapter1;
        case GameSystemData::Chapter::Chapter2:
            return maximum ? &maxChapter2 : &chapter2;
        case GameSystemData::Chapter::Chapter3:
            return maximum ? &maxChapter3 : &chapter3;
        case GameSystemData::Chapter::Chapter4:
            return maximum ? &maxChapter4 : &chapter4;
    }
    engine::Log::Error("Unknown Chapter " + engine::Enum<GameSystemData::Chapter>::Name(chapter));
    return nullptr;
}

void ChapterStartSets::ApplyMaxSet(GameSystemData::Chapter chapter) {
    if (const StarterSet* set = Pick(chapter, true)) ApplyMaxSet(*set);
}

void ChapterStartSets::ApplyMinSet(GameSystemData::Chapter chapter) {
    if (const StarterSet* set = Pick(chapter, false)) ApplyMinSet(*set);
}

bool ChapterStartSets::ApplyMaxSet(const StarterSet& usedSet) {
    DataController* controller = DataController::instance.Get();
    if (!controller) return false;
    auto& group = controller->allMemberData;
    for (size_t i = 0; i < usedSet.memberHeat.size() && i < group.size(); ++i)
        if (group[i] && group[i]->GetIndividualHeat() > usedSet.memberHeat[i])
            group[i]->SetIndividualHeat(usedSet.memberHeat[i]);
    controller->groupInventory.Clear();
    controller->excessInventory.Clear();
    using Reason = DataController::supporterChangeReason;
    int supporters = controller->gameSystemData.Supporter();
    if (usedSet.supporters > 0 && supporters > usedSet.supporters)
        controller->ChangeSupportValue(usedSet.supporters - supporters, false, false, Reason::NONE);
    int morale = controller->gameSystemData.morale;
    if (usedSet.moral > 0 && morale > usedSet.moral)
        controller->ChangeMoraleValue(usedSet.moral - morale, false,
                                      DataController::moraleChangeReason::NONE);
    return true;
}

bool ChapterStartSets::ApplyMinSet(const StarterSet& usedSet) {
    DataController* controller = DataController::instance.Get();
    if (!controller) return false;
    if (controller->GroupSize() < usedSet.memberCount) FillUpGroup(usedSet.memberCount);
    auto& group = controller->allMemberData;
    for (size_t i = 0; i < usedSet.memberLevel.size() && i < group.size(); ++i) {
        if (!group[i] || group[i]->level >= usedSet.memberLevel[i]) continue;
        group[i]->level = usedSet.memberLevel[i];
        CharacterGeneratorSVG::GenerateStats(*group[i]);
    }
    for (size_t i = 0; i < usedSet.memberHeat.size() && i < group.size(); ++i)
        if (group[i] && group[i]->GetIndividualHeat() < usedSet.memberHeat[i])
            group[i]->SetIndividualHeat(usedSet.memberHeat[i]);
    using Reason = DataController::supporterChangeReason;
    if (!usedSet.items.empty()) {
        controller->groupInventory.Sort();
        for (const BaseInventorySlot& slot : usedSet.items) {
            if (slot.item == ItemData::ItemKey::NONE) continue;
            int owned = DataController::GroupOwned(slot.item);
            if (owned < slot.amount)
                controller->ChangeSpecificItemData(slot.item, slot.amount - owned, false, false,
                                                   Reason::NONE);
        }
    }
    int supporters = controller->gameSystemData.Supporter();
    if (supporters < usedSet.supporters)
        controller->ChangeSupportValue(usedSet.supporters - supporters, false, false, Reason::NONE);
    int morale = controller->gameSystemData.morale;
    if (morale < usedSet.moral)
        controller->ChangeMoraleValue(usedSet.moral - morale, false,
                                      DataController::moraleChangeReason::NONE);
    for (keys::ActionKey token : usedSet.givenActionTokens)
        controller->actionTokens.push_back(token);
    return true;
}

void ChapterStartSets::FillUpGroup(int wishedSize) {
    DataController* controller = DataController::instance.Get();
    if (!controller) return;
    const int target = std::min(wishedSize, controller->maxMember);
    while (!controller->memberCandidates.empty() && controller->GroupSize() < target)
        if (!controller->HireNewMember(0)) return;
    while (controller->GroupSize() < target) {
        controller->AddCandidate(1);
        if (!controller->HireNewMember(0)) return;
    }
}
