#include "members/ProgressTracker.h"

#include <algorithm>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "localisation/Localisation.h"
#include "members/CharacterGeneratorSVG.h"

namespace {

std::string PerkName(keys::PerkKey key) { return engine::Enum<keys::PerkKey>::Name(key); }

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps the first of each perk; says so when a save repeated one.
void DropRepeated(std::vector<keys::PerkKey>& list, std::string_view listName) {
    std::vector<keys::PerkKey> kept;
    for (keys::PerkKey perk : list) {
        if (Holds(kept, perk)) {
            engine::Log::Warning("Progress	The saved " + std::string(listName) + " repeat " +
                                 PerkName(perk) + "; it is kept once.\n");
            continue;
        }
        kept.push_back(perk);
    }
    list = std::move(kept);
}

template <class K>
int CountOf(const std::map<K, int>& counts, int elementID) {
    auto found = counts.find(static_cast<K>(elementID));
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

void ProgressTracker::Awake() {
    engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerComponent);
}

void ProgressTracker::OnEnable() {
    languageSubscription_ =
        GlobalEvent::Change_UpdateLanguage.Subscribe(this, [this] { UpdateLanguage(); });
}

void ProgressTracker::OnDisable() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
    languageSubscription_ = 0;
}

void ProgressTracker::OnDestroy() { engine::ReleaseSingleton(instance, this); }

ProgressTracker* ProgressTracker::CreateLongLived() {
    if (ProgressTracker* live = instance.Get()) return live;
    engine::GameObject* holder = engine::GameObject::Create("ProgressTracker");
    engine::DontDestroyOnLoad(holder);
    return holder->AddComponent<ProgressTracker>();
}

void ProgressTracker::ProgressData::Track(ItemData::ItemKey gainedItem, int amount) {
    int total = itemsGained[gainedItem] += amount;
    engine::Log::Info("Progress\t" + engine::Enum<ItemData::ItemKey>::Name(gainedItem) +
                      " gained " + std::to_string(amount) + ", new value " + std::to_string(total) +
                      "\n\t");
}

void ProgressTracker::ProgressData::Track(const ActionData& mission) {
    const int actions = ++actionFullfilled[mission.actionKey];
    const int categories = ++categoryFullfilled[mission.category];
    ++actionTypesFullfilled[mission.actionType];
    engine::Log::Info("Progress\t" + engine::Enum<keys::ActionKey>::Name(mission.actionKey) +
                      " succeeded " + std::to_string(actions) + " times\n\t" +
                      engine::Enum<keys::CategoryKey>::Name(mission.category) + " succeeded " +
                      std::to_string(categories) + " times");
}

std::vector<keys::PerkKey> ProgressTracker::ProgressData::UnappliedFromOtherChapters() const {
    std::vector<PerkKey> all;
    if (unappliedBonuses.empty()) engine::Log::Warning("No unappliedBonuses!");
    for (const auto& list : unappliedBonuses) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void ProgressTracker::ProgressData::Sanitise() {
    constexpr size_t kChapters = 4;
    if (unappliedBonuses.size() > kChapters) {
        // The extra lists hold contacts the player won and never used; the last chapter's list
        // keeps them offered rather than losing them.
        engine::Log::Warning("Progress	The save holds " + std::to_string(unappliedBonuses.size()) +
                             " lists of unused bonuses; the lists past the fourth join the "
                             "fourth.\n");
        for (size_t i = kChapters; i < unappliedBonuses.size(); ++i)
            unappliedBonuses[kChapters - 1].insert(unappliedBonuses[kChapters - 1].end(),
                                                   unappliedBonuses[i].begin(),
                                                   unappliedBonuses[i].end());
    }
    unappliedBonuses.resize(kChapters);
    DropRepeated(activePerks, "active perks");
    for (auto& list : unappliedBonuses) DropRepeated(list, "unused bonuses");
}

void ProgressTracker::ProgressData::Serialise() {
    for (auto& [key, person] : genericContacts)
        if (person) person->Serialise();
}

void ProgressTracker::ProgressData::Deserialise() {
    for (auto& [key, person] : genericContacts)
        if (person) person->Deserialise();
}

void ProgressTracker::Initialise() {
    ProgressTracker* tracker = instance.Get();
    if (!tracker) {
        engine::Log::Warning("Progress\t No ProgressTracker-Instance found!\n");
        return;
    }
    tracker->perkData.LoadConditions();
    PerksData::LoadBonuses(tracker->perkData.perkBonus);
    tracker->playthroughProgress = ProgressData{};
}

void ProgressTracker::NewPlayThrough() {
    if (ProgressTracker* tracker = instance.Get()) {
        tracker->playthroughProgress.Clear();
        tracker->chapterProgress.Clear();
        // What the last run met must not count for this one; the bonuses drop its contacts.
        tracker->perkData.LoadConditions();
        PerksData::LoadBonuses(tracker->perkData.perkBonus);
    }
    if (RunState* controller = RunState::Current()) controller->MemberDied = false;
}

void ProgressTracker::NextChapter([[maybe_unused]] GameSystemData::Chapter chapter) {
    if (ProgressTracker* tracker = instance.Get()) tracker->chapterProgress.Clear();
    if (RunState* controller = RunState::Current()) controller->MemberDied = false;
}

std::array<std::pair<ProgressTracker::ProgressData*, ProgressTracker::Scope>, 3>
ProgressTracker::ScopedRecords() {
    return {std::pair{&playthroughProgress, Scope::Game},
            std::pair{&overallProgress, Scope::Overall},
            std::pair{&chapterProgress, Scope::Chapter}};
}

void ProgressTracker::Track(ItemData::ItemKey itemKey, int amount) {
    ProgressTracker* tracker = instance.Get();
    if (!tracker) return;
    for (auto [record, scope] : tracker->ScopedRecords()) {
        record->Track(itemKey, amount);
        ItemProgressTracked.Raise(itemKey, record->itemsGained[itemKey], scope);
    }
    std::vector<PerkKey> met = tracker->perkData.CheckFullfilled(
        keys::PerkConditionType::GainedItem, static_cast<int>(itemKey));
    tracker->readyToActivate.insert(tracker->readyToActivate.end(), met.begin(), met.end());
    tracker->ClearToBeDeleted();
    tracker->ActivateReadyPerks();
}

void ProgressTracker::Track(const ActionObject& mission) {
    ProgressTracker* tracker = instance.Get();
    const ActionData* data = mission.actionData.get();
    if (!tracker) return;
    if (!data) {
        engine::Log::Warning("Progress\tA mission without its action row is not counted.\n");
        return;
    }
    for (auto [record, scope] : tracker->ScopedRecords()) {
        record->Track(*data);
        SabotagesTracked.Raise(*record, scope);
    }
    MissionProgressTracked.Raise(mission, Scope::Overall);
    if (data->missionType == ActionData::MissionType::Leader) {
        tracker->chapterProgress.lastLeaderMission = data->actionKey;
        tracker->playthroughProgress.lastLeaderMission = data->actionKey;
    }
    for (auto [type, element] :
         {std::pair{keys::PerkConditionType::Category, static_cast<int>(data->category)},
          std::pair{keys::PerkConditionType::ActionType, static_cast<int>(data->actionType)},
          std::pair{keys::PerkConditionType::ActionSuccess, static_cast<int>(data->actionKey)}}) {
        std::vector<PerkKey> met = tracker->perkData.CheckFullfilled(type, element);
        tracker->readyToActivate.insert(tracker->readyToActivate.end(), met.begin(), met.end());
    }
    tracker->ClearToBeDeleted();
    tracker->ActivateReadyPerks();
}

void ProgressTracker::Track_PlayerArrest() {
    ProgressTracker* tracker = instance.Get();
    if (!tracker) {
        engine::Log::Warning("Progress\tNo tracker to count the player's arrest.\n");
        return;
    }
    ++tracker->chapterProgress.playerArrested;
    ++tracker->playthroughProgress.playerArrested;
    ++tracker->overallProgress.playerArrested;
    ArrestedStateTracked.Raise(tracker->playthroughProgress.playerArrested);
}

bool ProgressTracker::IsPerkActive(PerkKey perk) {
    ProgressTracker* tracker = instance.Get();
    if (!tracker) return false;
    const auto& active = tracker->playthroughProgress.activePerks;
    return std::find(active.begin(), active.end(), perk) != active.end();
}

keys::ActionKey ProgressTracker::LastSpectacularAction() {
    ProgressTracker* tracker = instance.Get();
    return tracker ? tracker->playthroughProgress.lastLeaderMission : keys::ActionKey::NONE;
}

const std::vector<keys::PerkKey>& ProgressTracker::ActivePerks() {
    static const std::vector<PerkKey> kNone;
    ProgressTracker* tracker = instance.Get();
    return tracker ? tracker->playthroughProgress.activePerks : kNone;
}

std::vector<keys::PerkKey> ProgressTracker::AvailablePerkBonuses() {
    std::vector<PerkKey> available;
    ProgressTracker* tracker = instance.Get();
    if (!tracker) return available;
    for (PerkKey perk : tracker->playthroughProgress.UnappliedFromOtherChapters())
        if (!Holds(available, perk)) available.push_back(perk);
    return available;
}

bool ProgressTracker::AllBoniFromOtherChaptersApplied() {
    ProgressTracker* tracker = instance.Get();
    if (!tracker) return true;
    const auto& lists = tracker->playthroughProgress.unappliedBonuses;
    return std::all_of(lists.begin(), lists.end(), [](const auto& list) { return list.empty(); });
}

void ProgressTracker::TakeLoadedRecord(ProgressData record) {
    ProgressTracker* tracker = instance.Get();
    if (!tracker) {
        engine::Log::Warning("Progress	No tracker to take the loaded record.\n");
        return;
    }
    record.Sanitise();
    tracker->playthroughProgress = std::move(record);
    tracker->playthroughProgress.Deserialise();
    tracker->MarkMetFromCounts();
}

void ProgressTracker::MarkMetFromCounts() {
    auto& registry = perkData.stringToPerkSubCondition;
    for (auto& [perk, condition] : perkData.perkConditions) {
        if (!condition) continue;
        std::vector<PerkSubCondition*> met;
        for (auto& sub : condition->subConditions) {
            if (sub->fullfilled) continue;
            int sum = 0;
            for (const PerkTypeAndID& counted : sub->Counted())
                if (counted.condition != keys::PerkConditionType::NONE)
                    sum += GetConditionValue(counted.condition, counted.appliedID,
                                             playthroughProgress);
            if (sum >= sub->requiredAmount) met.push_back(sub.get());
        }
        if (met.empty()) continue;
        // A row whose every cell is met but whose perk was never activated stays open, so the
        // next count of its things activates it.
        const bool whole =
            met.size() == static_cast<size_t>(std::count_if(
                              condition->subConditions.begin(), condition->subConditions.end(),
                              [](const auto& sub) { return !sub->fullfilled; }));
        if (whole && !Holds(playthroughProgress.activePerks, perk)) continue;
        for (PerkSubCondition* sub : met) {
            sub->fullfilled = true;
            for (const PerkTypeAndID& counted : sub->Counted())
                if (auto found = registry.find(counted.RegistryKey()); found != registry.end())
                    std::erase(found->second, sub);
        }
        condition->UpdateFullfilled();
    }
}

bool ProgressTracker::GetPerkBonus(PerkKey perk, std::shared_ptr<PerkBonus>& result) {
    result.reset();
    ProgressTracker* tracker = instance.Get();
    if (!tracker) return false;
    auto found = tracker->perkData.perkBonus.find(perk);
    if (found == tracker->perkData.perkBonus.end()) return false;
    result = found->second;
    return true;
}

int ProgressTracker::GetConditionValue(keys::PerkConditionType condition, int elementID,
                                       const ProgressData& record) {
    using T = keys::PerkConditionType;
    switch (condition) {
        case T::ActionSuccess:
            return CountOf(record.actionFullfilled, elementID);
        case T::Category:
            return CountOf(record.categoryFullfilled, elementID);
        case T::GainedItem:
            return CountOf(record.itemsGained, elementID);
        case T::ActionType:
            return CountOf(record.actionTypesFullfilled, elementID);
        default:
            engine::Log::Warning("Progress\tCalled for undefined Category " +
                                 engine::Enum<T>::Name(condition));
            return 0;
    }
}

int ProgressTracker::GetConditionValue_Playtrough(keys::PerkConditionType condition,
                                                  int elementID) {
    ProgressTracker* tracker = instance.Get();
    return tracker ? GetConditionValue(condition, elementID, tracker->playthroughProgress) : 0;
}

int ProgressTracker::GetConditionValue_Overall(keys::PerkConditionType condition, int elementID) {
    ProgressTracker* tracker = instance.Get();
    return tracker ? GetConditionValue(condition, elementID, tracker->overallProgress) : 0;
}

void ProgressTracker::FullfilledSubCondition(keys::PerkConditionType conditionType, int elementID,
                                             PerkSubCondition* subCondition) {
    ProgressTracker* tracker = instance.Get();
    if (!tracker || !subCondition) return;
    PerkTypeAndID counted{conditionType, elementID};
    std::string parentKey = subCondition->parent ? PerkName(subCondition->parent->perkKey) : "NONE";
    engine::Log::Info("Remove\t" + parentKey + ": " +
                      engine::Enum<keys::PerkConditionType>::Name(conditionType) + " " +
                      std::to_string(elementID) + "\n");
    tracker->toBeDeleted_ConditionAsString.push_back(counted.RegistryKey());
    tracker->toBeDeleted_SubCondition.push_back(subCondition);
}

void ProgressTracker::ClearToBeDeleted() {
    auto& registry = perkData.stringToPerkSubCondition;
    for (size_t i = 0; i < toBeDeleted_ConditionAsString.size(); ++i) {
        auto found = registry.find(toBeDeleted_ConditionAsString[i]);
        if (found == registry.end()) continue;
        auto& list = found->second;
        // One occurrence, as each queued removal stands for one registration.
        if (auto sub = std::find(list.begin(), list.end(), toBeDeleted_SubCondition[i]);
            sub != list.end())
            list.erase(sub);
    }
    toBeDeleted_ConditionAsString.clear();
    toBeDeleted_SubCondition.clear();
}

void ProgressTracker::ActivateReadyPerks() {
    // Activation may count further things; work on a copy so the list is never changed under us.
    std::vector<PerkKey> ready;
    ready.swap(readyToActivate);
    for (PerkKey perk : ready) ActivatePerkCurrentChapter(perk);
}

void ProgressTracker::ActivatePerkCurrentChapter(PerkKey perkKey) {
    auto& active = playthroughProgress.activePerks;
    if (std::find(active.begin(), active.end(), perkKey) != active.end()) {
        engine::Log::Warning("Perks\tTried to activate " + PerkName(perkKey) + " twice.\n");
        return;
    }
    active.push_back(perkKey);
    GenericCandidateCheck(perkKey);
    if (perkData.perkBonus.count(perkKey)) {
        RunState* controller = RunState::Current();
        auto chapter = static_cast<size_t>(controller ? controller->Chapter()
                                                      : GameSystemData::Chapter::Chapter1);
        auto& unapplied = playthroughProgress.unappliedBonuses[std::min<size_t>(chapter, 3)];
        if (!Holds(unapplied, perkKey)) unapplied.push_back(perkKey);
        const std::shared_ptr<PerkBonus>& bonus = perkData.perkBonus.at(perkKey);
        ContactFound.Raise(bonus->UsedTitle(), bonus);
    }
    engine::Log::Info("Perk\tACTIVATE Perk " + PerkName(perkKey) + "\n");
}

void ProgressTracker::GenericCandidateCheck(PerkKey key) {
    auto found = perkData.perkBonus.find(key);
    if (found == perkData.perkBonus.end()) {
        engine::Log::Warning("Perk\t" + PerkName(key) + ": Called Generic Contact without bonus");
        return;
    }
    PerkBonus& bonus = *found->second;
    if (bonus.HasFixedContact()) {
        engine::Log::Info("Perk\t" + PerkName(key) + ": Fix Contact (" + bonus.contactSurName +
                          " " + bonus.contactLastName + ")\n");
        return;
    }
    std::shared_ptr<MemberData>& contact = playthroughProgress.genericContacts[key];
    if (contact) {
        engine::Log::Info("Perk\t" + PerkName(key) + ": Found Contact (" + contact->fullName() +
                          ")\n");
    } else {
        RunState* controller = RunState::Current();
        CharacterGeneratorSVG* generator = controller ? controller->charGen.Get() : nullptr;
        if (!generator) {
            playthroughProgress.genericContacts.erase(key);
            engine::Log::Error("Perk\t" + PerkName(key) +
                               ": No character generator for the contact.\n");
            return;
        }
        contact = generator->GenerateCharacter(
            true, false, MemberData::Gender::none, -1, MemberData::SexualOrientation::none,
            MemberData::MaritalStatus::single, -1, MemberData::Occupation::NONE,
            MemberData::PoliticalView::NONE);
        // A drawn spouse would be kept in no list of the run and lost at the next save.
        contact->familyStatus = MemberData::MaritalStatus::single;
        contact->spouse.reset();
        contact->spouseID = -1;
        contact->generatedSpouse.reset();
        engine::Log::Info("Perk\t" + PerkName(key) + ": Creates Contact (" + contact->fullName() +
                          ")\n");
    }
    bonus.SetGenericContact(contact);
}

bool ProgressTracker::ApplyPerkBonus(PerkKey perk) {
    auto found = perkData.perkBonus.find(perk);
    if (found == perkData.perkBonus.end()) return false;
    if (!activateBonus) {
        engine::Log::Warning("Perk\tNo way to use " + PerkName(perk) + " here.\n");
        return false;
    }
    if (!activateBonus(found->second)) return false;
    for (auto& list : playthroughProgress.unappliedBonuses) std::erase(list, perk);
    return true;
}

std::vector<std::shared_ptr<PerkBonus>> ProgressTracker::GetBonuses(
    const std::vector<PerkKey>* givenKeys) {
    const std::vector<PerkKey> keys =
        givenKeys ? *givenKeys : playthroughProgress.UnappliedFromOtherChapters();
    std::vector<std::shared_ptr<PerkBonus>> bonuses;
    for (PerkKey key : keys)
        if (auto found = perkData.perkBonus.find(key); found != perkData.perkBonus.end())
            bonuses.push_back(found->second);
    return bonuses;
}

void ProgressTracker::UpdateLanguage() {
    perkData.UpdateTexts(Localisation::CurrentLanguage());
    PerkTextsUpdated.Raise();
}
