#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/DebugMode.h"
#include "base/GameSystemData.h"
#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/Provided.h"
#include "base/StackInventory.h"
#include "base/actions/ActionCategoryData.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionKey.h"
#include "base/actions/StatementData.h"
#include "base/actions/WeekData.h"
#include "base/keys/DistrictKey.h"
#include "base/keys/Ending.h"
#include "base/keys/MemberEventKey.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class ActionObject;
class CharacterGeneratorSVG;
class DistrictController;
class PortraitCatalogue;

// clang-format off
#define DC_MORALE_CHANGE_REASON_VALUES(X) \
    X(NONE, 0)                            \
    X(weeklyDecline, 1) X(inkEvents, 2) X(missions, 3) X(arrests, 4) X(deaths, 5) X(releases, 6)
// clang-format on
// clang-format off
#define DC_SUPPORTER_CHANGE_REASON_VALUES(X) \
    X(NONE, 0) X(inkEvents, 1) X(missions, 2) X(weeklyDecline, 3)
// clang-format on
// clang-format off
#define DC_TEXT_PARTICLE_TYPE_VALUES(X) \
    X(morale, 0) X(resource, 1) X(supporters, 2) X(fame, 3) X(loyalty, 4)
// clang-format on

// The part of a run's state that the subsystems read and change: the group values, chapter
// and week, the people, the tables and the few operations they call. The central controller
// is the one implementation; the subsystems see it through `Current()` and never through the
// controller itself, so they stay below it.
class RunState {
public:
    ENGINE_NESTED_ENUM(moraleChangeReason, int, DC_MORALE_CHANGE_REASON_VALUES)
    ENGINE_NESTED_ENUM(supporterChangeReason, int, DC_SUPPORTER_CHANGE_REASON_VALUES)
    ENGINE_NESTED_ENUM(TextParticleType, int, DC_TEXT_PARTICLE_TYPE_VALUES)

    using MemberRef = std::shared_ptr<MemberData>;

    static inline engine::StaticEvent<int> NewMorale;
    static inline engine::StaticEvent<int> NewSupport;
    static inline engine::StaticEvent<> LoadFinished;
    // Items that came into the run or left it (gains, costs, use, the bin); a move between the
    // group, excess and mission inventories raises nothing, so these changes and the run's
    // totals must agree.
    static inline engine::StaticEvent<ItemData::ItemKey, int> ItemsMadeOrSpent;

    // The live run, or none between runs.
    static RunState* Current();

    GameSystemData gameSystemData;
    DebugMode debugMode;
    int HeatThresholdIndividual = 0;
    int finalTurn = 20;
    int week = 1;
    // The year ages count from before a date table is read.
    static constexpr int kFirstYear = 1933;
    bool MemberDied = false;
    bool historicalEventHappening = false;
    // What the player's day-to-day events decided, one after the other.
    std::string playerEventOutcomes;
    int profileID = 0;
    std::string lastSaveGame;

    std::vector<ItemData> allItemData;
    StackInventory groupInventory;
    StackInventory excessInventory;
    std::vector<MemberRef> allMemberData;
    std::vector<MemberRef> removedMember;
    std::vector<MemberRef> membersToRemoveThisTurn;
    std::vector<MemberRef> memberCandidates;
    std::vector<MemberRef> namedSupporters;

    static inline ActionCategoryData actionCategories;
    std::vector<ActionData::Ref> allActionData;
    // Text id -> base name of its location picture ("ActionTextPics.tsv"), so the screens
    // below the controller find an action's picture.
    std::map<keys::ActionTextID, std::string> actionPics;
    std::vector<keys::ActionKey> actionTokens;
    std::set<keys::ActionKey> chapterVisibleActions;
    std::vector<StatementData> allStatementData;
    std::vector<WeekData> allWeekData;
    engine::Ref<ActionObject> currentActionObject;
    // Set by the generator once it made the start group; read through `Portraits()` below it.
    engine::Ref<CharacterGeneratorSVG> charGen;

    RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;
    virtual ~RunState();

    MemberRef Player() const { return allMemberData.empty() ? nullptr : allMemberData[0]; }
    int GroupSize() const { return static_cast<int>(allMemberData.size()); }
    GameSystemData::Chapter Chapter() const { return gameSystemData.gameChapter; }
    int GetCurrentWeek() const { return week; }
    // The in-game year of the current week, from the date table; quiet, as ages read it often.
    int CurrentYear() const;
    int GetFame() const { return gameSystemData.fame; }
    int GetMoraleValue() const { return gameSystemData.morale; }
    static int Support();
    int ProfileID() const { return profileID; }
    void SetProfileID(int value);
    const std::string& LastSaveGame() const { return lastSaveGame; }
    void SetLastSaveGame(std::string value);

    // The item table as read; without a run there are no rows.
    static std::vector<ItemData> GetBaseItemData();
    static const ItemData* GetBaseItemData(ItemData::ItemKey itemKey);
    // The row of a kind without the error line, for code that has its own fallback.
    static const ItemData* FindBaseItemData(ItemData::ItemKey itemKey);
    static std::vector<ItemData::ItemKey> KnownItemKeys();
    static int GroupOwned(ItemData::ItemKey itemKey);
    static std::string ProcessCSVString(std::string_view inputString);
    static void StartNextChapter();

    // The object the run lives on, with the components that keep the rest of its state.
    virtual engine::GameObject& RunObject() = 0;
    // The character generator's part lists, which the people's portraits point into.
    virtual const PortraitCatalogue* Portraits() const = 0;

    virtual int ChangeSpecificItemData(ItemData::ItemKey itemKey, int changeByAmount,
                                       bool showChange, bool track,
                                       supporterChangeReason reason) = 0;
    virtual void ChangeSupportValue(int supportChange, bool showChange, bool track,
                                    supporterChangeReason reason) = 0;
    virtual void ChangeMoraleValue(int moraleChange, bool notification,
                                   moraleChangeReason changeReason) = 0;
    virtual void ChangeLoyalty(MemberData& member, int loyaltyChange) = 0;
    virtual void ChangeEnergy(MemberData& member, int energyChange) = 0;
    virtual void ApplyRandomQuirkToMember(MemberData& member) = 0;
    virtual void SetFirstAsFounder() = 0;
    virtual ActionData::Ref FindActionData(keys::ActionKey actionKey) const = 0;
    // The row at a 0-based index, clamped into the table with a warning.
    virtual const WeekData& GetCurrentWeekData(int currentWeek) = 0;
    virtual std::string GetCurrentDate() = 0;
    // A save of another chapter needs that chapter prepared and its tables read before it applies.
    virtual void PrepareChapter(GameSystemData::Chapter newChapter) = 0;
    // How the run ended, for the epilogue that follows (the outro marks the game's end).
    virtual void SetEnding(keys::Ending how) = 0;
    virtual void LoadData() = 0;
    virtual int DistrictThreatLevel(keys::DistrictKey district) const = 0;
    // The largest the group may grow, player included.
    virtual int MaxMember() const = 0;
    // The highest the group's morale goes.
    virtual int MaxMorale() const = 0;
    // A new person from the run's character generator, at random but for what is given: a
    // gender or orientation other than none, an age of 0 or more, a Jewish flag of 0 or 1 (-1
    // leaves it to chance). Not a spouse; may come married. None without a generator.
    virtual MemberRef GeneratePerson(MemberData::Gender gender, int age, int jewish,
                                     MemberData::SexualOrientation orientation) = 0;
    // The run's district threats, or none.
    virtual DistrictController* Districts() const = 0;
    // Frees the member from his action: no weeks busy, no current action.
    virtual void ResetMemberAction(MemberData& memberToReset) = 0;
    // That many new candidates for hiring.
    virtual void AddCandidate(int candidateAmount) = 0;
    // The person at the front of the candidates; false for a group member's spouse unless
    // `noSpouseCheck`.
    virtual bool AddCandidate(const MemberRef& candidate, bool noSpouseCheck) = 0;
    // The candidate at that place of the list, or none with an error line.
    virtual MemberRef GetSpecificPotentialMemberData(int index) const = 0;
    // Takes the candidate at that place into the group; false, with a log line, when the list is
    // empty, the place lies outside it or the group is full.
    virtual bool HireNewMember(int potentialMemberIndex) = 0;
    // Counts a gain for the progress records and the achievements.
    virtual void TrackGain(ItemData::ItemKey gainedItem, int amount) = 0;
    // The person tokens of a mission text in the current language: the names of the first
    // three members, their gender tokens by index, the additional characters' tokens and the
    // district's name.
    virtual std::string ReplaceMissionTokens(std::string text,
                                             const std::vector<MemberRef>& members,
                                             const std::vector<MemberRef>& additional,
                                             keys::DistrictKey district) const = 0;

    // What the member events test and change beyond the group values above.
    virtual std::vector<keys::MemberEventKey>& NarrativeOutcomes() = 0;
    virtual bool AddMemberToGroup(const MemberRef& newMember) = 0;
    virtual void AddMemberToBeRemovedThisTurn(const MemberRef& member) = 0;
    virtual void RemoveAllMemberOnRemovalList() = 0;
    // A perk by its key's name, so the event catalogue stays below the perk tables.
    virtual bool IsPerkActive(std::string_view perkName) const = 0;
    virtual void GenerateSpouse(MemberData& member) = 0;
    // Each skill the group averages below 4 in, by name, with "much" below 3.
    virtual std::vector<std::string> GetWhichSkillsAreNeededForGroup() const = 0;

protected:
    // The controller announces itself once it is the run, and withdraws when it dies.
    void Provide(engine::Object& owner);
    void Withdraw();
};
