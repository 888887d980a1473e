#include "resolution/MissionDisruptionData.h"

#include <algorithm>
#include <string>

#include "base/TableCells.h"
#include "base/TableReader.h"
#include "base/VOVER_File.h"
#include "base/actions/ActionData.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"

void MissionDisruptionData::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
}

void MissionDisruptionData::OnDestroy() { engine::ReleaseSingleton(instance, this); }

void MissionDisruptionData::LoadDisruptionData() {
    if (MissionDisruptionData* keeper = instance.Get()) keeper->ReadTable();
}

void MissionDisruptionData::ReadTable() {
    engine::Log::Info("Data\tLoading Disruption Data.\n\t");
    CSVHelper table = TableReader::Data(VOVER_File::Data_Disruptions, ",");
    TableReader::WarnAboutShortLines(table, VOVER_File::Data_Disruptions);
    disruptions.clear();
    defaults.clear();
    for (const CSVHelper::Line line : table) {
        std::string_view keyCell = line["DisruptionKey"];
        auto key = TableCells::Enum<DisruptionKey>(keyCell);
        if (!key) {
            engine::Log::Error("Unknown Disruption Key '" + std::string(keyCell) +
                               "' in table disruptiondata.csv");
            continue;
        }
        DisruptionData row;
        row.key = *key;
        row.isDefault = !line["Default"].empty();
        if (row.isDefault) defaults.push_back(row.key);
        row.failChance = TableCells::Float(line, "Fail_Chance", row.failChance);
        row.hasBeenSeenChance =
            TableCells::Float(line, "HasBeenSeen_Chance", row.hasBeenSeenChance);
        row.hasBeenSeenIntensity =
            TableCells::Int(line, "HasBeenSeen_Intensity", row.hasBeenSeenIntensity);
        row.arrestedChance = TableCells::Float(line, "Arrested_Chance", row.arrestedChance);
        row.injuredChance = TableCells::Float(line, "Injured_Chance", row.injuredChance);
        row.injuredIntensity = TableCells::Int(line, "Injured_Intensity", row.injuredIntensity);
        if (row.injuredIntensity < 1) row.injuredIntensity = 2;
        row.killedChance = TableCells::Float(line, "Killed_Chance", row.killedChance);
        NormalisePercentages(row);
        disruptions.push_back(row);
    }
}

void MissionDisruptionData::CheckData() {
    if (defaults.empty()) ReadTable();
}

bool MissionDisruptionData::Get(DisruptionKey key, DisruptionData& result) {
    result = DisruptionData{};
    if (MissionDisruptionData* keeper = instance.Get()) {
        for (const DisruptionData& row : keeper->disruptions) {
            if (row.key == key) {
                result = row;
                return true;
            }
        }
    }
    return false;
}

void MissionDisruptionData::NormalisePercentages(DisruptionData& data) {
    float sum = data.failChance + data.hasBeenSeenChance + data.arrestedChance +
                data.injuredChance + data.killedChance;
    if (sum == 100.0f || sum == 0.0f) return;
    float scale = 100.0f / sum;
    data.failChance *= scale;
    data.hasBeenSeenChance *= scale;
    data.arrestedChance *= scale;
    data.injuredChance *= scale;
    data.killedChance *= scale;
}

MissionDisruptionData::DisruptionKey MissionDisruptionData::ResultingDisruption(
    const ActionData& actionData, int roll) const {
    const std::string actionName = engine::Enum<keys::ActionKey>::Name(actionData.actionKey);
    engine::Log::Info("Disruption\t" + actionName + " disrupted, rolled " + std::to_string(roll));
    const auto& own = actionData.additionalDisruptions;
    const auto chance = [&](size_t i) {
        return i < actionData.disruptionChance.size() ? actionData.disruptionChance[i] : -1.0f;
    };
    std::vector<DisruptionKey> pool;
    for (DisruptionKey key : defaults)
        if (std::find(own.begin(), own.end(), key) == own.end()) pool.push_back(key);
    for (size_t i = own.size(); i-- > 0 && chance(i) < 0;) pool.push_back(own[i]);
    float sum = 0;
    for (size_t i = 0; i < own.size() && chance(i) > 0; ++i) {
        sum += chance(i);
        if (static_cast<float>(roll) <= sum + kRollTolerance) return own[i];
    }
    if (pool.empty()) {
        // Every default key is listed for the action with a chance of its own and the roll
        // missed them all: the action's own keys are then the disruptions it can have.
        std::vector<DisruptionKey> fallback = own;
        if (fallback.empty())
            for (const DisruptionData& row : disruptions) fallback.push_back(row.key);
        if (fallback.empty()) {
            engine::Log::Warning("Disruption\tNo disruption to draw for " + actionName);
            return DisruptionKey::NONE;
        }
        engine::Log::Warning("Disruption\tNo pool of disruptions for " + actionName +
                             ", drawing from its own");
        return fallback[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(fallback.size())))];
    }
    return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

MissionDisruptionData::Result MissionDisruptionData::ResultingDisruptionResult(
    DisruptionKey disruptionKey, ChoiceType choiceType, int roll) {
    DisruptionData row;
    if (!Get(disruptionKey, row)) {
        engine::Log::Error("Not in used Table(Disruption Type):" +
                           engine::Enum<DisruptionKey>::Name(disruptionKey));
        return Result::FAIL;
    }
    const bool enforce = choiceType == ChoiceType::ENFORCE;
    // Enforcing cannot blunder: the share of a failure is spread over the other results. A row
    // whose only weight is the failure leaves nothing to spread, and every roll goes past.
    float factor = 1;
    if (enforce) factor = row.failChance < 100.0f ? 100.0f / (100.0f - row.failChance) : 0.0f;
    const std::pair<Result, float> weights[] = {
        {Result::SEEN, factor * row.hasBeenSeenChance},
        {Result::KILLED, factor * row.killedChance},
        {Result::INJURED, factor * row.injuredChance},
        {Result::FAIL, enforce ? 0.0f : row.failChance},
        {Result::ARRESTED, factor * row.arrestedChance},
    };
    float sum = 0;
    for (const auto& [result, weight] : weights) {
        if (!(weight > 0)) continue;
        sum += weight;
        if (static_cast<float>(roll) <= sum + kRollTolerance) return result;
    }
    return Result::ARRESTED;
}

MissionDisruptionData::ChanceList MissionDisruptionData::Chances(const DisruptionData& data) {
    ChanceList chances{};
    chances[static_cast<size_t>(Result::ARRESTED)] = data.arrestedChance;
    chances[static_cast<size_t>(Result::FAIL)] = data.failChance;
    chances[static_cast<size_t>(Result::INJURED)] = data.injuredChance;
    chances[static_cast<size_t>(Result::KILLED)] = data.killedChance;
    chances[static_cast<size_t>(Result::SEEN)] = data.hasBeenSeenChance;
    return chances;
}

std::vector<MissionDisruptionData::Result> MissionDisruptionData::PossibleOutcomes(
    DisruptionKey key) {
    std::vector<Result> possible;
    DisruptionData row;
    if (!Get(key, row)) return possible;
    const ChanceList chances = Chances(row);
    for (size_t i = 1; i < chances.size(); ++i)
        if (chances[i] > 0) possible.push_back(static_cast<Result>(i));
    return possible;
}
