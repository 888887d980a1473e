#pragma once

namespace engine {
class GameObject;
}
class DisplayMissionStats;

// Builds the mission-stats panel as a paper card under `parent`: one line per value, the bars of
// the preparation and the danger, and the icon slots of the costs, unlocks, boni and mali. The
// action screens place the card; on its own it is anchored at its parent's centre.
struct MissionStatsPanel {
    // Wide: one line per value, the title beside it. Upright: two columns with each title over
    // its value, so the card is about as tall as wide and reads at the size an upright screen
    // can give it. InCard: the place a wide action card leaves beside its member slots, about
    // 440 by 340, at the size it is drawn: titles over values in two columns, the costs across
    // the whole width, and the level alone on top.
    enum class Shape { Wide, Upright, InCard };

    static constexpr float kWidth = 800;
    static constexpr float kLineHeight = 56;
    static constexpr int kCostRows = 3;
    static constexpr int kUnlockSlots = 4;
    static constexpr int kBoniMaliSlots = 5;

    static constexpr float kUprightWidth = 900;
    static constexpr float kUprightRowHeight = 30;
    static constexpr int kUprightLinesPerColumn = 6;

    static constexpr float kInCardWidth = 440;
    static constexpr float kInCardRowHeight = 24;
    static constexpr float kInCardFontSize = 17;

    static DisplayMissionStats* Build(engine::GameObject& parent, Shape shape);
    static DisplayMissionStats* Build(engine::GameObject& parent, bool upright = false) {
        return Build(parent, upright ? Shape::Upright : Shape::Wide);
    }
    static float Height(Shape shape);
    static float Width(Shape shape);
    static float Height(bool upright = false) {
        return Height(upright ? Shape::Upright : Shape::Wide);
    }
    static float Width(bool upright = false) {
        return Width(upright ? Shape::Upright : Shape::Wide);
    }
};
