#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/DelinquencyData.h"
#include "base/MemberDataEnums.h"
#include "base/PortraitDataIDs.h"
#include "base/PortraitDataSVG.h"
#include "base/actions/ActionKey.h"
#include "base/actions/ActionType.h"
#include "base/actions/HeatLevel.h"
#include "base/actions/QuirkKey.h"
#include "base/keys/MemberEventKey.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class ActionData;
class ActionObject;

// One person of a run: player character, member, candidate, supporter, spouse, persecuted.
// Links to other persons are kept as ids for saving and rebuilt after loading.
class MemberData : public std::enable_shared_from_this<MemberData> {
public:
    ENGINE_NESTED_ENUM(Ability, int, MEMBER_ABILITY_VALUES)
    ENGINE_NESTED_ENUM(Gender, int, MEMBER_GENDER_VALUES)
    ENGINE_NESTED_ENUM(SexualOrientation, int, MEMBER_SEXUAL_ORIENTATION_VALUES)
    ENGINE_NESTED_ENUM(MaritalStatus, int, MEMBER_MARITAL_STATUS_VALUES)
    ENGINE_NESTED_ENUM(Skintone, int, MEMBER_SKINTONE_VALUES)
    ENGINE_NESTED_ENUM(Status, int, MEMBER_STATUS_VALUES)
    ENGINE_NESTED_ENUM(OccupationCategory, int, MEMBER_OCCUPATION_CATEGORY_VALUES)
    ENGINE_NESTED_ENUM(PoliticalView, int, MEMBER_POLITICAL_VIEW_VALUES)
    ENGINE_NESTED_ENUM(Occupation, int, MEMBER_OCCUPATION_VALUES)

    static constexpr int BASE_SKILLPOINTS = 12;
    static inline int highestCharacterID = 0;
    // Raised before the death is recorded, so the meeting outcomes name it in the order it came.
    static inline engine::StaticEvent<MemberData&> DiedInPrison;
    // The person record cannot word a message itself; whoever owns the message log does.
    static inline engine::StaticEvent<MemberData&, int> Injured;
    static inline engine::StaticEvent<MemberData&> Died;
    static inline engine::StaticEvent<MemberData&, Ability, int> SkillChangeAnnounced;

    std::string surName;
    std::string lastName;
    int charID = 0;
    PortraitDataSVG portraitDataSVG;
    PortraitDataIDs portraitIDs;
    keys::QuirkKey characterQuirk = keys::QuirkKey::none;
    bool exhausted = false;
    int birthyear = 1910;
    Occupation occupation = Occupation::NONE;
    Occupation originalOccupation = Occupation::NONE;
    OccupationCategory occupationCategory = OccupationCategory::NONE;
    PoliticalView politicalView = PoliticalView::NONE;
    int conspiracy = 1;
    int empathy = 1;
    int propaganda = 1;
    int strength = 1;
    int literacy = 1;
    Gender gender = Gender::none;
    SexualOrientation sexualOrientation = SexualOrientation::none;
    MaritalStatus familyStatus = MaritalStatus::none;
    bool pregnant = false;
    // Persons are shared records; the spouse link is weak and rebuilt from spouseID on load.
    std::weak_ptr<MemberData> spouse;
    int spouseID = -1;
    // Holds a spouse the generator made until the controller's lists take it in; one way only,
    // so two spouses never keep each other alive.
    std::shared_ptr<MemberData> generatedSpouse;
    bool jewish = false;
    std::string skinTone = "white";
    Skintone skinTone2 = Skintone::human;
    int level = 1;
    int xp = 0;
    int weeksBusy = 0;
    keys::ActionKey currentActionKey = keys::ActionKey::NONE;
    bool isDoingSomethingDangerous = false;
    bool isPlayerCharacter = false;
    Status status = Status::active;
    int injuredWeeks = 0;
    int individualHeat = 0;
    int roundsArrested = 0;
    int timesCharacterGotArrested = 0;
    std::vector<DelinquencyData> delinquencies;
    std::vector<keys::MemberEventKey> memberEventOutcomeToken;
    int loyalty = 50;
    int energy = 100;
    int emigrationWish = 0;
    bool isPersecuted = false;

    // The saved fields, in the order the save files list them.
    template <class V>
    void Fields(V& v) {
        v("surName", surName);
        v("lastName", lastName);
        v("charID", charID);
        v("portraitIDs", portraitIDs);
        v("characterQuirk", characterQuirk);
        v("exhausted", exhausted);
        v("birthyear", birthyear);
        v("occupation", occupation);
        v("originalOccupation", originalOccupation);
        v("occupationCategory", occupationCategory);
        v("politicalView", politicalView);
        v("conspiracy", conspiracy);
        v("empathy", empathy);
        v("propaganda", propaganda);
        v("strength", strength);
        v("literacy", literacy);
        v("gender", gender);
        v("sexualOrientation", sexualOrientation);
        v("familyStatus", familyStatus);
        v("pregnant", pregnant);
        v("spouseID", spouseID);
        v("jewish", jewish);
        v("skinTone", skinTone);
        v("level", level);
        v("xp", xp);
        v("weeksBusy", weeksBusy);
        v("currentActionKey", currentActionKey);
        v("isDoingSomethingDangerous", isDoingSomethingDangerous);
        v("isPlayerCharacter", isPlayerCharacter);
        v("status", status);
        v("injuredWeeks", injuredWeeks);
        v("individualHeat", individualHeat);
        v("roundsArrested", roundsArrested);
        v("timesCharacterGotArrested", timesCharacterGotArrested);
        v("delinquencies", delinquencies);
        v("memberEventOutcomeToken", memberEventOutcomeToken);
        v("loyalty", loyalty);
        v("energy", energy);
        v("emigrationWish", emigrationWish);
        v("isPersecuted", isPersecuted);
    }

    void Initialize();
    static bool FindByID(int wantedID, std::shared_ptr<MemberData>& result);

    std::string fullName() const { return surName + " " + lastName; }
    std::string abbreviatedName() const;
    int age() const;
    void SetAge(int value);
    bool IsGroupMemberSpouse() const;

    int GetSkillValue(Ability ability, bool getMaxValue) const;
    int SkillSum() const { return conspiracy + empathy + propaganda + strength + literacy; }
    float SkillAverage() const { return static_cast<float>(SkillSum()) / 5.0f; }
    void ChangeSkillValue(Ability skill, int value, bool inform);
    void ChangeXPValue(int value) { xp += value; }
    int GetXP() const { return xp; }
    std::string GetAbilityInSpecificSkill(Ability skill) const;
    // How well the person would do the action, as a rating word (a key of the statements).
    std::string GetAbilityToDoAction(const ActionData& action) const;

    int GetIndividualHeat() const { return individualHeat; }
    int SetIndividualHeat(int heat);
    HeatLevel GetIndividualHeatEnum() const;
    bool GetIsDoingSomethingDangerous() const { return isDoingSomethingDangerous; }
    void SetIsDoingSomethingDangerous(bool value) { isDoingSomethingDangerous = value; }
    bool IsMemberActive() const { return status != Status::arrested && status != Status::dead; }
    bool IsMemberInjured() const { return status == Status::injured || injuredWeeks > 0; }
    int GetHowLongMemberIsInjured() const { return injuredWeeks; }
    int GetHowLongMemberIsArrested() const { return roundsArrested; }
    void SetHowLongMemberIsArrested(int weeks) { roundsArrested = weeks; }
    bool Injure(int woundedWeeks);
    void Die(bool inPrison);
    bool Recuperate();

    static const std::vector<Occupation>& GetJobList(OccupationCategory category);
    void Serialise();
    void Deserialise();

    // The planned action the person is bound to (base/actions/MemberDataActions.cpp). Only
    // `currentActionKey` is saved; whoever re-creates the actions rebuilds this link.
    engine::Ref<ActionObject> currentActionObject;
    ActionObject* GetCurrentActionObject() const;
    keys::ActionType CurrentActionType() const;
    void SetCurrentActionObject(ActionObject* action);
    void AddMemberToAction(ActionObject& action);
    void RemoveMemberFromAction();

    // The word for a rating, shared by the skill and action ratings.
    static std::string RatingWord(int value);

private:
    int RawSkill(Ability ability) const;
};

// Saves and the people tables refer to occupations by these numbers.
static_assert(engine::kDeclaredCount<MemberData::Occupation> == 67);
static_assert(static_cast<int>(MemberData::Occupation::Attorney) == 7);
static_assert(static_cast<int>(MemberData::Occupation::Teacher) == 11);
static_assert(static_cast<int>(MemberData::Occupation::Actor) == 28);
static_assert(static_cast<int>(MemberData::Occupation::Barber) == 43);
static_assert(static_cast<int>(MemberData::Occupation::Servant) == 60);
static_assert(static_cast<int>(MemberData::Occupation::Merchant) == 66);
