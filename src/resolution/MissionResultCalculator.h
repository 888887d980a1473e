#pragma once

#include <memory>
#include <vector>

#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/keys/DistrictKey.h"
#include "base/keys/ItemModifier.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "resolution/MissionResultSettings.h"

class ActionData;
class ActionObject;

// Every number rule that turns a planned action into a result: preparation, danger and the
// disruption test, the reward and its range, experience and heat. The planning screens show
// its previews and the results scene applies it. Only the random draws of the reward and the
// heat use the game's random source; no rule changes the run.
class MissionResultCalculator : public engine::Behaviour, public MissionResultSettings {
public:
    using ItemModifier = keys::ItemModifier;
    using MemberRef = std::shared_ptr<MemberData>;

    static inline engine::Ref<MissionResultCalculator> instance;

    // Takes a scene's settings; a list of difficulty records of another length is evened out
    // with default records or cut, with a warning, so every difficulty finds its record.
    void ApplySettings(MissionResultSettings settings);

    float Preparation01(const ActionObject& action, bool substractRequiredItems,
                        bool allowOver1) const;
    float Danger01(const ActionObject& action, bool substractRequiredItems) const;
    bool Disruption_IsNotDisrupted(const ActionObject& actionObject, float solutionAttempt) const;

    void GainItem_Scatter(int& min, int& max, const ActionObject& actionObject,
                          bool substractRequired, bool maxPreparation) const;
    int GainItem_Random(const ActionObject& actionObject, bool substractRequired,
                        bool maxPreparation) const;
    float Gain_Items(const ActionObject& action, bool substractRequired, bool maxPreparation) const;
    int Gain_XP(const ActionData& actionData) const;
    float CalculateHeatGain_NEEDS_REWORK(int secrecy, int numberOfMembers,
                                         const ActionObject& action) const;

    // A percentage: 20 means +20 %.
    float Modifier(const ActionObject& action, ItemModifier modifier, bool substractRequired,
                   ItemData::Type limitedTo) const;
    static int MissionRisk_OLD(const ActionData& action, keys::DistrictKey district);
    void SortMembersBySkill(std::vector<MemberRef>& list, MemberData::Ability skill) const;
    static int MostFittingMemberIndex(const ActionData& action);

    // The record of the action's difficulty rounded to the nearest whole number.
    const Difficulty& DifficultyOf(float difficulty) const;

    float Preparation(const ActionObject& action, bool substractRequiredItems) const;
    float Preparation_Skill(const ActionObject& action) const;
    float Preparation_Attributes(const ActionObject& action) const;
    float Preparation_Items(const ActionObject& action, bool substractRequiredItems) const;
    float TotalGroupSkill(const ActionObject& action) const;
    float TotalGroupSkill(const std::vector<MemberRef>& group, MemberData::Ability required) const;
    float Danger(const ActionObject& action, bool substractRequiredItems) const;
    float Danger_MissionRisk(const ActionObject& action) const;
    float Danger_District(const ActionObject& action) const;
    float Danger_MemberHeat(const ActionObject& action) const;
    float Danger_MemberMali(const ActionObject& action) const;
    float Danger_Items(const ActionObject& action, bool substractRequiredItems) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
