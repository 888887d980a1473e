#include <algorithm>
#include <string>

#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/DataController.h"

namespace {

int PercentOf(float percent, int value) {
    return engine::Mathf::RoundToInt(percent / 100.0f * static_cast<float>(value));
}

}  // namespace

void DataController::RegularReduceMemberDelinquencyLifeSpan() {
    engine::Log::Info("Reduce delinquencies");
    for (const auto& member : allMemberData) {
        if (!member) continue;
        std::vector<DelinquencyData> kept;
        for (DelinquencyData offence : member->delinquencies) {
            offence.lifespan -= 1;
            if (offence.lifespan <= 0) {
                engine::Log::Info(offence.name + " is now forgotten.");
                continue;
            }
            engine::Log::Info(offence.name + " is remembered for " +
                              std::to_string(offence.lifespan) + " more weeks");
            kept.push_back(std::move(offence));
        }
        member->delinquencies = std::move(kept);
    }
}

void DataController::CalculateRegularSupportLoss() {
    supporterLoss =
        PercentOf(gameSystemData.regularSupportLossinPercent, gameSystemData.Supporter());
    engine::Log::Info("+-------++ REGULAR LOST SUPPORT ++++++++++-- " +
                      std::to_string(supporterLoss));
    ChangeSupportValue(-supporterLoss, true, false, supporterChangeReason::weeklyDecline);
}

void DataController::CalculateRegularDonations() {
    weeklyDonation =
        PercentOf(static_cast<float>(donationInPercentOfSupport), gameSystemData.Supporter());
    ChangeSpecificItemData(ItemData::ItemKey::MONEY, weeklyDonation, true, true,
                           supporterChangeReason::NONE);
}

// Force-ending destroys the action objects, so the ones to end are gathered first.
std::vector<ActionData::Ref> DataController::CleanUpImpossibleActions() {
    std::vector<ActionObject*> doomed;
    for (ActionObject* action : engine::FindObjectsOfType<ActionObject>(true))
        if (!action->gameObject().IsBeingDestroyed() &&
            static_cast<int>(
                std::count_if(action->involvedMember.begin(), action->involvedMember.end(),
                              [](const MemberRef& m) { return m != nullptr; })) < action->minMember)
            doomed.push_back(action);
    std::vector<ActionData::Ref> rows;
    for (ActionObject* action : doomed) {
        engine::Log::Info("clean up empty action " +
                          engine::Enum<keys::ActionKey>::Name(action->actionKey));
        if (ActionData::Ref row = FindActionData(action->actionKey)) rows.push_back(row);
        action->ForceEndAction();
    }
    return rows;
}
