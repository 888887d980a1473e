#include "platform/AchivementManager.h"

#include <algorithm>

#include "base/TableCells.h"
#include "base/TableReader.h"
#include "base/VOVER_File.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"

void AchivementManager::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
}

void AchivementManager::OnDestroy() { engine::ReleaseSingleton(instance, this); }

void AchivementManager::InitAchivements() {
    CSVHelper table = TableReader::Data(VOVER_File::Data_Achievements, ",");
    TableReader::WarnAboutShortLines(table, VOVER_File::Data_Achievements);
    for (const CSVHelper::Line line : table) {
        Achievement achievement;
        achievement.unlockType = std::string(line["UnlockType"]);
        achievement.id = TableCells::Int(line["ID"]);
        achievement.intValue = TableCells::Int(line["Int-Value"]);
        achievement.stringValue = std::string(line["String-Value"]);
        achievement.steamId = std::string(line["SteamID"]);
        // The table is read on every completed data bundle; a second read must neither list
        // an achievement twice nor forget that it was unlocked.
        const bool known =
            std::any_of(achievements.begin(), achievements.end(),
                        [&](const Achievement& a) { return a.id == achievement.id; });
        if (!known) achievements.push_back(std::move(achievement));
    }
}
