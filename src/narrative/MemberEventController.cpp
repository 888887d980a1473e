#include "narrative/MemberEventController.h"

#include <algorithm>
#include <cctype>

#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "narrative/UnlockCardSlot.h"

namespace {

using Key = keys::MemberEventKey;
using MemberRef = MemberEventController::MemberRef;
using Condition = memberevents::CharacterCondition;
using Affected = memberevents::AffectedCharacters;
using Handler = memberevents::CharacterCondition::ConditionHandler;
using OutcomeHandler = memberevents::CharacterOutcome::OutcomeHandler;

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class E>
std::string Name(E value) {
    return engine::Enum<E>::Name(value);
}

// Each person goes to a free slot drawn uniformly, so the first candidate of a pool is a
// random one and every choice starts from a fresh order.
std::vector<MemberRef> Shuffled(const std::vector<MemberRef>& list) {
    std::vector<MemberRef> slots(list.size());
    std::vector<bool> taken(list.size(), false);
    const int count = static_cast<int>(list.size());
    for (const auto& person : list) {
        int slot = engine::Random::Range(0, count);
        while (taken[slot]) slot = engine::Random::Range(0, count);
        taken[slot] = true;
        slots[slot] = person;
    }
    return slots;
}

std::string PoolLine(const char* title, const std::vector<MemberRef>& pool) {
    std::string line = title;
    for (const auto& person : pool) line += " " + person->fullName();
    return line;
}

bool HandlerPasses(Handler handler, bool value) {
    if (handler == Handler::TRUE) return value;
    if (handler == Handler::FALSE) return !value;
    return true;
}

int RoleOf(Affected target) {
    switch (target) {
        case Affected::ONE:
            return 0;
        case Affected::TWO:
            return 1;
        case Affected::THREE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

MemberEventController::MemberEventController()
    : potencialMemberEvents(engine::Enum<MemberEventKey>::Values()) {}

void MemberEventController::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    MemberData::DiedInPrison.Subscribe(this, &MemberEventController::NoteDeathInPrison);
}

void MemberEventController::OnDestroy() {
    MemberData::DiedInPrison.Unsubscribe(this, &MemberEventController::NoteDeathInPrison);
    engine::ReleaseSingleton(instance, this);
}

void MemberEventController::NoteDeathInPrison(MemberData& member) {
    if (instance.Get() != this) return;
    meetingOutcomes +=
        std::string(member.pregnant ? "DIEDPREGNANT;" : "DIEDINPRISON;") + member.fullName() + "_";
}

MemberEventController::MemberEvent MemberEventController::FindFittingEvent() {
    MemberEvent none;
    RunState* run = RunState::Current();
    if (!run || run->debugMode.disableMemberEvents || potencialMemberEvents.empty()) return none;
    std::vector<MemberEvent> fitting = FittingEvents(*run);
    if (fitting.empty()) return none;

    int maximum = 0;
    std::vector<MemberEvent> kept;
    for (auto& event : fitting) {
        const int priority = static_cast<int>(event.priority);
        if (priority < maximum) continue;
        if (priority > maximum) {
            maximum = priority;
            kept.clear();
        }
        kept.push_back(event);
    }
    MemberEvent chosen = kept[engine::Random::Range(0, static_cast<int>(kept.size()))];
    auto inPool =
        std::find(potencialMemberEvents.begin(), potencialMemberEvents.end(), chosen.identifier);
    if (inPool != potencialMemberEvents.end()) potencialMemberEvents.erase(inPool);

    std::string priorityName = Name(chosen.priority);
    std::transform(priorityName.begin(), priorityName.end(), priorityName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string line = "Event\t + Choosen Event: " + Name(chosen.identifier) +
                       "\n + Possible Events (Priority: " + priorityName +
                       "): " + std::to_string(kept.size()) + "/" + std::to_string(fitting.size()) +
                       "/" + std::to_string(potencialMemberEvents.size()) + "\n";
    for (const auto& event : kept) line += "\t" + Name(event.identifier) + "\n";
    engine::Log::Info(line);
    return chosen;
}

std::vector<MemberEventController::MemberEvent> MemberEventController::FittingEvents(
    RunState& run) {
    std::vector<MemberEventObject*> objects = engine::FindObjectsOfType<MemberEventObject>();
    engine::Log::Info("Found memberEventObjects: " + std::to_string(objects.size()));
    RebuildPools(run);
    std::vector<MemberEvent> fitting;
    for (MemberEventObject* object : objects) {
        if (!Contains(potencialMemberEvents, object->memberEventKey)) continue;
        Trio cast;
        if (!ConditionsMet(run, *object, cast)) continue;
        MemberEvent event;
        event.characters = cast;
        // The cast and the vanish flags are this object's own: a later object's test must
        // not change what this event carries.
        for (int role = 0; role < 3; ++role) {
            if (!cast[role]) continue;
            event.members.push_back(cast[role]);
            if (vanishingChars[role]) event.membersToRemove.push_back(cast[role]);
        }
        event.correspondingMemberEventObject = object;
        event.identifier = object->memberEventKey;
        event.priority = object->priority;
        event.inkJSONAsset = object->inkJSONAsset;
        fitting.push_back(std::move(event));
    }
    return fitting;
}

void MemberEventController::RebuildPools(RunState& run) {
    groupMembers.clear();
    activeGroupMembers.clear();
    inactiveGroupMembers.clear();
    spousesOfGroupMembers.clear();
    formerMembers = run.removedMember;
    for (size_t i = 1; i < run.allMemberData.size(); ++i) {
        const MemberRef& member = run.allMemberData[i];
        if (!member) continue;
        groupMembers.push_back(member);
        if (MemberRef spouse = member->spouse.lock()) spousesOfGroupMembers.push_back(spouse);
        if (member->IsMemberActive())
            activeGroupMembers.push_back(member);
        else
            inactiveGroupMembers.push_back(member);
    }
    auto logPools = [this] {
        engine::Log::Info(PoolLine("Pools\tActive Members:", activeGroupMembers) +
                          PoolLine("\n\tInactive Members:", inactiveGroupMembers) +
                          PoolLine("\n\tSpouses:", spousesOfGroupMembers) +
                          PoolLine("\n\tFormer Members:", formerMembers));
    };
    logPools();
    spousesOfGroupMembers = Shuffled(spousesOfGroupMembers);
    formerMembers = Shuffled(formerMembers);
    activeGroupMembers = Shuffled(activeGroupMembers);
    inactiveGroupMembers = Shuffled(inactiveGroupMembers);
    logPools();
}

bool MemberEventController::ConditionsMet(RunState& run, MemberEventObject& object, Trio& cast) {
    currentlyChecked = object.memberEventKey;
    const std::string key = Name(object.memberEventKey);
    auto fail = [&](const std::string& reason) {
        engine::Log::Info(key + ": " + reason);
        return false;
    };
    const int morale = run.GetMoraleValue();
    const auto& narrative = run.NarrativeOutcomes();
    if (run.GroupSize() > object.groupSmallerThan) return fail("Group too big");
    if (morale >= object.moraleSmallerThan) return fail("Moral too high");
    if (morale <= object.moraleBiggerThan) return fail("Moral too low");
    if (object.requiresNarrativeOutcome != Key::NONE &&
        !Contains(narrative, object.requiresNarrativeOutcome))
        return fail("Narrative Outcome missing " + Name(object.requiresNarrativeOutcome));
    for (Key forbidden : object.notNarrativeOutcome)
        if (Contains(narrative, forbidden))
            return fail("Narrative Outcome exists " + Name(forbidden));
    if (object.requiredMissionToken != keys::ActionKey::NONE &&
        !Contains(run.actionTokens, object.requiredMissionToken))
        return fail("Mission Token missing " + Name(object.requiredMissionToken));
    if (!object.perkActive.empty() && object.perkActive != "NONE" &&
        !run.IsPerkActive(object.perkActive))
        return fail("Perk not active " + object.perkActive);
    for (const auto& item : object.requiredItems) {
        if (item.key == ItemData::ItemKey::NONE) continue;
        const int owned = RunState::GroupOwned(item.key);
        if (owned < item.amount)
            return fail("Not enough " + Name(item.key) + " in Group Inventory: " +
                        std::to_string(owned) + " needed " + std::to_string(item.amount));
    }
    const int current = run.GetCurrentWeek();
    bool weekPasses = true;
    switch (object.weekCondition) {
        case memberevents::WeekCondition::AFTER_WEEK:
            weekPasses = current > object.week;
            break;
        case memberevents::WeekCondition::BEFORE_WEEK:
            weekPasses = current < object.week;
            break;
        case memberevents::WeekCondition::AT_WEEK:
            weekPasses = current == object.week;
            break;
        default:
            break;
    }
    if (!weekPasses)
        return fail("Failed " + Name(object.weekCondition) + " " + std::to_string(object.week) +
                    ", Current Week:" + std::to_string(current));

    resultPath.clear();
    if (!GroupConditions(object)) {
        engine::Log::Warning(object.gameObject().Name() +
                             " is missing a condition for the first Character!");
        return false;
    }
    Trio working;
    if (!CastRole(0, working)) return fail("NO combination:" + resultPath);
    choosenCharacters = working;
    cast = working;
    return true;
}

bool MemberEventController::GroupConditions(const MemberEventObject& object) {
    vanishingChars = {false, false, false};
    for (auto& list : characterCondition) list.clear();
    for (const auto& condition : object.characterConditions) {
        const int role = RoleOf(condition.makeThisCharacter);
        if (role < 0) {
            engine::Log::Warning(Name(object.memberEventKey) +
                                 " has strange Target: " + Name(condition.makeThisCharacter));
            continue;
        }
        if (condition.removeBeforeEvent) vanishingChars[role] = true;
        characterCondition[role].push_back(condition);
    }
    return !characterCondition[0].empty();
}

bool MemberEventController::CastRole(int role, Trio& cast) {
    static constexpr const char* kRoleNames[] = {"ONE", "TWO", "THREE"};
    const auto& conditions = characterCondition[role];
    std::vector<MemberRef> candidates = TestCondition(conditions[0], cast);
    for (size_t i = 1; i < conditions.size(); ++i) {
        if (candidates.empty()) return false;
        std::vector<MemberRef> passing = TestCondition(conditions[i], cast);
        std::erase_if(candidates,
                      [&](const MemberRef& person) { return !Contains(passing, person); });
    }
    resultPath += "\nCandidates for Condition[" + std::string(kRoleNames[role]) +
                  "]: " + std::to_string(candidates.size());
    if (candidates.empty()) return false;
    if (role + 1 < 3 && !characterCondition[role + 1].empty()) {
        for (const auto& candidate : candidates) {
            cast[role] = candidate;
            if (CastRole(role + 1, cast)) return true;
        }
        cast[role] = nullptr;
        return false;
    }
    cast[role] = candidates.front();
    return true;
}

std::vector<MemberRef> MemberEventController::TestCondition(const Condition& condition,
                                                            const Trio& cast) {
    resultPath += "\n  Condition Preset[";
    for (int role = 0; role < 2; ++role)
        if (cast[role]) resultPath += cast[role]->surName + " ";
    resultPath += cast.three ? cast.three->surName + "]" : "]";

    std::vector<MemberRef> pool;
    using Type = Condition::CharacterType;
    switch (condition.characterType) {
        case Type::ACTIVE_GROUP_MEMBER:
            pool = activeGroupMembers;
            break;
        case Type::INACTIVE_GROUP_MEMBER:
            pool = inactiveGroupMembers;
            break;
        case Type::FORMER_MEMBER:
            pool = formerMembers;
            break;
        case Type::SPOUSE_OF_MEMBER:
            pool = spousesOfGroupMembers;
            break;
        default:
            if (RunState* run = RunState::Current())
                if (MemberRef player = run->Player()) pool.push_back(player);
            break;
    }
    std::erase_if(pool, [&](const MemberRef& person) {
        return !person || person == cast.one || person == cast.two || person == cast.three;
    });
    resultPath += " Candidates: ";
    for (const auto& person : pool) resultPath += person->fullName() + "|";

    std::vector<MemberRef> result;
    for (const auto& person : pool) {
        resultPath += "\n   Checking " + person->fullName();
        const bool passes = Passes(condition, *person, cast);
        if (passes == (condition.logicalOperator == Condition::LogicalOperator::AND))
            result.push_back(person);
    }
    resultPath += " Found " + std::to_string(result.size()) + ":";
    for (const auto& person : result) resultPath += " " + person->surName;
    return result;
}

bool MemberEventController::Passes(const Condition& c, const MemberData& person,
                                   const Trio& cast) const {
    const auto& tokens = person.memberEventOutcomeToken;
    if (c.ageBelow != 0 && person.age() >= c.ageBelow) return false;
    if (c.characterHasOutcomeToken != Key::NONE && !Contains(tokens, c.characterHasOutcomeToken))
        return false;
    for (Key token : c.additionalOutcomeToken)
        if (!Contains(tokens, token)) return false;
    for (Key token : c.doesntHaveOutcomeToken)
        if (Contains(tokens, token)) return false;
    if (c.familyStatus != MemberData::MaritalStatus::none && person.familyStatus != c.familyStatus)
        return false;
    if (c.gender != MemberData::Gender::none && person.gender != c.gender) return false;
    if (c.heatIsHigherThan != 0 && person.individualHeat <= c.heatIsHigherThan) return false;
    if (c.heatIsLowerThan != 0 && person.individualHeat >= c.heatIsLowerThan) return false;
    if (!HandlerPasses(c.jewish, person.jewish)) return false;
    if (c.spouseIsMemberOfGroup != Handler::ANY) {
        const MemberRef spouse = person.spouse.lock();
        const bool inGroup = spouse && Contains(groupMembers, spouse);
        if (!HandlerPasses(c.spouseIsMemberOfGroup, inGroup)) return false;
    }
    if (c.loyaltyIsHigherThan != 0 && person.loyalty <= c.loyaltyIsHigherThan) return false;
    if (c.loyaltyIsLowerThan != 0 && person.loyalty >= c.loyaltyIsLowerThan) return false;
    if (!HandlerPasses(c.pregnant, person.pregnant)) return false;
    if (c.sexualOrientation != MemberData::SexualOrientation::none &&
        person.sexualOrientation != c.sexualOrientation)
        return false;
    if (c.status != MemberData::Status::none && person.status != c.status) return false;
    if (!c.characterQuirks.empty() && !Contains(c.characterQuirks, person.characterQuirk) &&
        !Contains(c.characterQuirks, keys::QuirkKey::none))
        return false;
    if (!c.skinTone.empty() && person.skinTone != c.skinTone) return false;
    if (c.politicalView != MemberData::PoliticalView::NONE &&
        person.politicalView != c.politicalView)
        return false;
    if (c.occupation != MemberData::Occupation::NONE && person.occupation != c.occupation)
        return false;
    if (c.occupationCategory != MemberData::OccupationCategory::NONE &&
        person.occupationCategory != c.occupationCategory)
        return false;
    if (c.spouseOf != Condition::SpouseOf::NONE) {
        const MemberRef& bound = cast[static_cast<int>(c.spouseOf) - 1];
        if (!bound || bound->spouse.lock().get() != &person) return false;
    }
    return true;
}

void MemberEventController::ApplyOutcome(const MemberEvent& memberEvent, int pickedOutcomeIndex) {
    const std::string key = Name(memberEvent.identifier);
    engine::Log::Info("+++ " + key + " +++ APPLIED OUTCOME: " + std::to_string(pickedOutcomeIndex));
    MemberEventObject* object = memberEvent.correspondingMemberEventObject.Get();
    RunState* run = RunState::Current();
    if (!object || !run) {
        engine::Log::Warning(key + ": can't apply any outcome - did you call this via console?");
        return;
    }
    memberevents::Outcome outcome;
    if (pickedOutcomeIndex < 0 || pickedOutcomeIndex >= static_cast<int>(object->outcomes.size()))
        engine::Log::Warning("No Outcome defined for " + key + " : " +
                             std::to_string(pickedOutcomeIndex));
    else
        outcome = object->outcomes[pickedOutcomeIndex];

    run->ChangeMoraleValue(outcome.moraleChangesBy, true, RunState::moraleChangeReason::inkEvents);
    if (outcome.addToGroupNarrativeOutcomes)
        run->NarrativeOutcomes().push_back(memberEvent.identifier);
    if (outcome.addOtherGroupNarativeOutcome != Key::NONE)
        run->NarrativeOutcomes().push_back(outcome.addOtherGroupNarativeOutcome);
    for (const auto& change : outcome.itemChanges)
        run->ChangeSpecificItemData(change.itemKey, change.changesBy, true, true,
                                    RunState::supporterChangeReason::inkEvents);
    const MemberData* first = memberEvent.characters.one.get();
    for (keys::ActionKey token : outcome.addedMissionTokens) {
        run->actionTokens.push_back(token);
        if (UnlockCardSlot* card = UnlockCardSlot::Current())
            if (!card->ShowForToken(token, first))
                engine::Log::Warning(
                    key + "\t Couldn't find matching ActionMarker: " + Name(token) + "\n");
    }
    for (keys::ActionKey token : outcome.removedMissionTokens) {
        auto found = std::find(run->actionTokens.begin(), run->actionTokens.end(), token);
        if (found != run->actionTokens.end()) run->actionTokens.erase(found);
    }
    for (const auto& characterOutcome : outcome.characterOutcomes) {
        std::vector<MemberRef> affected;
        const int role = RoleOf(characterOutcome.characterAffected);
        if (role >= 0) {
            if (memberEvent.characters[role]) affected.push_back(memberEvent.characters[role]);
        } else if (characterOutcome.characterAffected == Affected::PLAYER_CHARACTER) {
            if (MemberRef player = run->Player()) affected.push_back(player);
        } else if (characterOutcome.characterAffected == Affected::ENTIRE_GROUP) {
            // A copy: removing a person changes the group while the changes walk it.
            for (const auto& member : run->allMemberData)
                if (member) affected.push_back(member);
        }
        for (const auto& person : affected) ApplyToPerson(*run, characterOutcome, person);
    }
}

void MemberEventController::ApplyToPerson(RunState& run,
                                          const memberevents::CharacterOutcome& outcome,
                                          const MemberRef& person) {
    for (Key token : outcome.addMemberEventTokens) person->memberEventOutcomeToken.push_back(token);
    for (Key token : outcome.removeMemberEventTokens) {
        auto& tokens = person->memberEventOutcomeToken;
        auto found = std::find(tokens.begin(), tokens.end(), token);
        if (found != tokens.end()) tokens.erase(found);
    }
    if (outcome.familyStatusChangesTo != MemberData::MaritalStatus::none) {
        person->familyStatus = outcome.familyStatusChangesTo;
        if (outcome.familyStatusChangesTo == MemberData::MaritalStatus::married)
            run.GenerateSpouse(*person);
    }
    if (outcome.occupationChangesTo != MemberData::Occupation::NONE) {
        person->occupation = outcome.occupationChangesTo;
        for (auto category : engine::Enum<MemberData::OccupationCategory>::Values()) {
            if (category == MemberData::OccupationCategory::NONE) continue;
            if (Contains(MemberData::GetJobList(category), outcome.occupationChangesTo)) {
                person->occupationCategory = category;
                break;
            }
        }
    }
    person->SetIndividualHeat(person->individualHeat + outcome.heatChangesBy);
    if (outcome.joinGroup == OutcomeHandler::TRUE) run.AddMemberToGroup(person);
    run.ChangeLoyalty(*person, outcome.loyaltyChangesBy);
    if (outcome.pregnancyChangesTo == OutcomeHandler::TRUE) person->pregnant = true;
    if (outcome.pregnancyChangesTo == OutcomeHandler::FALSE) person->pregnant = false;
    if (outcome.removeFromGroup == OutcomeHandler::TRUE) {
        run.AddMemberToBeRemovedThisTurn(person);
        run.RemoveAllMemberOnRemovalList();
    }
    if (outcome.sentOnMission != keys::ActionKey::NONE)
        SendOnMission(run, outcome.sentOnMission, person);
    if (outcome.statusChangesTo != MemberData::Status::none)
        person->status = outcome.statusChangesTo;
}

void MemberEventController::SendOnMission(RunState& run, keys::ActionKey action,
                                          const MemberRef& person) {
    ActionData::Ref data = run.FindActionData(action);
    if (!data) return;
    ActionObject* target = nullptr;
    for (ActionObject* running : run.RunObject().GetComponentsInChildren<ActionObject>())
        if (running->actionKey == action) target = running;
    if (!target) {
        target = ActionObject::Create(action);
        if (!target) return;
        target->Initialise(data);
    }
    person->AddMemberToAction(*target);
}
