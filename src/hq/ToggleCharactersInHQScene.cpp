/*
 * Binds the members of the current game to the figure objects of the room and switches those
 * objects on or off. Enabling the component redraws, and LateUpdate redraws again once the group's
 * ids differ from those drawn last. In a redraw FindSlots first matches memberIDs with the group,
 * then newcomers take free slots, and at the end the figures of free slots are hidden. memberIDs
 * is the lasting record of who sits where; slotOfId_ is its reverse index, rebuilt at each redraw.
 */
#include "hq/ToggleCharactersInHQScene.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/DataController.h"
#include "hq/CharacterSlotDataSVG.h"

void ToggleCharactersInHQScene::OnEnable() { UpdateCharacterSlots(); }

void ToggleCharactersInHQScene::HideMember(const MemberData&) {}

// The comparison sees ids and their order only. A change in a member's activity or in the removal
// list redraws nothing until UpdateCharacterSlots is called.
void ToggleCharactersInHQScene::LateUpdate() {
    DataController* run = DataController::instance.Get();
    if (!run) return;
    std::vector<int> group;
    for (const auto& person : run->allMemberData)
        if (person) group.push_back(person->charID);
    if (group != drawnGroup_) UpdateCharacterSlots();
}

// Brings memberIDs in line with the group without moving anyone who stays. Without a run only the
// index is emptied and the slots keep their ids.
void ToggleCharactersInHQScene::FindSlots() {
    DataController* run = DataController::instance.Get();
    slotOfId_.clear();
    if (!run) return;
    const auto& group = run->allMemberData;
    // Seeds an empty list in group order: with maxMember 4 and ids 7 and 9 it becomes 7, 9, 0, 0.
    if (memberIDs.empty()) {
        memberIDs.assign(std::max(run->maxMember, 0), 0);
        for (std::size_t i = 0; i < group.size() && i < memberIDs.size(); ++i)
            if (group[i]) memberIDs[i] = group[i]->charID;
    }
    // Frees the slots of those who left: when 7 goes, 7, 9, 0, 0 becomes 0, 9, 0, 0 and 9 keeps
    // its place.
    for (std::size_t slot = 0; slot < memberIDs.size(); ++slot) {
        const bool held = std::any_of(group.begin(), group.end(), [&](const auto& person) {
            return person && person->charID == memberIDs[slot];
        });
        if (held && memberIDs[slot] != 0)
            slotOfId_[memberIDs[slot]] = static_cast<int>(slot);
        else
            memberIDs[slot] = 0;
    }
}

bool ToggleCharactersInHQScene::Shown(const MemberData& member) const {
    switch (location) {
        case Location::AlwaysVisible:
            return true;
        case Location::HQ: {
            DataController* run = DataController::instance.Get();
            // Compares addresses, not ids, so the removal list has to hold the same objects as the
            // group.
            const bool leaving =
                run && std::any_of(run->membersToRemoveThisTurn.begin(),
                                   run->membersToRemoveThisTurn.end(),
                                   [&](const auto& person) { return person.get() == &member; });
            return member.IsMemberActive() && !leaving;
        }
        case Location::NONE:
            break;
    }
    engine::Log::Info("No place set for the figures of " + gameObject().Name());
    return true;
}

void ToggleCharactersInHQScene::UpdateCharacterSlots() {
    FindSlots();
    DataController* run = DataController::instance.Get();
    if (!run) return;
    // Recorded before slots are given out, so a member who finds no slot still counts as drawn and
    // LateUpdate does not repeat the redraw and its warning every frame.
    drawnGroup_.clear();
    for (const auto& person : run->allMemberData)
        if (person) drawnGroup_.push_back(person->charID);
    for (const auto& person : run->allMemberData) {
        if (!person) continue;
        int slot = -1;
        if (auto found = slotOfId_.find(person->charID); found != slotOfId_.end()) {
            slot = found->second;
        } else {
            // A newcomer takes the lowest free slot: 12 joining 0, 9, 0, 0 gives 12, 9, 0, 0.
            auto free = std::find(memberIDs.begin(), memberIDs.end(), 0);
            // Two members in one figure would draw over each other: the one without a slot of
            // its own stays out of the room.
            if (free == memberIDs.end()) {
                engine::Log::Warning("HQ-Visual\tNo free figure slot for " + person->fullName() +
                                     "\n");
                continue;
            }
            *free = person->charID;
            slot = static_cast<int>(free - memberIDs.begin());
            slotOfId_[person->charID] = slot;
        }
        engine::Log::Info("HQ-Visual\t" + person->fullName() + "(" +
                          std::to_string(person->charID) + ") is using slot " +
                          std::to_string(slot) + "\n");
        // There can be more ids than figures; such a member keeps the slot but has nothing to
        // draw.
        if (slot >= static_cast<int>(memberSlots.size())) continue;
        const bool shown = Shown(*person);
        engine::Log::Info(person->fullName() + " shown:" + (shown ? "True" : "False"));
        engine::GameObject* figure = memberSlots[slot].Get();
        if (!figure) {
            engine::Log::Error("member slot " + std::to_string(slot) + " is null");
            continue;
        }
        figure->SetActive(shown);
        if (!shown) continue;
        if (auto* drawing = figure->GetComponentInChildren<CharacterSlotDataSVG>(true))
            drawing->Fill(*person);
    }
    // Runs last, when newcomers have already taken their slots, so a reused figure is not switched
    // off here.
    for (std::size_t slot = 0; slot < memberSlots.size(); ++slot)
        if (slot >= memberIDs.size() || memberIDs[slot] == 0)
            if (engine::GameObject* figure = memberSlots[slot].Get()) figure->SetActive(false);
}
