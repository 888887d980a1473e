#include "support/CarefulChoices.h"

#include <algorithm>

#include "base/actions/ActionData.h"
#include "game/DataController.h"

namespace CarefulChoices {

namespace {

using Item = ItemData::ItemKey;
using Type = ActionData::ActionType;

int ActiveMembers(const DataController& run) {
    return static_cast<int>(
        std::count_if(run.allMemberData.begin(), run.allMemberData.end(),
                      [](const MemberRef& m) { return m && m->IsMemberActive(); }));
}

int SkillFor(const MemberData& member, const ActionData& data) {
    int skill = 0;
    for (MemberData::Ability ability : {data.required_skill_1, data.required_skill_2})
        if (ability != MemberData::Ability::none) skill += member.GetSkillValue(ability, false);
    return skill;
}

// What the thing the action makes is worth to the group as it stands.
int WorthOfProduct(const DataController& run, const ActionData& data) {
    const StackInventory& stock = run.groupInventory;
    const bool lastChapter = run.gameSystemData.gameChapter == GameSystemData::Chapter::Chapter4;
    switch (data.gainedItem) {
        case Item::SUPPORTER:
            // The last chapter is won by getting through it, not by numbers.
            return lastChapter ? 4 + data.max_amount_produced / 4 : 10 + data.max_amount_produced;
        case Item::LEAFLETS:
            return stock.Count(Item::LEAFLETS) < 30 ? 12 : 2;
        case Item::PAPER:
            return stock.Count(Item::PAPER) < 10 ? 10 : 1;
        case Item::MONEY:
            return stock.Count(Item::MONEY) < 60 ? 10 : 3;
        case Item::PAINT:
            return stock.Count(Item::PAINT) < 5 ? 5 : 0;
        case Item::NONE:
            break;
        default:
            return 3;
    }
    // More hands let the tired rest while the work goes on; a group of five is still small
    // enough to hide.
    if (data.actionType == Type::FIND_MEMBER) return std::max(0, 6 * (5 - ActiveMembers(run)));
    if (data.actionType == Type::REDUCE_HEAT) return run.groupHeat > 50 ? 15 : 0;
    // Contacts and places open the next actions of the chapter, once: a token the group holds
    // opens nothing more.
    const auto& held = run.actionTokens;
    if (data.producedTokenData != keys::ActionKey::NONE &&
        std::find(held.begin(), held.end(), data.producedTokenData) != held.end())
        return 0;
    return 4;
}

}  // namespace

bool WantsRecreation(const DataController& run) { return run.gameSystemData.morale < kLowMorale; }

int Worth(const DataController& run, const ActionData& data) {
    const int worth = WorthOfProduct(run, data) + data.moralInfluence / 2;
    // Risk weighs the more the closer the police already are.
    const int penalty = data.mission_risk * (1 + run.groupHeat / 40);
    return worth - penalty;
}

bool Fit(const MemberData& member) {
    return member.IsMemberActive() && !member.IsMemberInjured() && member.energy >= kTiredEnergy &&
           member.GetIndividualHeat() < kWatchedHeat;
}

std::vector<MemberRef> Team(const ActionData& data, std::vector<MemberRef> free) {
    std::erase_if(free, [](const MemberRef& m) { return !m || !Fit(*m); });
    const int needed = std::max(data.minMember, 1);
    if (static_cast<int>(free.size()) < needed) return {};
    std::stable_sort(free.begin(), free.end(), [&](const MemberRef& a, const MemberRef& b) {
        return SkillFor(*a, data) > SkillFor(*b, data);
    });
    // A second pair of hands makes most actions surer; more only spreads the danger.
    free.resize(static_cast<std::size_t>(std::min<int>(std::max(needed, 2), free.size())));
    return free;
}

int MostActions(const DataController& run) { return std::clamp(ActiveMembers(run) - 1, 1, 3); }

}  // namespace CarefulChoices
