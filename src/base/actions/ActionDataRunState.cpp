#include <algorithm>

#include "base/RunState.h"
#include "base/actions/ActionData.h"

// The run-state rules that live on the row itself: unlocking with an availability window,
// the chapter reset, tokens, contacts and fulfilment without playing.

namespace {

bool Holds(const std::vector<keys::ActionKey>& list, keys::ActionKey key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

void ActionData::SetUnlocked(bool value) {
    unlocked = value;
    RunState* controller = RunState::Current();
    if (value && availableForWeeks > 0 && weekToDisappear == 0 && controller)
        weekToDisappear = controller->week + availableForWeeks;
}

int ActionData::MissionRisk(keys::DistrictKey district) const {
    RunState* run = RunState::Current();
    return mission_risk + (run ? run->DistrictThreatLevel(district) : 0);
}

bool ActionData::RequiredTokenPresent() const {
    if (requiredTokenChapter.empty()) return true;
    RunState* controller = RunState::Current();
    if (!controller) return false;
    return std::any_of(requiredTokenChapter.begin(), requiredTokenChapter.end(),
                       [&](ActionKey token) { return Holds(controller->actionTokens, token); });
}

MemberData::Gender ActionData::Supporter() {
    if (unlockChar == MemberData::Gender::none)
        unlockChar = static_cast<int>(actionKey) % 2 == 0 ? MemberData::Gender::male
                                                          : MemberData::Gender::female;
    return unlockChar;
}

void ActionData::ResetToken() {
    supportToUnlockChapter = supportToUnlockData;
    producedTokenChapter.clear();
    if (producedTokenData != ActionKey::NONE) producedTokenChapter.push_back(producedTokenData);
    requiredTokenChapter.clear();
    if (requiredTokenData != ActionKey::NONE) requiredTokenChapter.push_back(requiredTokenData);
}

void ActionData::ResetAll() {
    RunState* controller = RunState::Current();
    if (!controller) return;
    for (const Ref& row : controller->allActionData) {
        if (row->oneShotEvent == OneShotEvent::YES_FIRED)
            row->oneShotEvent = OneShotEvent::YES_NOT_FIRED;
        row->alreadyAppeared = false;
        row->alreadyDisappeared = false;
        row->unlocked = false;
        row->ResetToken();
    }
}

void ActionData::Fullfill_Perk() {
    RunState* controller = RunState::Current();
    if (controller) {
        for (ActionKey token : producedTokenChapter)
            if (!Holds(controller->actionTokens, token)) controller->actionTokens.push_back(token);
        if (useUpRequiredToken) {
            for (ActionKey token : requiredTokenChapter) {
                auto found = std::find(controller->actionTokens.begin(),
                                       controller->actionTokens.end(), token);
                if (found != controller->actionTokens.end()) controller->actionTokens.erase(found);
            }
        }
        if (gainedItem != ItemData::ItemKey::NONE && max_amount_produced > 0)
            controller->ChangeSpecificItemData(gainedItem, max_amount_produced, true, true,
                                               RunState::supporterChangeReason::missions);
        if (moralInfluence != 0)
            controller->ChangeMoraleValue(moralInfluence, true,
                                          RunState::moraleChangeReason::missions);
    }
    if (oneShotEvent == OneShotEvent::YES_NOT_FIRED) oneShotEvent = OneShotEvent::YES_FIRED;
    Fullfill_Special();
}

void ActionData::Fullfill_Special() {
    if (actionType != ActionType::MAKE_CONTACT) return;
    RunState* controller = RunState::Current();
    if (!controller) return;
    std::vector<Ref> affected;
    for (ActionKey token : producedTokenChapter) AllInChain_Data(token, affected);
    for (const Ref& row : affected)
        if (!row->showWithoutTokenOrSupport)
            controller->chapterVisibleActions.insert(row->actionKey);
}

void ActionData::AllInChain_Data(ActionKey unlockToken, std::vector<Ref>& allAffected) {
    RunState* controller = RunState::Current();
    if (!controller) return;
    AllInChain(unlockToken, controller->allActionData, allAffected);
}

void ActionData::AllInChain(ActionKey unlockToken, std::span<const Ref> rows,
                            std::vector<Ref>& allAffected) {
    if (unlockToken == ActionKey::NONE) return;
    std::vector<Ref> added;
    for (const Ref& row : rows) {
        if (!Holds(row->requiredTokenChapter, unlockToken)) continue;
        if (std::find(allAffected.begin(), allAffected.end(), row) != allAffected.end()) continue;
        allAffected.push_back(row);
        added.push_back(row);
    }
    for (const Ref& row : added)
        for (ActionKey token : row->producedTokenChapter) AllInChain(token, rows, allAffected);
}

ActionTextData::ActionTextID ActionData::currentActionTextID() const {
    if (usedActionTexts.empty()) return ActionTextData::ActionTextID::NONE;
    RunState* controller = RunState::Current();
    int week = controller ? controller->week : 1;
    int count = static_cast<int>(usedActionTexts.size());
    return usedActionTexts[static_cast<size_t>(((week % count) + count) % count)];
}
