#include "scenes/ChapterMap.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "citymap/CM_SwitchBuildingMesh.h"
#include "citymap/DistrictData.h"
#include "citymap/MapCameraController.h"
#include "citymap/MapChapterSwap.h"
#include "citymap/MapPictures.h"
#include "citymap/worldTooltip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/VectorImage.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Picture.h"
#include "engine/render/VectorRenderer.h"
#include "scenes/ChapterSceneTuning.h"

namespace {

using DistrictKey = DistrictData::DistrictKey;

using MapPictures::LoadPlaced;
using MapPictures::PictureObject;
using MapPictures::Placed;
constexpr float kFrameWidth = MapPictures::kFrameWidth;
constexpr float kFrameHeight = MapPictures::kFrameHeight;
constexpr engine::Vector2 kMapCentre = MapPictures::kMapCentre;

constexpr int kDistrictOrder = 0;
constexpr int kSceneryOrder = 10;
constexpr int kBuildingOrder = 15;
constexpr int kMarkOrder = 20;
constexpr float kMarkSpacing = 0.95f;

using Chapter = GameSystemData::Chapter;

// A landmark of one chapter's scenery: the picture it shows first and, when history changes it
// within the chapter, the picture it shows from a week on.
struct Landmark {
    Chapter chapter;
    const char* picture;
    const char* changedPicture = nullptr;
    int fromWeek = 0;
};

// The Reichstag burned in the night of 27 February 1933 and stood as a burnt-out shell to the
// war's end; the stadium was decked with the Games' flags from their opening on 1 August 1936.
constexpr Landmark kLandmarks[] = {
    {Chapter::Chapter1, "Reichstag", "ReichstagBurnt", 6},
    {Chapter::Chapter2, "ReichstagBurnt"},
    {Chapter::Chapter2, "Stadium", "StadiumFlags", 14},
    {Chapter::Chapter3, "ReichstagBurnt"},
    {Chapter::Chapter3, "Stadium"},
    {Chapter::Chapter4, "ReichstagBurnt"},
    {Chapter::Chapter4, "Stadium"},
};

void BuildLandmark(engine::GameObject& scenery, const Landmark& landmark) {
    const std::string first = std::string("Building_") + landmark.picture;
    engine::GameObject* current = PictureObject(first, first, scenery, kBuildingOrder);
    if (!landmark.changedPicture) return;
    const std::string changed = std::string("Building_") + landmark.changedPicture;
    engine::GameObject* replacement = PictureObject(changed, changed, scenery, kBuildingOrder);
    replacement->SetActive(false);
    auto* change = scenery.AddComponent<CM_SwitchBuildingMesh>();
    change->currentBuilding = engine::Ref<engine::GameObject>(current);
    change->buildingToSwitchTo = engine::Ref<engine::GameObject>(replacement);
    change->chapterToSwitchFrom = landmark.chapter;
    change->weekFromWhichBuildingShouldBeSwitched = landmark.fromWeek;
    change->switchBuilding = true;
}

void BuildDistrict(engine::GameObject& parent, DistrictKey key) {
    std::string name = engine::Enum<DistrictKey>::Name(key);
    // The area is built inactive so its fields are set before it binds to its record.
    engine::GameObject* area = engine::GameObject::Create("District_" + name, &parent);
    area->SetActive(false);
    std::optional<Placed> placed = LoadPlaced("District_" + name);
    if (placed) {
        area->transform().SetPosition(placed->position);
        auto* renderer = area->AddComponent<engine::VectorRenderer>();
        renderer->SetVectorImage(placed->picture);
        renderer->SetSortingOrder(kDistrictOrder);
    }
    auto* hook = area->AddComponent<worldTooltip>();
    hook->tooltipType = MapTooltip::Type::District;
    hook->district = key;
    if (auto image = engine::Resources::Load<engine::VectorImage>(std::string(ChapterMap::kFolder) +
                                                                  "/District_" + name)) {
        hook->outline = worldTooltip::OutlineOf(image->Svg(), ChapterMap::kPixelsPerUnit);
        hook->picture = image;
    }
    if (hook->outline.empty())
        engine::Log::Warning("CityMap	District_" + name +
                             " has no outline; its card never shows\n");
    auto* district = area->AddComponent<DistrictData>();
    district->districtKey = key;
    district->usedOnMap = true;
    district->mapObject = engine::Ref<engine::GameObject>(area);
    std::optional<Placed> mark = LoadPlaced("ThreatMark");
    for (int level = 1; level <= 3; ++level) {
        engine::GameObject* indicator =
            engine::GameObject::Create("Threat_" + std::to_string(level), area);
        // A row of marks across the middle of the district's area.
        indicator->transform().SetLocalPosition(
            {kMarkSpacing * static_cast<float>(level - 2), 0, 0});
        engine::GameObject* markObject = engine::GameObject::Create("Mark", indicator);
        if (mark) {
            auto* renderer = markObject->AddComponent<engine::VectorRenderer>();
            renderer->SetVectorImage(mark->picture);
            renderer->SetSortingOrder(kMarkOrder);
        }
        district->threatIndicators.emplace_back(indicator);
    }
    area->SetActive(true);
}

}  // namespace

namespace ChapterMap {

void Build(engine::GameObject& root, const ChapterSceneTuning& tuning) {
    engine::GameObject* map = engine::GameObject::Create("Map", &root);
    map->SetActive(false);
    // The whole map takes the pointer, so a press anywhere on it reaches the camera.
    auto* collider = map->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({kFrameWidth / kPixelsPerUnit, kFrameHeight / kPixelsPerUnit});
    map->transform().SetPosition({kMapCentre.x, kMapCentre.y, 0});
    auto* camera = map->AddComponent<MapCameraController>();
    camera->moveSpeed = tuning.moveSpeed;
    camera->doubleTapTime = tuning.doubleTapTime;
    camera->ZoomMin = tuning.zoomMin;
    camera->zoomSpeed = tuning.zoomSpeed;
    camera->mapBoundsMin = {tuning.mapBoundsMinX, tuning.mapBoundsMinY};
    camera->mapBoundsMax = {tuning.mapBoundsMaxX, tuning.mapBoundsMaxY};

    auto* swap = map->AddComponent<MapChapterSwap>();
    engine::Ref<engine::GameObject>* sceneries[] = {&swap->mapOne, &swap->mapTwo, &swap->mapThree,
                                                    &swap->mapFour};
    for (int chapter = 1; chapter <= 4; ++chapter) {
        std::string name = "Scenery_Ch" + std::to_string(chapter);
        engine::GameObject* scenery = PictureObject(name, name, *map, kSceneryOrder);
        *sceneries[chapter - 1] = engine::Ref<engine::GameObject>(scenery);
        for (const Landmark& landmark : kLandmarks)
            if (static_cast<int>(landmark.chapter) == chapter - 1)
                BuildLandmark(*scenery, landmark);
    }

    engine::GameObject* districts = engine::GameObject::Create("Districts", map);
    for (DistrictKey key : engine::Enum<DistrictKey>::Values()) BuildDistrict(*districts, key);
    map->SetActive(true);
}

}  // namespace ChapterMap
