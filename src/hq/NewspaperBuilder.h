#pragma once

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class CityMapController;
class CM_NewsPaper;
class CM_Objective;

// The week's paper on the chapter scene's newspaper view: a page with the date, the lead
// story and two columns whose empty places show a picture, and the objective beside the
// continue button.
namespace NewspaperBuilder {

struct Limits {
    int maxHeadineLength = 19;
    int longestHeadlineWord = 7;
};

struct Built {
    CM_NewsPaper* newspaper = nullptr;
    CM_Objective* objective = nullptr;
};

Built Build(engine::RectTransform& view, engine::GameObject* headQuarter,
            engine::Text* continueLabel, CityMapController* controller, Limits limits);

}  // namespace NewspaperBuilder
