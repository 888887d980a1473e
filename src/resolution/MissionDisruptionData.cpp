#include "resolution/MissionDisruptionData.h"

#include "base/TableCells.h"
#include "base/TableReader.h"
#include "base/VOVER_File.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
        row.failChance = TableCells::Float(line["Fail_Chance"]);
        row.hasBeenSeenChance = TableCells::Float(line["HasBeenSeen_Chance"]);
        row.hasBeenSeenIntensity = TableCells::Int(line["HasBeenSeen_Intensity"]);
        row.arrestedChance = TableCells::Float(line["Arrested_Chance"]);
        row.injuredChance = TableCells::Float(line["Injured_Chance"]);
        row.injuredIntensity = TableCells::Int(line["Injured_Intensity"]);
        if (row.injuredIntensity < 1) row.injuredIntensity = 2;
        row.killedChance = TableCells::Float(line["Killed_Chance"]);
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
