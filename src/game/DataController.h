#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/DebugMode.h"
#include "game/GameSystemData.h"
#include "game/ItemData.h"
#include "game/MemberData.h"
#include "game/actions/ActionKey.h"
#include "game/actions/ActionCategoryData.h"
#include "game/actions/ActionData.h"
#include "game/actions/ActionTextID.h"
#include "game/actions/HeatLevel.h"
#include "game/actions/QuirkData.h"
#include "game/actions/StatementData.h"
#include "game/actions/WeekData.h"
#include "members/StackInventory.h"
#include "narrative/MemberEventController.h"
#include "narrative/New_EpilogueController.h"

class ActionObject;
struct ActionObject_serialised;
struct DataController_serialisation;
class CharacterGeneratorSVG;
class DistrictController;
class GroupStory;

#define DC_MORALE_CHANGE_REASON_VALUES(X) \
    X(NONE, 0) X(weeklyDecline, 1) X(inkEvents, 2) X(missions, 3) X(arrests, 4) X(deaths, 5) X(releases, 6)
#define DC_SUPPORTER_CHANGE_REASON_VALUES(X) X(NONE, 0) X(inkEvents, 1) X(missions, 2) X(weeklyDecline, 3)
#define DC_TEXT_PARTICLE_TYPE_VALUES(X) X(morale, 0) X(resource, 1) X(supporters, 2) X(fame, 3) X(loyalty, 4)

// The one holder of a run's state. Lives in "Persistent", survives scene loads, and is reached
// through `instance`; a second controller destroys its own object.
class DataController : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(moraleChangeReason, int, DC_MORALE_CHANGE_REASON_VALUES)
    ENGINE_NESTED_ENUM(supporterChangeReason, int, DC_SUPPORTER_CHANGE_REASON_VALUES)
    ENGINE_NESTED_ENUM(TextParticleType, int, DC_TEXT_PARTICLE_TYPE_VALUES)

    using MemberRef = std::shared_ptr<MemberData>;

    static inline engine::Ref<DataController> instance;
    static inline engine::Event<int> NewMorale;
    static inline engine::Event<int> NewSupport;
    static inline engine::Event<> LoadFinished;

    // Values set on the scene.
    int donationInPercentOfSupport = 0;
    int HeatDecreaseGroup = 0;
    int HeatDecreaseIndividual = 0;
    int HeatThresholdGroup = 0;
    int HeatThresholdIndividual = 0;
    int maxMorale = 100;
    int minMorale = 0;
    int MoraleThreshold = 0;
    int startTurn = 1;
    int finalTurn = 20;
    int startMember = 0;
    int maxMember = 0;
    int weeksCandidatesStayAround = 0;
    GameSystemData gameSystemData;
    std::set<int> supportUnlockValues;
    int nextSupportMilestone = 0;
    int lastSupportMilestone = 0;
    int supportUnlockIndex = 0;
    DebugMode debugMode;

    int moraleChange_InkEvent = 0;
    int moraleChange_WeeklyDecline = 0;
    int moraleChange_Mission = 0;
    int moraleChange_Arrest = 0;
    int moraleChange_Deaths = 0;
    int moraleChange_Releases = 0;
    int supporterChange_InkEvent = 0;
    int supporterChange_WeeklyDecline = 0;
    int supporterChange_Mission = 0;

    std::vector<MemberEventController::MemberEventKey> narrativeOutcomes;
    std::string playerEventOutcomes;
    std::string missionEventOutcomes;
    bool playerArrested = false;
    bool historicalEventHappening = false;
    int week = 1;
    std::vector<ItemData> allItemData;
    StackInventory groupInventory;
    StackInventory excessInventory;
    std::vector<keys::ActionKey> actionTokens;
    std::vector<keys::QuirkKey> availableQuirkKeys;
    std::set<keys::ActionKey> chapterVisibleActions;
    std::vector<MemberRef> allMemberData;
    bool MemberDied = false;
    engine::Ref<DistrictController> districtController;
    int supporterLoss = 0;
    int weeklyDonation = 0;
    int groupHeat = 0;
    bool hasGeneratedGroupHeat = false;
    bool hasHadLowMoraleEventsThisTurn = false;
    std::vector<MemberRef> removedMember;
    std::vector<MemberRef> membersToRemoveThisTurn;
    std::vector<MemberRef> memberCandidates;
    std::vector<MemberRef> namedSupporters;
    bool chapterWon = false;
    New_EpilogueController::Ending ending = New_EpilogueController::Ending::Continue;
    engine::Ref<GroupStory> groupStoryData;
    engine::Ref<CharacterGeneratorSVG> charGen;
    keys::ActionKey spectacularAction = keys::ActionKey::NONE;
    bool fullyLoaded = false;
    // Set when the data bundle could not be opened, so nothing waits for tables that never come.
    bool loadFailed = false;
    // The in-game year of the current week; the date table keeps it current.
    static constexpr int kFirstYear = 1933;
    int currentYear = kFirstYear;
    int profileID = 0;
    std::string lastSaveGame;

    DataController();

    MemberRef Player() const { return allMemberData.empty() ? nullptr : allMemberData[0]; }
    void SetPlayer(MemberRef player);
    int GroupSize() const { return static_cast<int>(allMemberData.size()); }
    GameSystemData::Chapter Chapter() const { return gameSystemData.gameChapter; }
    static int Support();
    std::vector<MemberRef> ActiveMember() const;
    int ProfileID() const { return profileID; }
    void SetProfileID(int value);
    const std::string& LastSaveGame() const { return lastSaveGame; }
    void SetLastSaveGame(std::string value);

    void LoadData();
    void SetFirstAsFounder();
    static std::string ProcessCSVString(std::string_view inputString);

    // Items and their table.
    static bool Load_ItemData(std::vector<ItemData>& result);
    static std::vector<ItemData> GetBaseItemData();
    static const ItemData* GetBaseItemData(ItemData::ItemKey itemKey);
    // The row of a kind without the error line, for code that has its own fallback.
    static const ItemData* FindBaseItemData(ItemData::ItemKey itemKey);
    static std::vector<ItemData::ItemKey> KnownItemKeys();
    static int GroupOwned(ItemData::ItemKey itemKey);

    // Group values.
    int ChangeSpecificItemData(ItemData::ItemKey itemKey, int changeByAmount, bool showChange, bool track,
                               supporterChangeReason reason);
    void ChangeSupportValue(int supportChange, bool showChange, bool track, supporterChangeReason reason);
    void ChangeMoraleValue(int moraleChange, bool notification, moraleChangeReason changeReason);
    void WriteWeeklyChangeSupporters(int change, supporterChangeReason reason);
    void WriteWeeklyChangeMorale(int change, moraleChangeReason reason);
    int GetMoraleChange(moraleChangeReason reason) const;
    int GetFame() const { return gameSystemData.fame; }
    void ChangeFameValue(int value) { gameSystemData.fame += value; }
    void ChangeLoyalty(MemberData& member, int loyaltyChange);
    void ChangeEnergy(MemberData& member, int energyChange);
    void CheckSupportMilestone();

    // Date table and weeks (game/actions/DataControllerWeeks.cpp).
    std::vector<WeekData> allWeekData;
    void LoadDateData(GameSystemData::Chapter chapter);
    // The row at a 0-based index, clamped into the table with a warning.
    const WeekData& GetCurrentWeekData(int currentWeek);
    int GetCurrentWeek() const { return week; }
    std::string GetCurrentDate();
    int GetCurrentYear();
    bool IsThereHistoricalEvent();
    void ResetWeeklyMoraleAndSupporterChanges();

    // Quirk and statement tables (game/actions/DataControllerQuirks.cpp).
    std::vector<QuirkData> allQuirks;
    std::vector<StatementData> allStatementData;
    void LoadQuirkData();
    const QuirkData* GetSpecificQuirk(keys::QuirkKey quirkKey) const;
    void ApplyRandomQuirkToMember(MemberData& member);
    static std::vector<keys::QuirkKey> FindFittingQuirksForMember(const MemberData& member,
                                                                  const std::vector<keys::QuirkKey>& availableQuirks);
    void LoadStatementData();
    std::vector<std::string> GetListOfStatements(bool defaultStatement, int week, HeatLevel heat, std::string_view skill,
                                                 MemberData::PoliticalView politicalView) const;

    // Action tables, categories and pictures (game/actions/DataControllerActions.cpp).
    static inline ActionCategoryData actionCategories;
    std::vector<ActionData::Ref> allActionData;
    std::map<keys::ActionTextID, std::string> actionPics;
    engine::Ref<ActionObject> currentActionObject;
    static std::vector<ActionData::Ref> Load_ActionData();
    ActionData::Ref FindActionData(keys::ActionKey actionKey) const;
    static bool VisibleInChapter(keys::ActionKey actionKey);

    // The save record of the run (save/DataControllerSerialise.cpp).
    DataController_serialisation Serialise();
    void Deserialise(DataController_serialisation& serialisation);
    void Deserialise_Actions(const std::vector<ActionObject_serialised>& existingActions, keys::ActionKey currentAction);

    // Week cycle (game/DataControllerWeekCycle.cpp, game/DataControllerWeekValues.cpp).
    void NewWeekPreparation();
    bool AreThereHeatEvents();
    void DoNewWeekCalculations();
    void StartNewWeek();
    void RegularReduceIndvidualHeat();
    void RegularReduceGroupHeat();
    void ResetDangerState();
    void SetHasGeneratedGroupHeat(bool value) { hasGeneratedGroupHeat = value; }
    bool GetHasGeneratedGroupHeat() const { return hasGeneratedGroupHeat; }
    void SetHasHadLowMoraleEventsThisTurn(bool value) { hasHadLowMoraleEventsThisTurn = value; }
    int GetMoraleValue() const { return gameSystemData.morale; }
    int GetGroupHeat() const { return groupHeat; }
    void SetGroupHeat(int heat);
    void RemoveTimedOutPotentialMember();
    void RemoveAllMemberOnRemovalList();
    void RegularReduceMemberDelinquencyLifeSpan();
    void CalculateRegularSupportLoss();
    void CalculateRegularDonations();
    int GetRoundedSupportLoss() const { return supporterLoss; }
    int GetLatestAmountOfDonations() const { return weeklyDonation; }
    std::vector<ActionData::Ref> CleanUpImpossibleActions();

    // Chapter flow (game/DataControllerChapters.cpp).
    void EndChapter();
    void OpenChapterEndScreen();
    void PrepareNextChapter();
    void PrepareChapter(GameSystemData::Chapter newChapter);
    static void StartNextChapter();

    // Group membership and candidates (game/DataControllerMembers.cpp, DataControllerCandidates.cpp).
    MemberRef GetSpecificMemberData(int memberIndex) const;
    MemberRef GetSpecificPotentialMemberData(int index) const;
    bool IsFormerMember(const std::string& fullName, MemberRef& formerMember) const;
    MemberRef FindFormerMemberByName(const std::string& fullName) const;
    MemberRef FindMemberByName(const std::string& fullName) const;
    bool IsMember(const MemberData& character) const;
    bool IsMember(const std::string& fullName, MemberRef& member) const;
    void ResetMemberAction(MemberData& memberToReset);
    void AddMemberToBeRemovedThisTurn(const MemberRef& member);
    void RemoveMemberFromGroup(const MemberRef& memberToRemove);
    // False when the hire was refused, so callers filling the group can stop.
    bool HireNewMember(int potentialMemberIndex);
    bool AddMemberToGroup(const MemberRef& newMember);
    void RemoveCandidate(const MemberRef& candidate);
    void AddCandidate(int candidateAmount);
    bool AddCandidate(const MemberRef& candidate, bool noSpouseCheck);
    std::vector<std::string> GetWhichSkillsAreNeededForGroup() const;
    static std::string ReplaceMemberTextTokens(std::string updatedText, const std::vector<MemberRef>& members);
    static std::string ReplaceMemberTextTokens(std::string updatedText, const MemberData* member1,
                                               const MemberData* member2, const MemberData* member3);
    void RemoveMeetingOutcome(const std::string& outcomeToRemove);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine LoadingSequence();
    std::string ComingHistoricScene() const;
    void AddSpouseAsNamedSupporter(const MemberData& person);
    void PutHireOnRunningGroupAction(const MemberRef& hired);
    void Thread_LoadingData();
    void ReadItemTable();
    int* MoraleCounter(moraleChangeReason reason);
    int* SupporterCounter(supporterChangeReason reason);
};
