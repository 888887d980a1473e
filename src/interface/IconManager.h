#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionDataEnums.h"
#include "base/actions/ActionType.h"
#include "base/actions/QuirkKey.h"
#include "base/keys/DisruptionKey.h"
#include "base/keys/DisruptionResult.h"
#include "engine/io/VectorImage.h"

// Turns a game key into its icon. Member displays, markers, screens, tooltips, the glossary and
// the results all ask here, so each picture is read once per family and key. A picture that is
// missing is never cached: each later request looks again and warns again, which keeps a
// missing asset visible in the log instead of hiding it after the first frame.
class IconManager {
public:
    using SVG = std::shared_ptr<engine::VectorImage>;

    // Every icon lives below this resources folder.
    static constexpr std::string_view kFolder = "Icons";

    static SVG GetSVG(keys::ActionType actionType);
    static SVG GetSVG(MemberData::Ability ability);
    static SVG GetSVG(MemberData::OccupationCategory category);
    static SVG GetSVG(MemberData::PoliticalView polView);
    static SVG GetSVG(keys::QuirkKey quirk);
    static SVG GetSVG(ItemData::ItemKey item);
    static SVG GetSVG(keys::Location location);
    static SVG GetSVG(keys::DisruptionKey disruptionType);
    static SVG GetSVG(keys::DisruptionResult resultType);
    // Falls back to the item's icon, or "RANDOM_icon" without an item; the fallback is not
    // cached under `filename`.
    static SVG DisruptionChoiceSVG(const std::string& filename, ItemData::ItemKey item);
    static SVG UngroupedSVG(const std::string& filename);
    // By-name pictures of a member's state, as the member buttons and stats panels show it.
    static constexpr std::string_view kBusyIcon = "BUSY_icon";
    static constexpr std::string_view kArrestedIcon = "ARRESTED_icon";
    static constexpr std::string_view kInjuredIcon = "INJURED_icon";
    static constexpr std::string_view kLevelUpIcon = "LEVELUP_icon";
    static constexpr std::string_view kHeatIcon = "HEAT_icon";
    // The face and hand of the disruption screen's countdown clock.
    static constexpr std::string_view kDisruptionClockFace = "drpn_clock_face";
    static constexpr std::string_view kDisruptionClockHand = "drpn_clock_hand";
    static SVG GetPropagandaMobileVersion();
    // Read on every call: portraits draw it rarely and it must follow a language or asset change.
    static SVG Bandage();
    // The location picture of an action: its chapter's own picture before the plain one, each
    // in the version without the symbol first; what is found is filed under the name asked for
    // first, so the next call finds it at once. "location_block" when there is none, and for
    // an empty `pictureName` (a text id without a picture).
    static SVG ActionPic(std::string_view pictureName, int chapterNumber);
    // The action's picture by its current text id in the run's chapter; "location_block"
    // without a run or without a picture for the text id.
    static SVG ActionPic(const ActionData& action);
    // False, keeping the earlier picture, when `filename` is cached already.
    static bool AddUngroupedSVG(const std::string& filename, SVG asset);
    // The political views and the propaganda picture stay: they never change within a run.
    static void Clear();

private:
    static SVG Load(std::string_view name);
};
