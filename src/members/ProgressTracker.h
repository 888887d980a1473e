#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/GameSystemData.h"
#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionKey.h"
#include "base/actions/ActionType.h"
#include "base/actions/CategoryKey.h"
#include "base/keys/AchievementUnlockType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "members/PerksData.h"

class ActionObject;

// Counts what the group achieved, for the run, the chapter and overall, and activates the
// perks whose conditions the counts now meet, once per run.
class ProgressTracker : public engine::Behaviour {
public:
    using PerkKey = keys::PerkKey;

    struct ProgressData {
        std::map<keys::ActionKey, int> actionFullfilled;
        std::map<keys::CategoryKey, int> categoryFullfilled;
        std::map<keys::ActionType, int> actionTypesFullfilled;
        keys::ActionKey lastLeaderMission = keys::ActionKey::NONE;
        std::map<ItemData::ItemKey, int> itemsGained;
        std::vector<PerkKey> activePerks;
        // Per chapter (index = chapter value): activated perks whose bonus is still unused.
        std::array<std::vector<PerkKey>, 4> unappliedBonuses;
        std::map<PerkKey, std::shared_ptr<MemberData>> genericContacts;
        int playerArrested = 0;

        void Track(ItemData::ItemKey gainedItem, int amount);
        void Track(const ActionData& mission);
        void Clear() { *this = ProgressData{}; }
        void Serialise();
        void Deserialise();

        template <class V>
        void Fields(V& v) {
            v("actionFullfilled", actionFullfilled);
            v("categoryFullfilled", categoryFullfilled);
            v("actionTypesFullfilled", actionTypesFullfilled);
            v("lastLeaderMission", lastLeaderMission);
            v("itemsGained", itemsGained);
            v("activePerks", activePerks);
            v("unappliedBonuses", unappliedBonuses);
            v("genericContacts", genericContacts);
            v("playerArrested", playerArrested);
        }
    };

    static inline engine::Ref<ProgressTracker> instance;
    using Scope = keys::EAchievementUnlockType;
    // What the achievements are told, record by record: the achievement keeper sits beside
    // this library, so the run passes these on to it.
    static inline engine::StaticEvent<ItemData::ItemKey, int, Scope> ItemProgressTracked;
    static inline engine::StaticEvent<const ProgressData&, Scope> SabotagesTracked;
    static inline engine::StaticEvent<const ActionObject&, Scope> MissionProgressTracked;
    static inline engine::StaticEvent<int> ArrestedStateTracked;

    PerksData perkData;
    ProgressData playthroughProgress;
    ProgressData overallProgress;
    ProgressData chapterProgress;
    std::vector<PerkKey> readyToActivate;
    std::vector<std::string> toBeDeleted_ConditionAsString;
    std::vector<PerkSubCondition*> toBeDeleted_SubCondition;

    static void Initialise();
    static void NewPlayThrough();
    static void NextChapter(GameSystemData::Chapter chapter);
    static void Track(ItemData::ItemKey itemKey, int amount);
    // A mission that succeeded in the results scene.
    static void Track(const ActionObject& mission);
    static void Track_PlayerArrest();
    static bool IsPerkActive(PerkKey perk);
    static bool GetPerkBonus(PerkKey perk, std::shared_ptr<PerkBonus>& result);
    static int GetConditionValue_Playtrough(keys::PerkConditionType condition, int elementID);
    static int GetConditionValue_Overall(keys::PerkConditionType condition, int elementID);
    static void FullfilledSubCondition(keys::PerkConditionType conditionType, int elementID,
                                       PerkSubCondition* subCondition);

    void ActivatePerkCurrentChapter(PerkKey perkKey);
    void GenericCandidateCheck(PerkKey key);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The run's, the overall and the chapter's record, in the order the achievements hear them.
    std::array<std::pair<ProgressData*, Scope>, 3> ScopedRecords();
    static int GetConditionValue(keys::PerkConditionType condition, int elementID,
                                 const ProgressData& record);
    void ActivateReadyPerks();
    void ClearToBeDeleted();
};
