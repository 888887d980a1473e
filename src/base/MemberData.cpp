#include "base/MemberData.h"

#include <algorithm>

#include "base/GlobalEvent.h"
#include "base/PortraitCatalogue.h"
#include "base/RunState.h"
#include "base/actions/ActionData.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

void MemberData::Initialize() {
    charID = ++highestCharacterID;
    portraitDataSVG = PortraitDataSVG{};
}

bool MemberData::FindByID(int wantedID, std::shared_ptr<MemberData>& result) {
    result.reset();
    if (RunState* controller = RunState::Current()) {
        for (const auto* list : {&controller->allMemberData, &controller->namedSupporters,
                                 &controller->removedMember, &controller->memberCandidates}) {
            for (const auto& person : *list) {
                if (person && person->charID == wantedID) {
                    result = person;
                    return true;
                }
            }
        }
    }
    engine::Log::Info("Couldn't find CharacterID: " + std::to_string(wantedID));
    return false;
}

std::string MemberData::abbreviatedName() const {
    return surName + " " + (lastName.empty() ? std::string() : lastName.substr(0, 1)) + ".";
}

namespace {

int CurrentYear() {
    RunState* controller = RunState::Current();
    return controller ? controller->CurrentYear() : RunState::kFirstYear;
}

}  // namespace

int MemberData::age() const { return CurrentYear() - birthyear; }

void MemberData::SetAge(int value) { birthyear = CurrentYear() - value; }

bool MemberData::IsGroupMemberSpouse() const {
    RunState* controller = RunState::Current();
    if (!controller) return false;
    return std::any_of(
        controller->allMemberData.begin(), controller->allMemberData.end(),
        [&](const auto& person) { return person && person->spouse.lock().get() == this; });
}

int MemberData::RawSkill(Ability ability) const {
    switch (ability) {
        case Ability::conspiracy:
            return conspiracy;
        case Ability::empathy:
            return empathy;
        case Ability::propaganda:
            return propaganda;
        case Ability::strength:
            return strength;
        case Ability::literacy:
            return literacy;
        default:
            return 0;
    }
}

int MemberData::GetSkillValue(Ability ability, bool getMaxValue) const {
    if (ability == Ability::none) {
        engine::Log::Warning("UNWANTED\tGetSkillValue called with NONE\n");
        return 0;
    }
    if (!engine::Enum<Ability>::IsDefined(ability)) {
        engine::Log::Error(std::string(getMaxValue ? "GetSkillValue undefined for "
                                                   : "GetSkillValue undefined for: ") +
                           engine::Enum<Ability>::Name(ability));
        return 0;
    }
    if (getMaxValue) return RawSkill(ability);
    double value = RawSkill(ability);
    if (exhausted) value *= 0.5;
    if (IsMemberInjured()) value *= 0.5;
    return engine::Mathf::RoundToInt(std::clamp(value, 1.0, 10.0));
}

void MemberData::ChangeSkillValue(Ability skill, int value, bool inform) {
    if (inform) {
        engine::Log::Info(fullName() + ": " + engine::Enum<Ability>::Name(skill) + " changed by " +
                          std::to_string(value));
        SkillChangeAnnounced.Raise(*this, skill, value);
    }
    switch (skill) {
        case Ability::conspiracy:
            conspiracy += value;
            break;
        case Ability::empathy:
            empathy += value;
            break;
        case Ability::propaganda:
            propaganda += value;
            break;
        case Ability::strength:
            strength += value;
            break;
        case Ability::literacy:
            literacy += value;
            break;
        default:
            engine::Log::Warning("Unknown ability " + engine::Enum<Ability>::Name(skill));
            break;
    }
}

std::string MemberData::RatingWord(int value) {
    if (value < 3) return "poor";
    if (value == 3) return "okay";
    if (value == 4) return "good";
    if (value == 5) return "very_good";
    return "excellent";
}

std::string MemberData::GetAbilityInSpecificSkill(Ability skill) const {
    return RatingWord(GetSkillValue(skill, false));
}

std::string MemberData::GetAbilityToDoAction(const ActionData& action) const {
    int value = GetSkillValue(action.required_skill_1, false);
    if (action.required_skill_2 != Ability::none) {
        int second = GetSkillValue(action.required_skill_2, false);
        value = engine::Mathf::RoundToInt((value + second) * 0.5);
    }
    if (action.boni.Contains(*this) > 0) ++value;
    if (action.mali.Contains(*this) > 0) --value;
    return RatingWord(value);
}

int MemberData::SetIndividualHeat(int heat) {
    int old = individualHeat;
    individualHeat = std::max(heat, 0);
    engine::Log::Info("Char\t" + fullName() + "\n\tNew Heat: " + std::to_string(individualHeat) +
                      "\n");
    return individualHeat - old;
}

HeatLevel MemberData::GetIndividualHeatEnum() const {
    RunState* controller = RunState::Current();
    int threshold = controller ? controller->HeatThresholdIndividual : 0;
    // A missing or zero threshold would divide by zero; such a person reads as fully exposed.
    double r = threshold > 0 ? static_cast<double>(individualHeat) / threshold : 1.0;
    if (r < 0.2) return HeatLevel::very_low;
    if (r < 0.4) return HeatLevel::low;
    if (r < 0.6) return HeatLevel::medium;
    if (r < 0.8) return HeatLevel::high;
    return HeatLevel::very_high;
}

bool MemberData::Injure(int woundedWeeks) {
    if (IsMemberInjured()) {
        Die(false);
        return false;
    }
    engine::Log::Info(fullName() + " injured!");
    Injured.Raise(*this, woundedWeeks);
    if (status != Status::arrested) status = Status::injured;
    injuredWeeks = woundedWeeks;
    return true;
}

void MemberData::Die(bool inPrison) {
    using Key = keys::MemberEventKey;
    engine::Log::Info(fullName() + " dies!");
    Died.Raise(*this);
    if (inPrison) {
        DiedInPrison.Raise(*this);
        memberEventOutcomeToken.push_back(pregnant ? Key::DIED_IN_PRISON_PREGNANT
                                                   : Key::DIED_IN_PRISON);
        status = Status::died_in_prison;
    } else {
        memberEventOutcomeToken.push_back(pregnant ? Key::DIED_ON_MISSION_PREGNANT
                                                   : Key::DIED_ON_MISSION);
        status = Status::dead;
    }
    if (RunState* controller = RunState::Current()) {
        auto self = weak_from_this().lock();
        auto& queue = controller->membersToRemoveThisTurn;
        if (self && std::find(queue.begin(), queue.end(), self) == queue.end())
            queue.push_back(self);
        controller->MemberDied = true;
    }
}

bool MemberData::Recuperate() {
    if (injuredWeeks <= 0) return false;
    --injuredWeeks;
    if (injuredWeeks > 0) return false;
    status = roundsArrested > 0 ? Status::arrested : Status::active;
    return true;
}

const std::vector<MemberData::Occupation>& MemberData::GetJobList(OccupationCategory category) {
    using O = Occupation;
    static const std::vector<O> official{O::Attorney, O::Judge,   O::Fireman,
                                         O::Official, O::Officer, O::TaxCollector};
    static const std::vector<O> whiteCollar{
        O::BankClerk, O::Concierge, O::FileClerk,   O::Kindergartener, O::LabAssistant, O::Maid,
        O::Midwife,   O::Nurse,     O::RetailClerk, O::Salesperson,    O::Seamstress,   O::Sewer,
        O::Typist,    O::Waiter,    O::Servant,     O::Conductor};
    static const std::vector<O> freelancer{
        O::Actor,      O::Actress,    O::Architect, O::Artist, O::BankManager, O::Businessman,
        O::Journalist, O::Pharmacist, O::Privateer, O::Singer, O::Merchant};
    static const std::vector<O> worker{
        O::Barber,        O::Blacksmith,  O::Butcher, O::Cabman,    O::Carpenter,
        O::Furrier,       O::Gardener,    O::Liftman, O::Locksmith, O::Packer,
        O::TextileWorker, O::Trucker,     O::Welder,  O::Worker,    O::Storeman,
        O::MetalWorker,   O::Electrician, O::Cobbler, O::Hunter,    O::Baker};
    static const std::vector<O> academic{O::Teacher,  O::Doctor, O::Chemist,  O::Dentist,
                                         O::Engineer, O::Lawyer, O::Economist};
    switch (category) {
        case OccupationCategory::Official:
            return official;
        case OccupationCategory::WhiteCollar:
            return whiteCollar;
        case OccupationCategory::Freelancer:
            return freelancer;
        case OccupationCategory::Worker:
            return worker;
        case OccupationCategory::Academic:
            return academic;
        default:
            break;
    }
    engine::Log::Warning("Missing Job Cathegory: " +
                         engine::Enum<OccupationCategory>::Name(category));
    static const std::vector<O> none;
    return none;
}

namespace {

int IndexIn(const std::vector<std::string>& parts, const std::string& part) {
    auto it = std::find(parts.begin(), parts.end(), part);
    return it == parts.end() ? -1 : static_cast<int>(it - parts.begin());
}

std::string PartAt(const std::vector<std::string>& parts, int index) {
    if (parts.empty()) return {};
    return parts[std::clamp(index, 0, static_cast<int>(parts.size()) - 1)];
}

}  // namespace

void MemberData::Serialise() {
    auto partner = spouse.lock();
    spouseID = partner ? partner->charID : -1;
    portraitIDs = PortraitDataIDs{};
    RunState* controller = RunState::Current();
    const PortraitCatalogue* generator = controller ? controller->Portraits() : nullptr;
    if (!generator) return;
    portraitIDs.accessoire = IndexIn(generator->accesoires, portraitDataSVG.accesoire);
    portraitIDs.beard = IndexIn(generator->beards, portraitDataSVG.beard);
    portraitIDs.dress = IndexIn(generator->dresses, portraitDataSVG.dress);
    portraitIDs.eyes = IndexIn(generator->eyes, portraitDataSVG.eye);
    portraitIDs.hair = IndexIn(generator->hairs, portraitDataSVG.hair);
    portraitIDs.mouth = IndexIn(generator->mouths, portraitDataSVG.mouth);
    portraitIDs.nose = IndexIn(generator->noses, portraitDataSVG.nose);
    portraitIDs.shape = IndexIn(generator->shapes, portraitDataSVG.shape);
}

void MemberData::Deserialise() {
    highestCharacterID = std::max(highestCharacterID, charID);
    portraitDataSVG = PortraitDataSVG{};
    RunState* controller = RunState::Current();
    const PortraitCatalogue* generator = controller ? controller->Portraits() : nullptr;
    if (!generator) return;
    portraitDataSVG.accesoire = PartAt(generator->accesoires, portraitIDs.accessoire);
    portraitDataSVG.beard = PartAt(generator->beards, portraitIDs.beard);
    portraitDataSVG.dress = PartAt(generator->dresses, portraitIDs.dress);
    portraitDataSVG.eye = PartAt(generator->eyes, portraitIDs.eyes);
    portraitDataSVG.hair = PartAt(generator->hairs, portraitIDs.hair);
    portraitDataSVG.mouth = PartAt(generator->mouths, portraitIDs.mouth);
    portraitDataSVG.nose = PartAt(generator->noses, portraitIDs.nose);
    portraitDataSVG.shape = PartAt(generator->shapes, portraitIDs.shape);
}
