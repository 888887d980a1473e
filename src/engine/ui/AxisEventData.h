#pragma once

namespace engine {

enum class MoveDirection { Left, Up, Right, Down };

// An arrow key offered to the selected control before it moves the selection; a control that
// spends the key (a slider stepping its value) marks it used.
struct AxisEventData {
    MoveDirection moveDir = MoveDirection::Right;
    bool used = false;
};

}  // namespace engine
