#pragma once

namespace engine {
class GameObject;
}
class MissionController;
class PickMemberScreenController_New;

// The card hire screen, inactive, stretched over `canvas`. With the results' controller given,
// it becomes that controller's hire screen and the member bar shows beside it when it opens.
namespace HireScreenBuilder {

constexpr int kCardCount = 3;

PickMemberScreenController_New* Build(engine::GameObject& canvas,
                                      MissionController* results = nullptr);

}  // namespace HireScreenBuilder
