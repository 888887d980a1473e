#pragma once

namespace engine {
class GameObject;
}
class PickMemberScreenController;

// The candidate button screen, inactive, stretched over `canvas`; `PickMemberScreenController::
// Open` shows it.
namespace CandidateScreenBuilder {

constexpr int kButtonCount = 3;

PickMemberScreenController* Build(engine::GameObject& canvas, bool vanishAfterAddingOne = false);

}  // namespace CandidateScreenBuilder
