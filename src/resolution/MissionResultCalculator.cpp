#include "resolution/MissionResultCalculator.h"

#include <algorithm>
#include <cmath>

#include "base/RunState.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionObject.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace {

std::string KeyName(const ActionObject& action) {
    return engine::Enum<keys::ActionKey>::Name(action.actionKey);
}

float ItemValue(const ItemData& row, keys::ItemModifier modifier) {
    switch (modifier) {
        case keys::ItemModifier::SUCCESS:
            return row.modifier.success;
        case keys::ItemModifier::REWARD:
            return row.modifier.reward;
        case keys::ItemModifier::RISK:
            return row.modifier.risk;
        case keys::ItemModifier::SAVINGTHROW:
            return row.modifier.savingThrow;
    }
    return 0;
}

int SetEntries(const std::vector<MemberData::Gender>& entries) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](MemberData::Gender g) {
        return g != MemberData::Gender::none;
    }));
}

}  // namespace

void MissionResultCalculator::Awake() {
    MissionResultCalculator* older = instance.Get();
    if (older && older != this) engine::Destroy(older);
    instance = engine::Ref<MissionResultCalculator>(this);
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
}

void MissionResultCalculator::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void MissionResultCalculator::ApplySettings(MissionResultSettings settings) {
    const size_t count = settings.difficulties.size();
    if (count != static_cast<size_t>(kDifficultyCount)) {
        engine::Log::Warning("Difficulty\t" + std::to_string(count) + " difficulty records set, " +
                             std::to_string(kDifficultyCount) + " expected");
        settings.difficulties.resize(static_cast<size_t>(kDifficultyCount));
    }
    static_cast<MissionResultSettings&>(*this) = std::move(settings);
}

float MissionResultCalculator::Modifier(const ActionObject& action, ItemModifier modifier,
                                        bool substractRequired, ItemData::Type limitedTo) const {
    float sum = 0;
    for (const auto& [key, stackAmount] : action.missionInventory.Content()) {
        if (stackAmount <= 0) continue;
        const ItemData* row = RunState::GetBaseItemData(key);
        if (!row) continue;
        if (limitedTo != ItemData::Type::NONE && row->itemType != limitedTo) continue;
        int amount = stackAmount;
        if (substractRequired && action.actionData)
            for (const ActionData::RequiredItem& required : action.actionData->requiredItems)
                if (required.key == key) amount -= required.amount;
        // Outside planning the required items have already left the inventory, so taking them
        // off again would turn what is left into a penalty.
        amount = std::max(amount, 0);
        const float effectivity =
            action.actionData ? action.actionData->Effectivity(key, modifier) : 0.0f;
        sum += effectivity * ItemValue(*row, modifier) * static_cast<float>(amount);
    }
    return sum;
}

float MissionResultCalculator::TotalGroupSkill(const std::vector<MemberRef>& group,
                                               MemberData::Ability required) const {
    std::vector<MemberRef> members;
    for (const MemberRef& member : group)
        if (member) members.push_back(member);
    if (members.empty()) return 0;
    if (required == MemberData::Ability::none) {
        float average = 0;
        for (const MemberRef& member : members) average += member->SkillAverage();
        average /= static_cast<float>(members.size());
        float weights = 0;
        for (size_t i = 0; i < members.size() && i < memberSkillFactor.size(); ++i)
            weights += memberSkillFactor[i];
        return average * weights;
    }
    if (members.size() == 1) return static_cast<float>(members[0]->GetSkillValue(required, false));
    SortMembersBySkill(members, required);
    float total = 0;
    for (size_t i = 0; i < members.size() && i < memberSkillFactor.size(); ++i)
        total +=
            memberSkillFactor[i] * static_cast<float>(members[i]->GetSkillValue(required, false));
    return total;
}

float MissionResultCalculator::TotalGroupSkill(const ActionObject& action) const {
    if (!action.actionData) return 0;
    float first = TotalGroupSkill(action.involvedMember, action.actionData->required_skill_1);
    if (action.actionData->required_skill_2 == MemberData::Ability::none) return first;
    return (first + TotalGroupSkill(action.involvedMember, action.actionData->required_skill_2)) /
           2.0f;
}

void MissionResultCalculator::SortMembersBySkill(std::vector<MemberRef>& list,
                                                 MemberData::Ability skill) const {
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[j]->GetSkillValue(skill, false) > list[i]->GetSkillValue(skill, false))
                std::swap(list[i], list[j]);
}

float MissionResultCalculator::Preparation_Skill(const ActionObject& action) const {
    return TotalGroupSkill(action) * skillLinearPreparation;
}

float MissionResultCalculator::Preparation_Attributes(const ActionObject& action) const {
    return static_cast<float>(SetEntries(action.activeBoni)) * attributeLinearPreparation;
}

float MissionResultCalculator::Preparation_Items(const ActionObject& action,
                                                 bool substractRequiredItems) const {
    return Modifier(action, ItemModifier::SUCCESS, substractRequiredItems, ItemData::Type::NONE) *
           itemLinearPreparation;
}

float MissionResultCalculator::Preparation(const ActionObject& action,
                                           bool substractRequiredItems) const {
    return (Preparation_Skill(action) + Preparation_Attributes(action)) *
           (100.0f + Preparation_Items(action, substractRequiredItems)) / 100.0f;
}

float MissionResultCalculator::Preparation01(const ActionObject& action,
                                             bool substractRequiredItems, bool allowOver1) const {
    if (action.actionData && action.actionData->missionType == ActionData::MissionType::Leader)
        return 1;
    const float difficulty = action.actionData ? action.actionData->difficulty : 0.0f;
    const float divisor = basePreparation + difficulty * preparation100DifficultyLinearFactor;
    if (divisor == 0.0f || !std::isfinite(divisor)) {
        engine::Log::Warning("Preparation\tNo preparation divisor for " + KeyName(action) +
                             ", preparation is 0");
        return 0;
    }
    const float p = Preparation(action, substractRequiredItems) / divisor;
    return allowOver1 ? std::max(p, 0.0f) : std::clamp(p, 0.0f, 1.0f);
}

float MissionResultCalculator::Danger_MissionRisk(const ActionObject& action) const {
    return missionriskLinearDanger *
           static_cast<float>(action.actionData ? action.actionData->mission_risk : 0);
}

float MissionResultCalculator::Danger_District(const ActionObject& action) const {
    RunState* run = RunState::Current();
    return locationLinearDanger *
           static_cast<float>(run ? run->DistrictThreatLevel(action.m_districtKey) : 0);
}

float MissionResultCalculator::Danger_MemberHeat(const ActionObject& action) const {
    int heat = 0;
    for (const MemberRef& member : action.involvedMember)
        if (member) heat += member->GetIndividualHeat();
    return heatLinearDanger * static_cast<float>(heat);
}

float MissionResultCalculator::Danger_MemberMali(const ActionObject& action) const {
    return static_cast<float>(SetEntries(action.activeMali)) * attributeLinearDanger;
}

float MissionResultCalculator::Danger_Items(const ActionObject& action,
                                            bool substractRequiredItems) const {
    return Modifier(action, ItemModifier::RISK, substractRequiredItems, ItemData::Type::NONE) *
           itemLinearDanger;
}

float MissionResultCalculator::Danger(const ActionObject& action,
                                      bool substractRequiredItems) const {
    return (Danger_MissionRisk(action) + Danger_District(action) + Danger_MemberHeat(action) +
            Danger_MemberMali(action)) *
           (100.0f + Danger_Items(action, substractRequiredItems)) / 100.0f;
}

float MissionResultCalculator::Danger01(const ActionObject& action,
                                        bool substractRequiredItems) const {
    if (danger100 == 0.0f || !std::isfinite(danger100)) {
        engine::Log::Warning("Danger\tNo full danger set for " + KeyName(action) + ", danger is 0");
        return 0;
    }
    return std::clamp(Danger(action, substractRequiredItems) / danger100, 0.0f, 1.0f);
}

bool MissionResultCalculator::Disruption_IsNotDisrupted(const ActionObject& actionObject,
                                                        float solutionAttempt) const {
    RunState* run = RunState::Current();
    if (run && run->Chapter() == GameSystemData::Chapter::Chapter1 &&
        run->GetCurrentWeek() <= newbieNoDisruptionWeeks)
        return true;
    return solutionAttempt >=
           (Danger01(actionObject, false) * dangerLinearDisruptionChance + baseDisruptionChance) *
               100.0f;
}

const MissionResultCalculator::Difficulty& MissionResultCalculator::DifficultyOf(
    float difficulty) const {
    static const Difficulty kFallback;
    if (difficulties.empty()) {
        engine::Log::Warning("Difficulty\tNo difficulty records set, using the defaults");
        return kFallback;
    }
    if (!std::isfinite(difficulty)) {
        engine::Log::Warning("Difficulty\tNot a number, using 0");
        return difficulties[0];
    }
    const int last = static_cast<int>(difficulties.size()) - 1;
    // Clamped before rounding so that a wild value cannot overflow the whole number.
    const int index = engine::Mathf::RoundToInt(std::clamp(difficulty, -1.0f, last + 1.0f));
    if (index < 0 || index > last) {
        const int clamped = std::clamp(index, 0, last);
        engine::Log::Warning("Difficulty\t" + std::to_string(index) + " is outside 0.." +
                             std::to_string(last) + ", using " + std::to_string(clamped));
        return difficulties[static_cast<size_t>(clamped)];
    }
    return difficulties[static_cast<size_t>(index)];
}

int MissionResultCalculator::MissionRisk_OLD(const ActionData& action, keys::DistrictKey district) {
    return action.MissionRisk(district);
}
