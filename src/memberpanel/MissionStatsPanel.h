#pragma once

namespace engine {
class GameObject;
}
class DisplayMissionStats;

// Builds the mission-stats panel as a paper card under `parent`: one line per value, the bars of
// the preparation and the danger, and the icon slots of the costs, unlocks, boni and mali. The
// action screens place the card; on its own it is anchored at its parent's centre.
struct MissionStatsPanel {
    static constexpr float kWidth = 800;
    static constexpr float kLineHeight = 56;
    static constexpr int kCostRows = 3;
    static constexpr int kUnlockSlots = 4;
    static constexpr int kBoniMaliSlots = 5;

    // Upright, the lines stand in two columns with each title over its value, so the card is
    // about as tall as wide and reads at the size an upright screen can give it.
    static constexpr float kUprightWidth = 900;
    static constexpr float kUprightRowHeight = 30;
    static constexpr int kUprightLinesPerColumn = 6;

    static DisplayMissionStats* Build(engine::GameObject& parent, bool upright = false);
    static float Height(bool upright = false);
    static float Width(bool upright = false) { return upright ? kUprightWidth : kWidth; }
};
