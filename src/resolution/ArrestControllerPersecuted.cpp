#include <algorithm>

#include "base/MemberData.h"
#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "resolution/ArrestController.h"

namespace {

using Origin = PersecutedData::Origin;
using MemberRef = ArrestController::MemberRef;

std::string OriginName(Origin origin) { return engine::Enum<Origin>::Name(origin); }

bool HasSpouse(const MemberData& person) {
    return person.spouseID >= 0 || person.spouse.lock() || person.generatedSpouse;
}

// Who among the named supporters may stand for a persecuted person of this origin; origins
// without a fitting trait have no candidates and always get a new person.
bool Fits(const MemberData& person, Origin reason) {
    switch (reason) {
        case Origin::ConcentrationCamp:
        case Origin::JewishCitizen:
            return person.jewish;
        case Origin::Deserter:
        case Origin::WarPrisoner:
            return person.gender == MemberData::Gender::male && person.age() <= 54;
        case Origin::Homosexual:
            return person.sexualOrientation == MemberData::SexualOrientation::homosexual;
        default:
            return false;
    }
}

bool HasRule(Origin reason) {
    const int value = static_cast<int>(reason);
    return value >= static_cast<int>(Origin::BrandedAsocial) &&
           value <= static_cast<int>(Origin::Homosexual);
}

MemberRef MakePerson(RunState& run, Origin reason) {
    MemberData::Gender gender = MemberData::Gender::none;
    int age = -1;
    int jewish = -1;
    MemberData::SexualOrientation orientation = MemberData::SexualOrientation::none;
    switch (reason) {
        case Origin::Deserter:
        case Origin::WarPrisoner:
            gender = MemberData::Gender::male;
            age = engine::Random::Range(20, 40);
            break;
        case Origin::JewishCitizen:
            jewish = 1;
            break;
        case Origin::Homosexual:
            orientation = MemberData::SexualOrientation::homosexual;
            break;
        default:
            break;
    }
    MemberRef person;
    for (int attempt = 0; attempt < ArrestController::kGenerationTries; ++attempt) {
        person = run.GeneratePerson(gender, age, jewish, orientation);
        if (!person || !HasSpouse(*person)) return person;
    }
    engine::Log::Warning("Arrest\tNo unmarried person after " +
                         std::to_string(ArrestController::kGenerationTries) + " tries; " +
                         person->fullName() + " is taken single.\n");
    person->generatedSpouse.reset();
    person->spouse.reset();
    person->spouseID = -1;
    person->familyStatus = MemberData::MaritalStatus::single;
    return person;
}

}  // namespace

int ArrestController::ProtectedCount() {
    ArrestController* keeper = instance.Get();
    return keeper ? static_cast<int>(keeper->protectedPersecuted.size()) : 0;
}

ArrestController::DistrictKey ArrestController::standardPrison() const {
    RunState* controller = RunState::Current();
    if (!controller) return DistrictKey::MITTE;
    switch (controller->Chapter()) {
        case GameSystemData::Chapter::Chapter1:
            return standardPrisonCh1;
        case GameSystemData::Chapter::Chapter2:
            return standardPrisonCh2;
        case GameSystemData::Chapter::Chapter3:
            return standardPrisonCh3;
        case GameSystemData::Chapter::Chapter4:
            return standardPrisonCh4;
    }
    return DistrictKey::MITTE;
}

ArrestController::PersecutedList ArrestController::GetPersecuted(Origin reason) const {
    PersecutedList found;
    for (const PersecutedRef& entry : protectedPersecuted)
        if (entry && entry->origin == reason) found.push_back(entry);
    return found;
}

ArrestController::PersecutedList ArrestController::ProtectedWithoutHideout() const {
    PersecutedList found;
    for (const PersecutedRef& entry : protectedPersecuted)
        if (entry && entry->hideOutDistrictID < 0) found.push_back(entry);
    return found;
}

std::vector<MemberRef> ArrestController::GetUncaredPersecuted(int max) const {
    std::vector<MemberRef> uncared;
    for (const PersecutedRef& entry : ProtectedWithoutHideout())
        if (MemberRef person = entry->character.lock()) uncared.push_back(person);
    if (RunState* controller = RunState::Current()) {
        engine::Transform& holder = controller->RunObject().transform();
        for (int i = 0; i < holder.ChildCount(); ++i) {
            ActionObject* action = holder.GetChild(i)->gameObject().GetComponent<ActionObject>();
            if (!action) continue;
            engine::Log::Info("Mission " + engine::Enum<keys::ActionKey>::Name(action->actionKey) +
                              " AC = " + std::to_string(action->additionalChars.size()));
            for (const MemberRef& placed : action->additionalChars) {
                if (!placed) continue;
                engine::Log::Info("  removing " + placed->fullName());
                uncared.erase(std::remove(uncared.begin(), uncared.end(), placed), uncared.end());
            }
        }
    }
    if (static_cast<int>(uncared.size()) > std::max(max, 0))
        uncared.resize(static_cast<size_t>(std::max(max, 0)));
    engine::Log::Info("Found " + std::to_string(uncared.size()) + " persecuted.");
    return uncared;
}

bool ArrestController::Imprisoned(Origin reason, std::vector<MemberRef>& allArrested,
                                  [[maybe_unused]] bool excludePlayer, DistrictKey district) const {
    allArrested.clear();
    for (const PersecutedRef& entry : imprisonedPersecuted) {
        if (!entry || entry->origin != reason || entry->arrestDistrict != district) continue;
        MemberRef person = entry->character.lock();
        if (person &&
            std::find(allArrested.begin(), allArrested.end(), person) == allArrested.end())
            allArrested.push_back(person);
    }
    return !allArrested.empty();
}

std::vector<MemberRef> ArrestController::EnshureArrested(Origin reason, int number,
                                                         DistrictKey district) {
    std::vector<MemberRef> arrested;
    Imprisoned(reason, arrested, false, district);
    while (static_cast<int>(arrested.size()) < number) {
        PersecutedRef entry = GeneratePersecuted(reason, district);
        MemberRef person = entry ? entry->character.lock() : nullptr;
        if (!person) break;
        imprisonedPersecuted.push_back(entry);
        arrested.push_back(person);
    }
    return arrested;
}

ArrestController::PersecutedRef ArrestController::GeneratePersecuted(Origin reason,
                                                                     DistrictKey district) {
    RunState* controller = RunState::Current();
    if (!controller) return nullptr;
    if (!HasRule(reason)) engine::Log::Error("Missing PersecutionType " + OriginName(reason));
    std::vector<MemberRef> candidates;
    for (const MemberRef& supporter : controller->namedSupporters)
        if (supporter && !supporter->isPersecuted && !HasSpouse(*supporter) &&
            Fits(*supporter, reason))
            candidates.push_back(supporter);
    MemberRef person;
    if (!candidates.empty()) {
        person = candidates[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
    } else {
        person = MakePerson(*controller, reason);
        if (!person) return nullptr;
        controller->namedSupporters.push_back(person);
    }
    person->isPersecuted = true;
    auto entry = std::make_shared<PersecutedData>();
    entry->origin = reason;
    entry->character = person;
    entry->charID = person->charID;
    entry->arrestDistrict = district;
    return entry;
}

void ArrestController::GenerateAndAddProtected(int number) {
    for (int i = 0; i < number; ++i) {
        auto origin = static_cast<Origin>(engine::Random::Range(
            static_cast<int>(Origin::BrandedAsocial), static_cast<int>(Origin::Homosexual) + 1));
        if (PersecutedRef entry = GeneratePersecuted(origin, standardPrison()))
            protectedPersecuted.push_back(entry);
    }
}

void ArrestController::FreedBecomeProtected() {
    protectedPersecuted.insert(protectedPersecuted.end(), recentlyFreed.begin(),
                               recentlyFreed.end());
    recentlyFreed.clear();
}

int ArrestController::UncaredProtectedGoMissing() {
    int moved = 0;
    for (size_t i = protectedPersecuted.size(); i-- > 0;) {
        const PersecutedRef entry = protectedPersecuted[i];
        if (!entry || entry->hideOutDistrictID >= 0) continue;
        missingPersecuted.push_back(entry);
        protectedPersecuted.erase(protectedPersecuted.begin() + static_cast<std::ptrdiff_t>(i));
        ++moved;
    }
    return moved;
}
