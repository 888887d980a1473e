/*
 * Shows why an action cannot start yet, in one of two ways. When the action's required tokens are
 * present, it lists the missing items with the number held and needed, or a line about a missing
 * leader or members when no item is missing. Otherwise it shows icons of the actions on the map
 * that lead to the missing tokens, found by FindSources. The last request is stored, so a language
 * change can build the same card again.
 */
#include "planning/CM_ActionScreenMissingCard.h"

#include <algorithm>
#include <string>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/Tooltip.h"
#include "interface/miniTooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"

namespace {

using TooltipText = LocalisationUI::Tooltip;

bool Holds(const std::vector<keys::ActionKey>& tokens, keys::ActionKey token) {
    return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
}

// Gives the item's name, the number held and the number needed in brackets: with 1 held and 3
// needed, the name is followed by "1 (3)".
std::string Line(ItemData::ItemKey item, int held, int required) {
    std::string text = "{0} {1} ({2})";
    text = engine::TextTools::ReplaceAll(text, "{0}", Localisation::vars().Item(item));
    text = engine::TextTools::ReplaceAll(text, "{1}", std::to_string(held));
    return engine::TextTools::ReplaceAll(text, "{2}", std::to_string(required));
}

void Show(engine::Image& place, const IconManager::SVG& picture) {
    place.SetVectorImage(engine::Picture::Of(picture));
    place.gameObject().SetActive(true);
}

}  // namespace

void CM_ActionScreenMissingCard::OnEnable() {
    GlobalEvent::Change_UpdateLanguage.Subscribe(this, &CM_ActionScreenMissingCard::UpdateLanguage);
}

void CM_ActionScreenMissingCard::OnDisable() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(this,
                                                   &CM_ActionScreenMissingCard::UpdateLanguage);
}

void CM_ActionScreenMissingCard::UpdateLanguage() {
    // Nothing is redrawn before a first action has been shown, or after a call that passed none.
    if (curAction) UpdateMissing(curItems, curAction, curPackedFor_.Get());
}

// Switches off the places from the given index on; 0 clears them all.
void CM_ActionScreenMissingCard::HideIcons(std::size_t from) {
    for (std::size_t i = from; i < missingIcons.size(); ++i)
        if (engine::Image* place = missingIcons[i].Get()) place->gameObject().SetActive(false);
}

void CM_ActionScreenMissingCard::UpdateMissing(const std::vector<ItemData::ItemKey>& items,
                                               const ActionData::Ref& action,
                                               const ActionObject* packedFor) {
    // UpdateLanguage passes the stored values themselves, so the card assigns them to themselves
    // here, which leaves the item list unchanged.
    curItems = items;
    curAction = action;
    // The cast is needed because the Ref holds a non-const type; the card only counts items
    // through it.
    curPackedFor_ = engine::Ref<ActionObject>(const_cast<ActionObject*>(packedFor));
    if (engine::Text* title = missingTitle.Get())
        title->SetText(Localisation::ui().TooltipText(TooltipText::Needs));
    if (!action) {
        engine::Log::Warning("Missing\tno action to show the missing items of");
        return;
    }
    const std::string actionName = engine::Enum<keys::ActionKey>::Name(action->actionKey);
    if (action->RequiredTokenPresent()) {
        // All places are cleared first, since the loop below switches on just the ones it fills.
        HideIcons(0);
        std::string line;
        std::size_t place = 0;
        for (const ActionData::RequiredItem& required : action->requiredItems) {
            // The order follows the action's requirements, not the list passed in, and items the
            // action does not require are ignored.
            if (std::find(items.begin(), items.end(), required.key) == items.end()) continue;
            int held = RunState::GroupOwned(required.key);
            // Items already packed for this action count as held: 2 owned by the group and 1
            // packed show as 3.
            if (packedFor) held += packedFor->missionInventory.Count(required.key);
            if (!line.empty()) line += ", ";
            line += Line(required.key, held, required.amount);
            engine::Image* icon = place < missingIcons.size() ? missingIcons[place].Get() : nullptr;
            // An item without a place for its icon still appears in the text. The place number
            // keeps rising, so each further warning reports a higher count.
            if (!icon) {
                engine::Log::Warning("Missing\tToo many missing items for the card: " + actionName +
                                     "(" + std::to_string(place + 1) + ")\n");
                ++place;
                continue;
            }
            ++place;
            Show(*icon, IconManager::GetSVG(required.key));
            miniTooltip::Set(*icon, required.key);
        }
        // No missing item means that people are what is lacking, so the item line is replaced and
        // the first place shows the icon for members.
        if (items.empty() && !missingIcons.empty()) {
            RunState* run = RunState::Current();
            RunState::MemberRef player = run ? run->Player() : nullptr;
            // Only a Leader mission can lack its leader. Without a current run there is no player,
            // which counts as missing too.
            const bool leaderMissing = action->missionType == keys::MissionType::Leader &&
                                       !(player && player->IsMemberActive());
            line = Localisation::ui().TooltipText(leaderMissing ? TooltipText::StatusMissLeader
                                                                : TooltipText::StatusMissMembers);
            if (engine::Image* icon = missingIcons[0].Get()) {
                Show(*icon, IconManager::UngroupedSVG(kCandidateIcon));
                miniTooltip::Set(*icon, Tooltip::TooltipType::Unsorted, kMembersHelpEntry);
            }
        }
        if (engine::Text* element = missingElement.Get()) element->SetText(line);
        return;
    }
    if (missingIcons.empty()) return;
    std::vector<ActionData::Ref> sources;
    FindSources(*action, sources);
    std::size_t shown = 0;
    for (const ActionData::Ref& source : sources) {
        if (shown >= missingIcons.size()) {
            engine::Log::Warning("Missing\tToo many Sources: " + actionName + "(" +
                                 std::to_string(sources.size()) + ")\n");
            break;
        }
        // The position advances even when the place holds no image, so HideIcons below starts
        // after the last place used.
        engine::Image* icon = missingIcons[shown++].Get();
        if (!icon) continue;
        Show(*icon, IconManager::GetSVG(source->actionType));
        miniTooltip::Set(*icon, source->actionKey);
    }
    // The icons alone name the sources, so text left from an earlier item list is cleared.
    if (engine::Text* element = missingElement.Get()) element->SetText("");
    HideIcons(shown);
}

void CM_ActionScreenMissingCard::FindSources(const ActionData& action,
                                             std::vector<ActionData::Ref>& sources) {
    std::set<keys::ActionKey> visited;
    FindSources(action, sources, visited);
}

// Collects the visible actions that can supply a required token. If the action needs a token from
// B, and B's marker is inactive but needs one from the active C, then C is listed and B is not.
void CM_ActionScreenMissingCard::FindSources(const ActionData& action,
                                             std::vector<ActionData::Ref>& sources,
                                             std::set<keys::ActionKey>& visited) {
    // Each action is searched once. Without this, two inactive actions that need each other's
    // tokens would recurse without end.
    if (!visited.insert(action.actionKey).second) return;
    CityMapController* map = CityMapController::instance.Get();
    if (!map) return;
    for (const auto& [key, ref] : map->actionmarkerInScene()) {
        CM_ActionMarker* marker = ref.Get();
        if (!marker || key == action.actionKey || !marker->actionData) continue;
        const ActionData::Ref& producer = marker->actionData;
        for (keys::ActionKey token : producer->producedTokenChapter) {
            if (!Holds(action.requiredTokenChapter, token)) continue;
            if (marker->gameObject().ActiveInHierarchy()) {
                // A producer can match by several tokens or be reached along several paths, but it
                // is listed once.
                if (std::find(sources.begin(), sources.end(), producer) == sources.end())
                    sources.push_back(producer);
            } else {
                // A hidden producer cannot be chosen on the map, so the search goes on to what
                // would supply its own requirements.
                FindSources(*producer, sources, visited);
            }
        }
    }
}
