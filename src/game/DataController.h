#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/GameSystemData.h"
#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/RunState.h"
#include "base/StackInventory.h"
#include "base/actions/ActionCategoryData.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionKey.h"
#include "base/actions/ActionTextID.h"
#include "base/actions/HeatLevel.h"
#include "base/actions/QuirkData.h"
#include "base/actions/StatementData.h"
#include "base/actions/WeekData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "narrative/MemberEventController.h"
#include "narrative/New_EpilogueController.h"
#include "save/SavedRun.h"

class ActionObject;
struct ActionObject_serialised;
class CharacterGeneratorSVG;
class DistrictController;
namespace engine {
class Canvas;
}
class GroupStory;

// The one holder of a run's state. Lives in "Persistent", survives scene loads, and is reached
// through `instance`; a second controller destroys its own object.
class DataController : public engine::Behaviour, public RunState, public SavedRun {
public:
    static inline engine::Ref<DataController> instance;

    // What stands in for a scene value that cannot work.
    static constexpr int kDefaultHeatThresholdGroup = 100;
    static constexpr int kDefaultHeatThresholdIndividual = 50;
    static constexpr int kDefaultStartMember = 3;
    static constexpr int kDefaultMaxMember = 8;
    static constexpr int kDefaultStartTurn = 1;
    static constexpr int kDefaultFinalTurn = 20;

    // Values set on the scene.
    int donationInPercentOfSupport = 0;
    int HeatDecreaseGroup = 0;
    int HeatDecreaseIndividual = 0;
    int HeatThresholdGroup = 0;
    int maxMorale = 100;
    int minMorale = 0;
    int MoraleThreshold = 0;
    int startTurn = 1;
    int startMember = 0;
    int maxMember = 0;
    int weeksCandidatesStayAround = 0;
    std::set<int> supportUnlockValues;
    int nextSupportMilestone = 0;
    int lastSupportMilestone = 0;
    int supportUnlockIndex = 0;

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
    std::string missionEventOutcomes;
    bool playerArrested = false;
    std::vector<keys::QuirkKey> availableQuirkKeys;
    engine::Ref<DistrictController> districtController;
    // The controller's own interface canvas, found among its children on first use; none
    // when it has no canvas.
    engine::Canvas* Canvas();
    int supporterLoss = 0;
    int weeklyDonation = 0;
    int groupHeat = 0;
    bool hasGeneratedGroupHeat = false;
    bool hasHadLowMoraleEventsThisTurn = false;
    bool chapterWon = false;
    New_EpilogueController::Ending ending = New_EpilogueController::Ending::Continue;
    engine::Ref<GroupStory> groupStoryData;
    keys::ActionKey spectacularAction = keys::ActionKey::NONE;
    bool fullyLoaded = false;
    // Set when the data bundle could not be opened, so nothing waits for tables that never come.
    bool loadFailed = false;

    DataController();

    void SetPlayer(MemberRef player);
    std::vector<MemberRef> ActiveMember() const;

    void LoadData() override;
    engine::GameObject& RunObject() override { return gameObject(); }
    const PortraitCatalogue* Portraits() const override;
    int DistrictThreatLevel(keys::DistrictKey district) const override;
    int MaxMember() const override { return maxMember; }
    int MaxMorale() const override { return maxMorale; }
    MemberRef GeneratePerson(MemberData::Gender gender, int age, int jewish,
                             MemberData::SexualOrientation orientation) override;
    DistrictController* Districts() const override;
    void TrackGain(ItemData::ItemKey gainedItem, int amount) override;
    std::string ReplaceMissionTokens(std::string text, const std::vector<MemberRef>& members,
                                     const std::vector<MemberRef>& additional,
                                     keys::DistrictKey district) const override;
    void SetFirstAsFounder() override;

    // Items and their table.
    static bool Load_ItemData(std::vector<ItemData>& result);

    // Group values.
    int ChangeSpecificItemData(ItemData::ItemKey itemKey, int changeByAmount, bool showChange,
                               bool track, supporterChangeReason reason) override;
    void ChangeSupportValue(int supportChange, bool showChange, bool track,
                            supporterChangeReason reason) override;
    void ChangeMoraleValue(int moraleChange, bool notification,
                           moraleChangeReason changeReason) override;
    void WriteWeeklyChangeSupporters(int change, supporterChangeReason reason);
    void WriteWeeklyChangeMorale(int change, moraleChangeReason reason);
    int GetMoraleChange(moraleChangeReason reason) const;
    void ChangeFameValue(int value) { gameSystemData.fame += value; }
    void ChangeLoyalty(MemberData& member, int loyaltyChange) override;
    void ChangeEnergy(MemberData& member, int energyChange) override;
    void CheckSupportMilestone();

    // Date table and weeks (game/actions/DataControllerWeeks.cpp).
    void LoadDateData(GameSystemData::Chapter chapter);
    // The row at a 0-based index, clamped into the table with a warning.
    const WeekData& GetCurrentWeekData(int currentWeek) override;
    std::string GetCurrentDate() override;
    int GetCurrentYear();
    bool IsThereHistoricalEvent();
    void ResetWeeklyMoraleAndSupporterChanges();

    // Quirk and statement tables (game/actions/DataControllerQuirks.cpp).
    std::vector<QuirkData> allQuirks;
    void LoadQuirkData();
    const QuirkData* GetSpecificQuirk(keys::QuirkKey quirkKey) const;
    void ApplyRandomQuirkToMember(MemberData& member) override;
    static std::vector<keys::QuirkKey> FindFittingQuirksForMember(
        const MemberData& member, const std::vector<keys::QuirkKey>& availableQuirks);
    void LoadStatementData();
    std::vector<std::string> GetListOfStatements(bool defaultStatement, int week, HeatLevel heat,
                                                 std::string_view skill,
                                                 MemberData::PoliticalView politicalView) const;

    // Action tables, categories and pictures (game/actions/DataControllerActions.cpp).
    static std::vector<ActionData::Ref> Load_ActionData();
    ActionData::Ref FindActionData(keys::ActionKey actionKey) const override;
    static bool VisibleInChapter(keys::ActionKey actionKey);

    // The save record of the run (game/DataControllerSerialise.cpp).
    DataController_serialisation Serialise() override;
    void Deserialise(DataController_serialisation& serialisation) override;
    void Deserialise_Actions(const std::vector<ActionObject_serialised>& existingActions,
                             keys::ActionKey currentAction);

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
    int GetGroupHeat() const { return groupHeat; }
    void SetGroupHeat(int heat);
    void RemoveTimedOutPotentialMember();
    void RemoveAllMemberOnRemovalList() override;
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
    void PrepareChapter(GameSystemData::Chapter newChapter) override;
    void SetEnding(keys::Ending how) override { ending = how; }

    // Group membership and candidates (game/DataControllerMembers.cpp,
    // DataControllerCandidates.cpp).
    MemberRef GetSpecificMemberData(int memberIndex) const;
    MemberRef GetSpecificPotentialMemberData(int index) const override;
    bool IsFormerMember(const std::string& fullName, MemberRef& formerMember) const;
    MemberRef FindFormerMemberByName(const std::string& fullName) const;
    MemberRef FindMemberByName(const std::string& fullName) const;
    bool IsMember(const MemberData& character) const;
    bool IsMember(const std::string& fullName, MemberRef& member) const;
    void ResetMemberAction(MemberData& memberToReset) override;
    void AddMemberToBeRemovedThisTurn(const MemberRef& member) override;
    void RemoveMemberFromGroup(const MemberRef& memberToRemove);
    // False when the hire was refused, so callers filling the group can stop.
    bool HireNewMember(int potentialMemberIndex) override;
    bool AddMemberToGroup(const MemberRef& newMember) override;
    std::vector<keys::MemberEventKey>& NarrativeOutcomes() override { return narrativeOutcomes; }
    bool IsPerkActive(std::string_view perkName) const override;
    void GenerateSpouse(MemberData& member) override;
    void RemoveCandidate(MemberRef candidate);
    void AddCandidate(int candidateAmount) override;
    bool AddCandidate(const MemberRef& candidate, bool noSpouseCheck) override;
    std::vector<std::string> GetWhichSkillsAreNeededForGroup() const override;
    static std::string ReplaceMemberTextTokens(std::string updatedText,
                                               const std::vector<MemberRef>& members);
    static std::string ReplaceMemberTextTokens(std::string updatedText, const MemberData* member1,
                                               const MemberData* member2,
                                               const MemberData* member3);
    void RemoveMeetingOutcome(const std::string& outcomeToRemove);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SubscribePersonMessages();
    void UnsubscribePersonMessages();
    void LogMemberInjured(MemberData& member, int woundedWeeks);
    void LogMemberDied(MemberData& member);
    void LogSkillChange(MemberData& member, MemberData::Ability skill, int value);
    void AskArrestTutorial(MemberData& arrested);
    void SubscribeAchievementHooks();
    void CheckTuning();
    void ReleaseVanishedAction(const ActionObject_serialised& saved);
    // What a hand-edited or damaged save needs before and after it is applied
    // (game/DataControllerLoadMends.cpp); each logs what it changed.
    void MendLoadedRecord(DataController_serialisation& serialisation);
    void MendMemberActions();
    engine::Routine LoadingSequence();
    // What follows a historic scene: the week goes on, or after the last week the outro.
    void AfterHistoricScene();
    void QuietForHistoricStory();
    std::string ComingHistoricScene() const;
    void AddSpouseAsNamedSupporter(const MemberData& person);
    void PutHireOnRunningGroupAction(const MemberRef& hired);
    void Thread_LoadingData();
    void ReadItemTable();
    int* MoraleCounter(moraleChangeReason reason);
    int* SupporterCounter(supporterChangeReason reason);
    engine::Ref<engine::Canvas> canvas_;
};
