#pragma once

#include <set>
#include <vector>

#include "base/ItemData.h"
#include "base/actions/ActionData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ActionObject;

// The card over an action screen whose action cannot be done: the items still missing, the
// actions that would unlock it, or that members (or the leader) are missing.
class CM_ActionScreenMissingCard : public engine::Behaviour {
public:
    static constexpr const char* kCandidateIcon = "CANDIDATE_icon";
    static constexpr int kMembersHelpEntry = 4;

    engine::Ref<engine::Text> missingTitle;
    std::vector<engine::Ref<engine::Image>> missingIcons;
    engine::Ref<engine::Text> missingElement;
    std::vector<ItemData::ItemKey> curItems;
    ActionData::Ref curAction;

    // `items` is the fulfilment test's missing list; an item counts what the group holds and
    // what is packed for the action already, as that test does.
    void UpdateMissing(const std::vector<ItemData::ItemKey>& items, const ActionData::Ref& action,
                       const ActionObject* packedFor = nullptr);
    // The actions on the map whose tokens the action needs; for a hidden marker the actions
    // that would unlock it instead. Each action is looked at once, so a chain that comes back
    // to itself ends.
    static void FindSources(const ActionData& action, std::vector<ActionData::Ref>& sources);
    void UpdateLanguage();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void FindSources(const ActionData& action, std::vector<ActionData::Ref>& sources,
                            std::set<keys::ActionKey>& visited);
    void HideIcons(std::size_t from);

    engine::Ref<ActionObject> curPackedFor_;
};
