#include "ui/CheatSubMenue.h"

#include <algorithm>
#include <string>

#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "localisation/AchivementTexts.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "members/PerkBonus.h"
#include "members/ProgressTracker.h"

namespace {

using Reason = RunState::supporterChangeReason;
using Scope = keys::EAchievementUnlockType;

std::string Spaced(std::string name) {
    return engine::TextTools::ReplaceAll(std::move(name), "_", " ");
}

}  // namespace

bool CheatSubMenue::Visible() const { return gameObject().ActiveSelf(); }

void CheatSubMenue::Show(bool visible) { gameObject().SetActive(visible); }

int CheatSubMenue::ShownButtons() const {
    int shown = 0;
    for (const auto& button : eventButtons)
        if (button && button->gameObject().ActiveSelf()) ++shown;
    return shown;
}

void CheatSubMenue::GenerateButtons(Type menueType) {
    currentType = menueType;
    int count = 0;
    const std::vector<AchievementData>* achievements =
        AchivementManager::instance ? &AchivementManager::instance->Achivements : nullptr;
    switch (menueType) {
        case Type::Item:
            if (!itemsRead_) {
                itemTypes = RunState::KnownItemKeys();
                itemsRead_ = !itemTypes.empty();
            }
            count = static_cast<int>(itemTypes.size());
            break;
        case Type::Perk:
            if (!perksRead_ && ProgressTracker::instance) {
                const std::vector<keys::PerkKey> every = engine::Enum<keys::PerkKey>::Values();
                bonusPerkKeys.clear();
                for (const auto& bonus : ProgressTracker::instance->GetBonuses(&every))
                    if (bonus) bonusPerkKeys.push_back(bonus->key);
                perksRead_ = true;
            }
            count = static_cast<int>(bonusPerkKeys.size());
            break;
        case Type::Achievement:
            count = achievements ? static_cast<int>(achievements->size()) : 0;
            break;
        default:
            engine::Log::Warning("Undefined " + engine::Enum<Type>::Name(menueType));
            break;
    }
    engine::GameObject& parent = buttonParent ? *buttonParent.Get() : gameObject();
    if (!collected_) {
        for (CheatSubMenueButton* button :
             parent.GetComponentsInChildren<CheatSubMenueButton>(true))
            eventButtons.emplace_back(button);
        collected_ = true;
    }
    if (engine::Toggle* shownToggle = toggle.Get()) {
        shownToggle->gameObject().SetActive(menueType == Type::Achievement);
        cheatToggle = menueType == Type::Achievement ? toggle : engine::Ref<engine::Toggle>();
    }
    while (static_cast<int>(eventButtons.size()) < count && !eventButtons.empty() &&
           eventButtons.front()) {
        engine::GameObject* copy = engine::Instantiate(eventButtons.front()->gameObject(), &parent);
        CheatSubMenueButton* button = copy ? copy->GetComponent<CheatSubMenueButton>() : nullptr;
        if (!button) break;
        copy->SetName("Generated Button " + std::to_string(eventButtons.size()));
        eventButtons.emplace_back(button);
    }
    auto button = [this](size_t i) -> CheatSubMenueButton* {
        return i < eventButtons.size() ? eventButtons[i].Get() : nullptr;
    };
    size_t used = 0;
    switch (menueType) {
        case Type::Item:
            for (ItemData::ItemKey kind : itemTypes) {
                if (std::find(unwantedItems.begin(), unwantedItems.end(), kind) !=
                    unwantedItems.end())
                    continue;
                if (CheatSubMenueButton* b = button(used)) {
                    b->gameObject().SetActive(true);
                    b->Set(kind);
                }
                ++used;
            }
            break;
        case Type::Perk:
            for (; used < bonusPerkKeys.size(); ++used)
                if (CheatSubMenueButton* b = button(used)) {
                    b->gameObject().SetActive(true);
                    b->Set(bonusPerkKeys[used]);
                }
            break;
        case Type::Achievement:
            for (; achievements && used < achievements->size(); ++used) {
                CheatSubMenueButton* b = button(used);
                if (!b) continue;
                const bool wanted =
                    std::find(wantedAchivementIDs.begin(), wantedAchivementIDs.end(),
                              static_cast<int>(used)) != wantedAchivementIDs.end();
                b->gameObject().SetActive(wanted);
                if (wanted) b->Set((*achievements)[used]);
            }
            break;
        default:
            break;
    }
    engine::Log::Info("Cheats\t" + std::to_string(used) + " buttons in use");
    for (size_t i = used; i < eventButtons.size(); ++i)
        if (CheatSubMenueButton* b = button(i)) b->gameObject().SetActive(false);
}

void CheatSubMenue::AddItem(ItemData::ItemKey item) {
    if (RunState* run = RunState::Current())
        run->ChangeSpecificItemData(item, item == ItemData::ItemKey::MONEY ? 50 : 3, true, true,
                                    Reason::NONE);
}

void CheatSubMenue::AddPerk(keys::PerkKey perk) {
    if (ProgressTracker* tracker = ProgressTracker::instance.Get())
        tracker->ActivatePerkCurrentChapter(perk);
}

void CheatSubMenue::AddAchivement(const AchievementData& data) {
    // Exactly to the threshold with the toggle on, one short of it with the toggle off.
    auto shortBy = [] {
        engine::Toggle* shown = cheatToggle.Get();
        return shown && shown->IsOn() ? 0 : 1;
    };
    const std::string& kind = data.StringValue;
    const ItemData::ItemKey tracked =
        kind == "SupporterGained"       ? ItemData::ItemKey::SUPPORTER
        : kind == "DonationsGained"     ? ItemData::ItemKey::MONEY
        : kind == "HideFromPersecution" ? ItemData::ItemKey::PEOPLE_HIDDEN
        : kind == "SaveFromPersecution" ? ItemData::ItemKey::PEOPLE_RESCUED
        : kind == "FreeFromPrison"      ? ItemData::ItemKey::PEOPLE_FREED
                                        : ItemData::ItemKey::NONE;
    if (tracked != ItemData::ItemKey::NONE) {
        ProgressTracker::Track(tracked, data.IntValue - shortBy());
    } else if (kind == "PlayerArrested") {
        for (int calls = 0; calls < data.IntValue - shortBy(); ++calls)
            ProgressTracker::Track_PlayerArrest();
    } else if (kind == "CommitSabotage") {
        ProgressTracker* tracker = ProgressTracker::instance.Get();
        if (!tracker) return;
        for (ProgressTracker::ProgressData* record :
             {&tracker->playthroughProgress, &tracker->overallProgress, &tracker->chapterProgress})
            record->actionTypesFullfilled[keys::ActionType::ATTACK] += data.IntValue;
        AchivementManager::S_TrackSabotages(tracker->playthroughProgress.actionTypesFullfilled,
                                            Scope::Game);
        AchivementManager::S_TrackSabotages(tracker->overallProgress.actionTypesFullfilled,
                                            Scope::Overall);
        AchivementManager::S_TrackSabotages(tracker->chapterProgress.actionTypesFullfilled,
                                            Scope::Chapter);
    } else if (kind == "Chapter4WithoutDying" || kind == "FinishSmallSeven") {
        RunState* run = RunState::Current();
        if (!run) return;
        run->PrepareChapter(GameSystemData::Chapter::Chapter4);
        if (run->allWeekData.size() < 2) return;
        const WeekData& row = run->allWeekData[run->allWeekData.size() - 2];
        run->historicalEventHappening = !row.historicInkEvent.empty();
        run->week = row.turn - 1;
        if (newWeekPreparation) newWeekPreparation();
    }
}

void CheatSubMenueButton::Label(const std::string& text) {
    if (engine::Text* label = gameObject().GetComponentInChildren<engine::Text>(true))
        label->SetText(text);
}

void CheatSubMenueButton::Set(ItemData::ItemKey key) {
    currentType = CheatSubMenue::Type::Item;
    item = key;
    Label(Spaced(engine::Enum<ItemData::ItemKey>::Name(key)));
}

void CheatSubMenueButton::Set(keys::PerkKey key) {
    currentType = CheatSubMenue::Type::Perk;
    perk = key;
    Label(Spaced(engine::Enum<keys::PerkKey>::Name(key)));
}

void CheatSubMenueButton::Set(const CheatSubMenue::AchievementData& record) {
    currentType = CheatSubMenue::Type::Achievement;
    data = record;
    const AchivementTexts* texts =
        Localisation::texts().GetAchivementTextData(record.AchievementID);
    Label(texts ? texts->Title : std::string());
}

void CheatSubMenueButton::ButtonClicked() {
    switch (currentType) {
        case CheatSubMenue::Type::Item:
            CheatSubMenue::AddItem(item);
            break;
        case CheatSubMenue::Type::Perk:
            CheatSubMenue::AddPerk(perk);
            break;
        case CheatSubMenue::Type::Achievement:
            CheatSubMenue::AddAchivement(data);
            break;
        default:
            engine::Log::Warning("Undefined " +
                                 engine::Enum<CheatSubMenue::Type>::Name(currentType));
            break;
    }
}
