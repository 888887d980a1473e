#include "resolution/ArrestController.h"

#include <algorithm>

#include "base/MemberData.h"
#include "base/RunState.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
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

bool IsDead(const MemberData& member) {
    return member.status == MemberData::Status::dead ||
           member.status == MemberData::Status::died_in_prison;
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

int ArrestController::ArrestMember(MemberData& member, int weeks) {
    if (IsDead(member)) {
        engine::Log::Warning("Arrest\t" + member.fullName() + " is dead and cannot be arrested.\n");
        return 0;
    }
    MemberArrested.Raise(member);
    RunState* controller = RunState::Current();
    member.status = MemberData::Status::arrested;
    member.SetHowLongMemberIsArrested(weeks);
    // The player's count grows when his prison scene ends.
    if (!member.isPlayerCharacter) ++member.timesCharacterGotArrested;
    member.SetIndividualHeat(controller ? controller->HeatThresholdIndividual / 2 : 0);
    if (member.GetCurrentActionObject()) member.RemoveMemberFromAction();
    const int loss = MemberArrestMoralDecrease(member);
    if (controller)
        controller->ChangeMoraleValue(-loss, true, RunState::moraleChangeReason::arrests);
    return loss;
}

int ArrestController::MemberArrestMoralDecrease(const MemberData& arrested) {
    RunState* controller = RunState::Current();
    if (!controller) return kMinArrestMoraleLoss;
    int sum = 0;
    for (const auto& other : controller->allMemberData)
        if (other && other.get() != &arrested) sum += arrested.empathy * other->empathy;
    const int groupSize = controller->GroupSize();
    if (groupSize > 2)
        sum = engine::Mathf::RoundToInt(static_cast<double>(sum) /
                                        static_cast<double>(groupSize - 1));
    for (const auto& former : controller->removedMember)
        if (former && former->status == MemberData::Status::dead)
            sum += kMoraleLossPerDeadFormerMember;
    return std::clamp(sum, kMinArrestMoraleLoss, kMaxArrestMoraleLoss);
}

void ArrestController::ArrestSupporter(MemberData& victim, int weeks) const {
    if (IsArrestedSupporter(victim)) {
        victim.SetHowLongMemberIsArrested(weeks);
        return;
    }
    RunState* controller = RunState::Current();
    victim.status = MemberData::Status::arrested;
    victim.SetHowLongMemberIsArrested(weeks);
    ++victim.timesCharacterGotArrested;
    victim.SetIndividualHeat(controller ? controller->HeatThresholdIndividual / 2 : 0);
}

bool ArrestController::IsArrestedSupporter(const MemberData& person) const {
    auto& list = const_cast<PersecutedList&>(imprisonedPersecuted);
    return FindByID(list, person.charID) != list.end();
}

std::vector<ArrestController::MemberRef> ArrestController::ArrestedMemberList() {
    std::vector<MemberRef> arrested;
    if (RunState* controller = RunState::Current())
        for (const auto& member : controller->allMemberData)
            if (member && member->status == MemberData::Status::arrested)
                arrested.push_back(member);
    return arrested;
}

int ArrestController::DecreaseTime(MemberData& inmate) {
    const int weeks = std::max(inmate.GetHowLongMemberIsArrested() - 1, 0);
    inmate.SetHowLongMemberIsArrested(weeks);
    return weeks;
}

ArrestController::MemberRef ArrestController::IsUsable_FreeArrestedMember(keys::ActionKey action) {
    size_t index = 0;
    switch (action) {
        case keys::ActionKey::FREE_MEMBER_0:
            index = 0;
            break;
        case keys::ActionKey::FREE_MEMBER_1:
            index = 1;
            break;
        case keys::ActionKey::FREE_MEMBER_2:
            index = 2;
            break;
        default:
            return nullptr;
    }
    std::vector<MemberRef> arrested = ArrestedMemberList();
    return index < arrested.size() ? arrested[index] : nullptr;
}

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
    constexpr int kLastDistrict = static_cast<int>(DistrictKey::MITTE);
    for (PersecutedList& list : lists) {
        PersecutedList kept;
        for (PersecutedRef& entry : list) {
            // A save edited by hand may hold an empty entry; it carries no one.
            if (!entry) continue;
            entry->Deserialise();
            std::shared_ptr<MemberData> person = entry->character.lock();
            if (!person) {
                engine::Log::Warning(
                    "Arrest\tNo person #" + std::to_string(entry->charID) +
                    " for a persecuted entry of the save; the entry is dropped.\n");
                continue;
            }
            if (entry->hideOutDistrictID < -1 || entry->hideOutDistrictID > kLastDistrict) {
                engine::Log::Warning(
                    "Arrest\t" + person->fullName() + " was saved in the unknown hideout " +
                    std::to_string(entry->hideOutDistrictID) + "; no longer hidden.\n");
                entry->hideOutDistrictID = -1;
            }
            kept.push_back(entry);
        }
        list = std::move(kept);
    }
    imprisonedPersecuted = std::move(lists[0]);
    recentlyFreed = std::move(lists[1]);
    protectedPersecuted = std::move(lists[2]);
    rescuedPersecuted = std::move(lists[3]);
    missingPersecuted = std::move(lists[4]);
}
