#pragma once

#include <functional>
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
        // Per chapter (index = chapter value): activated perks whose bonus is still unused. A
        // list rather than an array, so a save with more lists than chapters still reads and
        // is mended by `Sanitise` instead of refusing the whole save.
        std::vector<std::vector<PerkKey>> unappliedBonuses = std::vector<std::vector<PerkKey>>(4);
        std::map<PerkKey, std::shared_ptr<MemberData>> genericContacts;
        int playerArrested = 0;

        void Track(ItemData::ItemKey gainedItem, int amount);
        void Track(const ActionData& mission);
        void Clear() { *this = ProgressData{}; }
        // The four unapplied lists one after another, chapter 1 first.
        std::vector<PerkKey> UnappliedFromOtherChapters() const;
        // Mends a record read from a save: exactly four unapplied lists, each perk once per list
        // and once among the active perks.
        void Sanitise();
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
    // A won contact: its title in the contact's gender and the bonus its perk card shows. The
    // log sits above this library, listens and words the entry.
    static inline engine::StaticEvent<const std::string&, const std::shared_ptr<PerkBonus>&>
        ContactFound;
    // The perk texts were read again in the new language; what shows them refills after this.
    static inline engine::StaticEvent<> PerkTextsUpdated;
    // Uses a bonus on the map and reports success; the perk layer above installs it.
    static inline std::function<bool(const std::shared_ptr<PerkBonus>&)> activateBonus;

    PerksData perkData;
    ProgressData playthroughProgress;
    ProgressData overallProgress;
    ProgressData chapterProgress;
    std::vector<PerkKey> readyToActivate;
    std::vector<std::string> toBeDeleted_ConditionAsString;
    std::vector<PerkSubCondition*> toBeDeleted_SubCondition;

    // The tracker on an object of its own that outlives scene loads, so the overall record
    // survives a return to the main menu; an existing tracker is kept.
    static ProgressTracker* CreateLongLived();
    static void Initialise();
    static void NewPlayThrough();
    static void NextChapter(GameSystemData::Chapter chapter);
    static void Track(ItemData::ItemKey itemKey, int amount);
    // A mission that succeeded in the results scene.
    static void Track(const ActionObject& mission);
    static void Track_PlayerArrest();
    static bool IsPerkActive(PerkKey perk);
    static keys::ActionKey LastSpectacularAction();
    static const std::vector<PerkKey>& ActivePerks();
    // Each unused bonus once, chapter 1 first.
    static std::vector<PerkKey> AvailablePerkBonuses();
    static bool AllBoniFromOtherChaptersApplied();
    // Makes a saved record the run's: mended, then the conditions it half met set silently.
    static void TakeLoadedRecord(ProgressData record);
    static bool GetPerkBonus(PerkKey perk, std::shared_ptr<PerkBonus>& result);
    static int GetConditionValue_Playtrough(keys::PerkConditionType condition, int elementID);
    static int GetConditionValue_Overall(keys::PerkConditionType condition, int elementID);
    static void FullfilledSubCondition(keys::PerkConditionType conditionType, int elementID,
                                       PerkSubCondition* subCondition);

    void ActivatePerkCurrentChapter(PerkKey perkKey);
    void GenericCandidateCheck(PerkKey key);
    bool ApplyPerkBonus(PerkKey perk);
    // Null: every unused bonus of the run, chapter 1 first.
    std::vector<std::shared_ptr<PerkBonus>> GetBonuses(const std::vector<PerkKey>* givenKeys);
    void UpdateLanguage();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The run's, the overall and the chapter's record, in the order the achievements hear them.
    std::array<std::pair<ProgressData*, Scope>, 3> ScopedRecords();
    static int GetConditionValue(keys::PerkConditionType condition, int elementID,
                                 const ProgressData& record);
    void ActivateReadyPerks();
    void ClearToBeDeleted();
    void MarkMetFromCounts();
    engine::SubscriptionId languageSubscription_ = 0;
};
