#include "resolution/ArrestController.h"

#include <algorithm>

#include "base/MemberData.h"
#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "resolution/HideoutController.h"

namespace {

using PersecutedList = ArrestController::PersecutedList;

PersecutedList::iterator FindByID(PersecutedList& list, int charID) {
    return std::find_if(list.begin(), list.end(),
                        [charID](const std::shared_ptr<PersecutedData>& entry) {
                            if (!entry) return false;
                            auto person = entry->character.lock();
                            return (person ? person->charID : entry->charID) == charID;
                        });
}

bool HoldsPartnerMissing(const MemberData& member) {
    const auto& tokens = member.memberEventOutcomeToken;
    return std::find(tokens.begin(), tokens.end(), keys::MemberEventKey::PARTNER_MISSING) !=
           tokens.end();
}

}  // namespace

void ArrestController::Awake() {
    engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerComponent,
                           "Two ArrestControllers!");
}

void ArrestController::OnDestroy() { engine::ReleaseSingleton(instance, this); }

void ArrestController::FreeCharacter(MemberData& character, bool officiallyReleased) {
    character.SetHowLongMemberIsArrested(0);
    character.status = MemberData::Status::active;
    RunState* controller = RunState::Current();
    int threshold = controller ? controller->HeatThresholdIndividual : 0;
    if (officiallyReleased) {
        character.SetIndividualHeat(threshold / 3);
        engine::Log::Info("Arrest\t" + character.fullName() + " was released from the prison.\n");
    } else {
        character.SetIndividualHeat(threshold);
        if (controller)
            controller->ChangeLoyalty(character, 10);
        else
            character.loyalty += 10;
        engine::Log::Info("Arrest\t" + character.fullName() + " FLEED out of confinement!\n");
    }
    auto entry = FindByID(imprisonedPersecuted, character.charID);
    if (entry == imprisonedPersecuted.end()) return;
    if (!officiallyReleased) {
        (*entry)->SetCurrentAsFreedDate();
        recentlyFreed.push_back(*entry);
    }
    imprisonedPersecuted.erase(entry);
}

std::shared_ptr<MemberData> ArrestController::GetMemberWithArrestedSpouse() {
    RunState* controller = RunState::Current();
    if (!controller) return nullptr;
    // The player character's own partner is not what these missions look for, so the search
    // starts at the second place of the group.
    for (size_t i = 1; i < controller->allMemberData.size(); ++i) {
        const auto& member = controller->allMemberData[i];
        if (member && HoldsPartnerMissing(*member)) return member;
    }
    for (const auto& former : controller->removedMember) {
        if (former && HoldsPartnerMissing(*former)) {
            engine::Log::Warning("Filled GetMemberWithArrestedSpouse with former member" +
                                 former->fullName());
            return former;
        }
    }
    return nullptr;
}

std::shared_ptr<PersecutedData> ArrestController::FindPersecution(const MemberData& member) const {
    if (!member.isPersecuted) {
        engine::Log::Warning("Falsely assumed " + member.fullName() + " is persecuted.");
        return nullptr;
    }
    for (const PersecutedList* list :
         {&protectedPersecuted, &rescuedPersecuted, &imprisonedPersecuted}) {
        auto found = FindByID(const_cast<PersecutedList&>(*list), member.charID);
        if (found != list->end()) return *found;
    }
    return nullptr;
}

void ArrestController::BringIntoSafety(PersecutedData::SafeHaven refugium,
                                       const MemberData& character) {
    auto found = FindByID(protectedPersecuted, character.charID);
    if (found == protectedPersecuted.end()) return;
    std::shared_ptr<PersecutedData> entry = *found;
    entry->SetCurrentAsSavedDate();
    entry->safeHafen = refugium;
    protectedPersecuted.erase(found);
    rescuedPersecuted.push_back(entry);
    if (entry->hideOutDistrictID >= 0) {
        if (HideoutController* hideouts = HideoutController::instance.Get()) {
            auto district = static_cast<DistrictData::DistrictKey>(entry->hideOutDistrictID);
            if (HideoutController::HideOut* hideout = hideouts->GetHideOut(district))
                hideout->Remove(entry);
        }
    }
    if (RunState* controller = RunState::Current()) ++controller->gameSystemData.peopleSaved;
}

ArrestController::SavedLists ArrestController::SerialiseLists() {
    SavedLists lists{imprisonedPersecuted, recentlyFreed, protectedPersecuted, rescuedPersecuted,
                     missingPersecuted};
    for (PersecutedList& list : lists)
        for (auto& entry : list)
            if (entry) entry->Serialise();
    return lists;
}

void ArrestController::DeSerialiseLists(SavedLists lists) {
    for (PersecutedList& list : lists) {
        // A save edited by hand may hold an empty entry; it carries no one and is dropped.
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        for (auto& entry : list) entry->Deserialise();
    }
    imprisonedPersecuted = std::move(lists[0]);
    recentlyFreed = std::move(lists[1]);
    protectedPersecuted = std::move(lists[2]);
    rescuedPersecuted = std::move(lists[3]);
    missingPersecuted = std::move(lists[4]);
}
