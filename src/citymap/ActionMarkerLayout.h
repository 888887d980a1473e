#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Behaviour.h"

// Gives every marker below its object a band of draw orders above the previous marker's, so
// later markers draw over earlier ones while all map circles and pins stay below every icon.
class ActionMarkerDrawOrderFix : public engine::Behaviour {
public:
    static constexpr std::string_view MAP_CIRCLE = "CircleOnMap";
    static constexpr std::string_view PIN = "Pin";
    static constexpr std::string_view ICON_BG = "ui_action_icon_base";
    static constexpr std::string_view ICON = "action_item_icon";
    static constexpr std::string_view ICON_OUTLINE = "CIRCLE_OUTLINE";
    static constexpr std::string_view PROGRESS = "ui_progress_A";
    static constexpr std::string_view BUSY = "ui_busy_icon__A";
    static constexpr std::string_view LIFETIME_BG = "ui_action_life_time";
    static constexpr std::string_view LIFETIME_OUTLINE = "CIRCLE_OUTLINE_LIFE";
    static constexpr std::string_view HINT_BG = "Background";
    static constexpr std::string_view HINT_1 = "RequiredSkill_1";
    static constexpr std::string_view HINT_2 = "RequiredSkill_2";
    static constexpr std::string_view EXCLAMATION_MARK = "ui_exclamation_mark_A";
    static constexpr std::string_view LIFETIME_TXT = "Number";
    static constexpr int kBand = 14;
    static constexpr int kFirstText = 7;

    // Where the band of the first marker starts, so the markers draw above the map's own
    // pictures (districts, scenery and marks use the orders below it).
    int baseOrder = 0;

    // The layout and then the depth the last marker's head reaches, logged for whoever runs it
    // by hand to check the scene.
    void FixIt();
    // The layout alone, as the chapter scene's build runs it: a scene built this way every time
    // is no reason for a line in the error log.
    void LayOut();
    // The order a part of the given name takes in the marker at index `index`; none for a
    // name outside the list.
    static std::optional<int> OrderOf(std::string_view name, int index);
};

// Puts the marker's hint on the circle of three times the component's y scale around it, at
// the angle of the component's rotation (straight up at none).
class ActionMarkerHeadRotator : public engine::Behaviour {
public:
    void FixRotation();
};
