#include "citymap/ActionMarkerBuilder.h"

#include <map>
#include <string>

#include "base/CSVHelper.h"
#include "base/TableReader.h"
#include "base/VOVER_File.h"
#include "citymap/ActionMarkerAppear.h"
#include "citymap/ActionMarkerColliderController.h"
#include "citymap/ActionMarkerInfo.h"
#include "citymap/ActionMarkerLayout.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CM_ActionMarkerIconController.h"
#include "citymap/MarkerPictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Draw orders of one marker's parts; each marker adds its own band so later ones draw over
// earlier ones while every pin stays below every icon.
constexpr int kBand = 14;
constexpr int kPinOrder = 100;
constexpr int kMarkerBase = 200;
// A label canvas is laid out in pixels and scaled down to world units.
constexpr float kLabelScale = 0.01f;
// The whole marker is drawn this much larger than its pictures' own size, touch areas too.
constexpr float kMarkerScale = 1.4f;
// The ability and item pictures are drawn at icon size; the hint shows them small.
constexpr float kHintScale = 0.3f;
constexpr float kHintLift = 1.55f;

engine::GameObject* Part(const std::string& name, engine::GameObject& parent,
                         engine::Vector3 position) {
    engine::GameObject* part = engine::GameObject::Create(name, &parent);
    part->transform().SetLocalPosition(position);
    return part;
}

engine::VectorRenderer* Picture(engine::GameObject& object, const char* picture, int order) {
    auto* renderer = object.AddComponent<engine::VectorRenderer>();
    if (picture)
        if (engine::PicturePtr image = MarkerPictures::Get(picture))
            renderer->SetVectorImage(image);
    renderer->SetSortingOrder(order);
    return renderer;
}

engine::Text* Label(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                    float fontSize, int order, engine::Vector3 position = {}) {
    engine::GameObject* holder = engine::GameObject::Create(name, &parent);
    holder->transform().SetLocalPosition(position);
    auto* canvas = holder->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetSortingOrder(order);
    auto* rect = holder->GetComponent<engine::RectTransform>();
    if (!rect) rect = holder->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    holder->transform().SetLocalScale({kLabelScale, kLabelScale, 1});
    engine::RectTransform* line = engine::RectTransform::CreateObject("Text", holder);
    line->SetAnchors({0, 0}, {1, 1});
    line->SetSizeDelta({0, 0});
    auto* text = line->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetWrapping(true);
    text->SetColor({0.12f, 0.1f, 0.08f, 1});
    // The label is part of the marker's picture; the pointer goes through it to the touch area.
    text->SetRaycastTarget(false);
    return text;
}

CM_ActionMarker* BuildMarker(engine::GameObject& parent, const MarkerPlacement::Checked& placed,
                             int index) {
    const std::string keyName = engine::Enum<keys::ActionKey>::Name(placed.key);
    const int band = kMarkerBase + kBand * index;
    engine::GameObject* root = engine::GameObject::Create("Marker_" + keyName, &parent);
    root->SetActive(false);
    root->transform().SetLocalPosition({placed.entry->x, placed.entry->y, -0.01f * (index + 1)});
    root->transform().SetLocalScale({kMarkerScale, kMarkerScale, 1});

    engine::GameObject* pin = Part("Pin", *root, {0, 0.6f, 0});
    Picture(*pin, MarkerPictures::kPin, kPinOrder);

    engine::GameObject* icon = Part("Icon", *root, {0, 0.82f, 0});
    auto* iconController = icon->AddComponent<CM_ActionMarkerIconController>();
    Picture(*Part("ui_action_icon_base", *icon, {}), MarkerPictures::kIconBase, band + 2);
    engine::GameObject* actionIcon = Part("action_item_icon", *icon, {});
    Picture(*actionIcon, nullptr, band + 4);
    // Below the pin's tip, where neither the pin nor its neighbours' icons cover it.
    Label(*icon, "Label", {160, 60}, 15, band + 7, {0, -1.1f, 0});

    engine::GameObject* hints = Part("ActionMarkerInfo", *root, {0, kHintLift, 0});
    hints->transform().SetLocalScale({kHintScale, kHintScale, 1});
    auto* hintBackground = Part("Background", *hints, {})->AddComponent<engine::SpriteRenderer>();
    hintBackground->SetSortingOrder(band + 11);
    auto* info = hints->AddComponent<ActionMarkerInfo>();
    info->bg = engine::Ref<engine::SpriteRenderer>(hintBackground);
    info->bgActiveSprite = MarkerPictures::Get(MarkerPictures::kHintActive);
    info->bgInactiveSprite = MarkerPictures::Get(MarkerPictures::kHintInactive);
    info->skill_1_icon = engine::Ref<engine::VectorRenderer>(
        Picture(*Part("RequiredSkill_1", *hints, {}), nullptr, band + 12));
    info->skill_2_icon = engine::Ref<engine::VectorRenderer>(
        Picture(*Part("RequiredSkill_2", *hints, {}), nullptr, band + 13));

    engine::GameObject* busy = Part("ui_busy_icon__A", *root, {0.42f, 1.2f, 0});
    Picture(*busy, MarkerPictures::kBusy, band + 10);
    busy->SetActive(false);
    engine::GameObject* unlocked = Part("ui_exclamation_mark_A", *root, {-0.42f, 1.2f, 0});
    Picture(*unlocked, MarkerPictures::kUnlocked, band + 8);
    unlocked->SetActive(false);

    engine::GameObject* badge = Part("ui_action_life_time", *root, {0.45f, 0.42f, 0});
    Picture(*badge, MarkerPictures::kBadge, band + 5);
    auto* badgeCollider = badge->AddComponent<engine::CircleCollider2D>();
    badgeCollider->SetRadius(0.2f);
    engine::Text* badgeNumber = Label(*badge, "Number", {40, 40}, 22, band + 7);
    auto* forward = badge->AddComponent<ActionMarkerColliderController>();
    badge->SetActive(false);

    engine::GameObject* focus = Part("CameraFocus", *root, {0, 0.82f, 0});
    engine::GameObject* head = Part("Head", *root, {0, 0.82f, 0});
    // The rotator sets the hint on a circle of three times this height around the marker.
    head->transform().SetLocalScale({1, kHintLift / 3, 1});
    head->AddComponent<ActionMarkerHeadRotator>();

    auto* collider = root->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(MarkerPictures::kTouchRadius);
    collider->SetOffset({0, 0.75f});
    root->AddComponent<ActionMarkerAppear>();

    auto* marker = root->AddComponent<CM_ActionMarker>();
    marker->editorName = keyName;
    marker->actionKey = placed.key;
    marker->m_District = placed.district;
    marker->chapterSpecific.supportToUnlock = placed.entry->supportToUnlock;
    marker->m_markerMesh = engine::Ref<engine::GameObject>(pin);
    marker->iconController = engine::Ref<CM_ActionMarkerIconController>(iconController);
    marker->ActionMarkerInfo = engine::Ref<engine::Transform>(&hints->transform());
    marker->busyIcon = engine::Ref<engine::GameObject>(busy);
    marker->unlockedIcon = engine::Ref<engine::GameObject>(unlocked);
    marker->lifeTimeIcon = engine::Ref<engine::GameObject>(badge);
    marker->lifeTimeText = engine::Ref<engine::Behaviour>(badgeNumber);
    marker->markerCollider = engine::Ref<engine::Collider2D>(collider);
    marker->lifetimeCollider = engine::Ref<engine::Collider2D>(badgeCollider);
    marker->resultScreenCameraFocus = engine::Ref<engine::Transform>(&focus->transform());
    marker->headTransform = engine::Ref<engine::Transform>(&head->transform());
    forward->ActionMarker = engine::Ref<CM_ActionMarker>(marker);
    return marker;
}

}  // namespace

namespace ActionMarkerBuilder {

std::vector<keys::ActionKey> ChapterRows(GameSystemData::Chapter chapter) {
    std::vector<keys::ActionKey> keys;
    for (CSVHelper::Line line : TableReader::Data(VOVER_File::Data_Action(chapter), ","))
        if (auto key = engine::Enum<keys::ActionKey>::Parse(line["ActionName"]))
            keys.push_back(*key);
    return keys;
}

std::vector<CM_ActionMarker*> Build(engine::GameObject& parent, const MarkerPlacement& placement,
                                    std::string_view placementName,
                                    const std::vector<keys::ActionKey>& chapterRows) {
    std::vector<MarkerPlacement::Checked> checked = placement.Check(placementName);
    std::vector<CM_ActionMarker*> markers;
    std::map<keys::ActionKey, CM_ActionMarker*> byKey;
    for (const MarkerPlacement::Checked& placed : checked) {
        CM_ActionMarker* marker = BuildMarker(parent, placed, static_cast<int>(markers.size()));
        markers.push_back(marker);
        byKey[placed.key] = marker;
    }
    for (size_t i = 0; i < checked.size(); ++i) {
        for (const std::string& name : checked[i].entry->unlocks) {
            auto key = engine::Enum<keys::ActionKey>::Parse(name);
            auto found = key ? byKey.find(*key) : byKey.end();
            if (found == byKey.end()) {
                engine::Log::Warning("Map\t" + std::string(placementName) + ": " +
                                     checked[i].entry->key + " unlocks '" + name +
                                     "', which has no marker here");
                continue;
            }
            markers[i]->unlockedMarker.emplace_back(found->second);
        }
    }
    for (keys::ActionKey row : chapterRows)
        if (!byKey.contains(row))
            engine::Log::Warning("Map\t" + std::string(placementName) + " has no marker for " +
                                 engine::Enum<keys::ActionKey>::Name(row));
    for (CM_ActionMarker* marker : markers) marker->gameObject().SetActive(true);
    return markers;
}

std::vector<CM_ActionMarker*> BuildChapter(engine::GameObject& parent,
                                           GameSystemData::Chapter chapter) {
    std::optional<MarkerPlacement> placement = MarkerPlacement::Load(chapter);
    if (!placement) return {};
    return Build(parent, *placement, MarkerPlacement::SceneOf(chapter), ChapterRows(chapter));
}

}  // namespace ActionMarkerBuilder
