#pragma once

#include "base/GameSystemData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {
class GameObject;
}
class CityMapController;

// The chapter scene, loaded anew every week: newspaper, headquarters and city map.
namespace ChapterScene {

void Build(engine::Scene scene, GameSystemData::Chapter chapter);
// Connects the city map to the screen manager, tutorials, sounds and save state; once.
void ConnectServices();

}  // namespace ChapterScene

// Switches the scene's three views. The newspaper is a plain stand-in with a continue button;
// the headquarters runs the week's opening itself when it is first shown.
class ChapterViews : public engine::Behaviour {
public:
    engine::Ref<CityMapController> controller;
    engine::Ref<engine::GameObject> newspaper;
    engine::Ref<engine::GameObject> headquarter;
    engine::Ref<engine::GameObject> mapInterface;

    void ShowNewspaper();
    void ShowHeadquarter();
    void ShowCityMap();

protected:
    void Start() override;
};
