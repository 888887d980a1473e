/*
 * Assembles the results scene in dependency order: camera and map first, then the canvas whose
 * root carries the disruption, the controller and the event handler, and last the screens and keys
 * that need them. The parts are joined through fields set here, with the controller as the hub.
 * The switch that opens the flow comes at the very end.
 */
#include "results/MissionResultsSceneBuilder.h"

#include <memory>
#include <string>

#include "base/RunState.h"
#include "citymap/DistrictData.h"
#include "citymap/MapPictures.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/VectorRenderer.h"
#include "engine/ui/RectTransform.h"
#include "recruitment/HireScreenBuilder.h"
#include "resolution/MissionController.h"
#include "resolution/MissionDisruption.h"
#include "results/DisruptionScreenBuilder.h"
#include "results/MapActionIcons.h"
#include "results/MissionControllerDisplay.h"
#include "results/MissionEventHandler.h"
#include "results/MissionResultsKeys.h"
#include "results/MissionResultsPanels.h"
#include "results/Mission_CameraController.h"
#include "results/ResultsSceneServices.h"
#include "ui/MenuWidgets.h"

namespace {

constexpr engine::Color kCountryside{0.78f, 0.80f, 0.70f, 1};
constexpr float kOverviewSize = 14;
constexpr float kCameraDepth = -10;
// Below the event scenes' canvas order of 30, so a mission's story covers the result panels.
constexpr int kCanvasOrder = -10;
// The map is layered by these orders: districts at 0, scenery at 10 above them, mission icons at
// 30 on top.
constexpr int kDistrictOrder = 0;
constexpr int kSceneryOrder = 10;
constexpr int kIconOrder = 30;
constexpr const char* kIconTemplate = "MapActionIcon";

engine::Camera* BuildCamera(engine::Scene scene) {
    engine::GameObject* object = engine::GameObject::Create("ResultsCamera", scene);
    object->SetTag("MainCamera");
    // Place and size are set before the camera controller is added, because its Start stores them
    // as the default view that later moves return to.
    object->transform().SetPosition(
        {MapPictures::kMapCentre.x, MapPictures::kMapCentre.y, kCameraDepth});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(kCountryside);
    camera->SetOrthographicSize(kOverviewSize);
    object->AddComponent<Mission_CameraController>()->myCamera = camera;
    return camera;
}

void BuildMap(engine::Scene scene) {
    engine::GameObject* map = engine::GameObject::Create("ResultsMap", scene);
    RunState* run = RunState::Current();
    // The chapter's value counts from 0 and the picture names from 1: value 0 gives Scenery_Ch1,
    // value 3 gives Scenery_Ch4. Without a run the first chapter is shown.
    const int chapter = run ? static_cast<int>(run->Chapter()) + 1 : 1;
    const std::string scenery = "Scenery_Ch" + std::to_string(chapter);
    MapPictures::PictureObject(scenery, scenery, *map, kSceneryOrder);
    engine::GameObject* districts = engine::GameObject::Create("Districts", map);
    for (DistrictData::DistrictKey key : engine::Enum<DistrictData::DistrictKey>::Values()) {
        const std::string name =
            "District_" + std::string(engine::Enum<DistrictData::DistrictKey>::Name(key));
        MapPictures::PictureObject(name, name, *districts, kDistrictOrder);
    }
    engine::GameObject* icons = engine::GameObject::Create("MissionIcons", map);
    // A template, so the copies of the base icon for the further missions are made like it.
    if (!engine::HasTemplate(kIconTemplate))
        engine::RegisterTemplate(kIconTemplate, [](engine::GameObject& root) {
            root.AddComponent<engine::VectorRenderer>()->SetSortingOrder(kIconOrder);
        });
    // The first icon comes from the template as well, so it has the same renderer and sorting
    // order as its copies.
    engine::GameObject* base = engine::Instantiate(kIconTemplate, icons);
    icons->AddComponent<MapActionIcons>()->baseIcon = base;
}

void BuildDisruptionScreen(engine::RectTransform& canvas, MissionDisruption& disruption,
                           MissionController& controller) {
    DisruptionScreenBuilder::Build(canvas, disruption);
    controller.disruptionScreen = true;
}

}  // namespace

namespace MissionResultsSceneBuilder {

void Build(engine::Scene scene, const std::function<void(engine::GameObject&)>& memberBar) {
    BuildCamera(scene);
    BuildMap(scene);

    engine::RectTransform* canvas = MenuWidgets::Canvas(kCanvasName, kCanvasOrder, scene);
    engine::GameObject& root = canvas->gameObject();
    // These exist before the panels are built, since the panels' buttons bind to the controller
    // and the disruption screen needs its MissionDisruption.
    auto* disruption = root.AddComponent<MissionDisruption>();
    auto* controller = root.AddComponent<MissionController>();
    controller->missionDisruption = disruption;
    auto* events = root.AddComponent<MissionEventHandler>();
    // Event scenes find their mission through this instance, so it has to be set before one opens.
    MissionEventHandler::instance = events;
    MissionControllerDisplay& panels = MissionResultsPanels::Build(*canvas, *controller);
    // Calling an empty std::function would throw, so the bar is skipped when none is given.
    // Whatever it adds to the root comes after the panels and before the hire screen.
    if (memberBar) memberBar(root);
    HireScreenBuilder::Build(root, controller);
    BuildDisruptionScreen(*canvas, *disruption, *controller);
    auto* resultKeys = root.AddComponent<MissionResultsKeys>();
    resultKeys->controller = controller;
    resultKeys->display = &panels;
    // Set once the view and the screens are in place, so the controller is fully wired when it
    // opens.
    controller->scene = std::make_shared<ResultsSceneServices>();
    controller->openOnStart = true;
}

}  // namespace MissionResultsSceneBuilder
