#pragma once

namespace engine {
class GameObject;
}
class CM_MemberDisplayController;

// The member bar of the chapter scene with its buttons and the stats panel, in the shell's
// flat look: along the bottom of the map, scrolling sideways where the screen is tall.
namespace MemberBarBuilder {

constexpr int kButtonCount = 8;

CM_MemberDisplayController* Build(engine::GameObject& parent, int buttonCount = kButtonCount);
// Connects the bar to the tutorials and the screen manager.
void ConnectServices();

}  // namespace MemberBarBuilder
