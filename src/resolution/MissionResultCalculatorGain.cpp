#include <algorithm>

#include "base/RunState.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionObject.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/io/TextTools.h"
#include "resolution/MissionResultCalculator.h"

namespace {

std::string KeyName(keys::ActionKey key) { return engine::Enum<keys::ActionKey>::Name(key); }
std::string ItemName(ItemData::ItemKey key) { return engine::Enum<ItemData::ItemKey>::Name(key); }
std::string Number(float value) { return engine::TextTools::FormatFloat(value); }

bool InFirstChapterUpTo(float lastWeek) {
    RunState* run = RunState::Current();
    return run && run->Chapter() == GameSystemData::Chapter::Chapter1 &&
           static_cast<float>(run->GetCurrentWeek()) <= lastWeek;
}

int CountAbove4(int dice) {
    int count = 0;
    for (int i = 0; i < dice; ++i)
        if (engine::Random::Range(1, 7) > 4) ++count;
    return count;
}

}  // namespace

float MissionResultCalculator::Gain_Items(const ActionObject& action, bool substractRequired,
                                          bool maxPreparation) const {
    const float reward =
        Modifier(action, ItemModifier::REWARD, substractRequired, ItemData::Type::NONE);
    float preparation = bonusMoment;
    if (!maxPreparation) {
        const float reached = Preparation01(action, substractRequired, true);
        if (reached >= bonusMoment)
            engine::Log::Info("Gain\tReaches Bonus Qualification!\n" + KeyName(action.actionKey));
        preparation = std::min(reached, bonusMoment);
    }
    const int produced = action.actionData ? action.actionData->max_amount_produced : 0;
    const float result = (reward + 100.0f) / 100.0f * static_cast<float>(produced) * preparation;
    const ItemData::ItemKey item =
        action.actionData ? action.actionData->gainedItem : ItemData::ItemKey::NONE;
    engine::Log::Info("Gain\t" + ItemName(item) + " " + Number(result) + "\n\t" +
                      KeyName(action.actionKey));
    return result;
}

void MissionResultCalculator::GainItem_Scatter(int& min, int& max, const ActionObject& actionObject,
                                               bool substractRequired, bool maxPreparation) const {
    const float gain = Gain_Items(actionObject, substractRequired, maxPreparation);
    if (actionObject.actionData &&
        actionObject.actionData->required_skill_1 != MemberData::Ability::none) {
        min = std::max(engine::Mathf::RoundToInt(gain * minGainScatter), 1);
        max = std::max(engine::Mathf::RoundToInt(gain * maxGainScatter), 1);
    } else {
        min = max = engine::Mathf::RoundToInt(gain);
    }
}

int MissionResultCalculator::GainItem_Random(const ActionObject& actionObject,
                                             bool substractRequired, bool maxPreparation) const {
    int min = 0;
    int max = 0;
    GainItem_Scatter(min, max, actionObject, substractRequired, maxPreparation);
    // A scene may tune the lower end of the range above the upper one; the draw then stays at
    // the lower end instead of reaching outside the range.
    const int amount = max > min ? engine::Random::Range(min, max + 1) : min;
    const ItemData::ItemKey item =
        actionObject.actionData ? actionObject.actionData->gainedItem : ItemData::ItemKey::NONE;
    engine::Log::Info("Gain\tMission " + KeyName(actionObject.actionKey) + " gains" +
                      std::to_string(amount) + " " + ItemName(item) + "(" + std::to_string(min) +
                      "-" + std::to_string(max) + ")");
    return amount;
}

int MissionResultCalculator::Gain_XP(const ActionData& actionData) const {
    return actionData.mission_risk * missionriskLinearXP;
}

float MissionResultCalculator::CalculateHeatGain_NEEDS_REWORK(int secrecy,
                                                              [[maybe_unused]] int numberOfMembers,
                                                              const ActionObject& action) const {
    const int risk = action.currentMissionRisk;
    const int hidden = CountAbove4(secrecy);
    const int noticed = CountAbove4(risk);
    const int secrecyPercent = secrecy > 0 ? hidden * 100 / secrecy : 0;
    const int riskPercent = risk > 0 ? noticed * 100 / risk : 0;
    const float carried = Modifier(action, ItemModifier::RISK, true, ItemData::Type::NONE);
    const float raise =
        static_cast<float>(riskPercent) + carried - static_cast<float>(secrecyPercent);
    int heat = std::max(engine::Mathf::RoundToInt(raise * static_cast<float>(risk) / 100.0f), 0);
    if (InFirstChapterUpTo(cantGainHeatWeeks) && heat > 0) {
        heat = 0;
        engine::Log::Info("***************NOOOB SAFE NO HEAT:" + std::to_string(heat));
    }
    engine::Log::Info(engine::TextTools::ToLower(KeyName(action.actionKey), "en") +
                      " individual risk raises by " + Number(raise) + "% of " +
                      std::to_string(risk) + " => " + std::to_string(heat));
    return static_cast<float>(heat);
}

int MissionResultCalculator::MostFittingMemberIndex(const ActionData& action) {
    static const MissionResultSettings kDefaults;
    const MissionResultCalculator* calculator = instance.Get();
    const MissionResultSettings& settings = calculator ? *calculator : kDefaults;
    RunState* run = RunState::Current();
    if (!run) return 0;
    float best = 0;
    int index = 0;
    for (size_t i = 0; i < run->allMemberData.size(); ++i) {
        const MemberData* member = run->allMemberData[i].get();
        if (!member || member->currentActionKey != keys::ActionKey::NONE) continue;
        if (!member->IsMemberActive() || member->status == MemberData::Status::died_in_prison)
            continue;
        float skill = static_cast<float>(member->GetSkillValue(action.required_skill_1, false));
        if (action.required_skill_2 != MemberData::Ability::none)
            skill += static_cast<float>(member->GetSkillValue(action.required_skill_2, false));
        const float score =
            skill * settings.skillLinearPreparation +
            settings.attributeLinearPreparation *
                static_cast<float>(action.boni.Contains(*member)) -
            settings.attributeLinearDanger * static_cast<float>(action.mali.Contains(*member)) -
            0.5f * static_cast<float>(member->GetIndividualHeat());
        if (score > best) {
            best = score;
            index = static_cast<int>(i);
        }
    }
    return index;
}
