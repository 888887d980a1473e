#include "scenes/ScreenAdaptation.h"

#include "adaptation/CameraRatioAdjust.h"
#include "adaptation/DeviceOrientationManager.h"
#include "adaptation/NotchAdjust.h"
#include "adaptation/NotchHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/MenuWidgets.h"

void WideScreenScaler::Fit() {
    auto* scaler = gameObject().GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    const bool wide = CameraRatioAdjust::ScreenAspect() > CameraRatioAdjust::RATIO_16_9;
    scaler->SetMatchWidthOrHeight(wide ? 1.0f : 0.0f);
}

namespace ScreenAdaptation {

namespace {

constexpr engine::Color kCountryside{0.78f, 0.80f, 0.70f, 1};
constexpr engine::Color kNotchBlack{0, 0, 0, 1};
// Over every other canvas: nothing is drawn under the notch.
constexpr int kNotchCanvasOrder = 1000;
// Wider than any notch; the part beyond the screen's edge is never seen.
constexpr float kCoverWidth = 400;

// A black band standing outside the safe edge it is anchored to.
engine::Image* Cover(engine::GameObject& canvas, const std::string& name, float edge) {
    engine::RectTransform* rect = engine::RectTransform::CreateObject(name, &canvas);
    rect->SetAnchors({edge, 0}, {edge, 1});
    rect->SetPivot({1 - edge, 0.5f});
    rect->SetSizeDelta({kCoverWidth, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->SetColor(kNotchBlack);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

engine::Camera* MakeCamera(engine::Scene scene, const std::string& name, engine::Vector3 position,
                           bool main, bool forMapView, float sizeSummand) {
    engine::GameObject* object = engine::GameObject::Create(name, scene);
    // Asleep while it is set up: the size is taken as the camera wakes.
    object->SetActive(false);
    if (main) object->SetTag("MainCamera");
    object->transform().SetPosition(position);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(kCountryside);
    auto* adjust = object->AddComponent<CameraRatioAdjust>();
    adjust->ForMapView = forMapView;
    adjust->OrthographicSizeSummand = sizeSummand;
    object->SetActive(main);
    return camera;
}

void CreateNotchHandling(engine::Scene scene) {
    if (NotchHandler::instance) return;
    engine::GameObject& object =
        MenuWidgets::Canvas("NotchCanvas", kNotchCanvasOrder, scene)->gameObject();
    object.SetActive(false);
    auto* handler = object.AddComponent<NotchHandler>();
    handler->notchCoverLeft = engine::Ref<engine::Image>(Cover(object, "NotchCoverLeft", 0));
    handler->notchCoverRight = engine::Ref<engine::Image>(Cover(object, "NotchCoverRight", 1));
    // On the handler's object, which outlives the scene loads, so every turn is seen.
    auto* orientation = object.AddComponent<DeviceOrientationManager>();
    object.SetActive(true);
    // The handler wakes with its scene; the covers and panels are fitted once each scene is
    // in, and again whenever the phone is turned.
    engine::Ref<NotchHandler> handlerRef(handler);
    auto fit = [handlerRef] {
        if (NotchHandler* h = handlerRef.Get()) h->UpdateSafeArea();
    };
    engine::SceneManager::sceneLoaded.Subscribe(
        handler, [fit](engine::Scene, engine::LoadSceneMode) { fit(); });
    DeviceOrientationManager::OnDeviceOrientationChanged.Subscribe(
        orientation, [fit](engine::DeviceOrientation) { fit(); });
}

void ScaleWideScreensByHeight(engine::GameObject& canvas) {
    canvas.AddComponent<WideScreenScaler>();
}

void KeepClearOfNotch(engine::RectTransform& panel) {
    if (NotchHandler::GetCorrespondingData(&panel)) return;
    panel.gameObject().AddComponent<NotchAdjust>()->rectTransform =
        engine::Ref<engine::RectTransform>(&panel);
    NotchHandler::RegisterForNotchAdjustment(&panel);
}

void KeepChildrenClearOfNotch(engine::GameObject& canvas) {
    for (const auto& child : canvas.Children())
        if (auto* rect = child->GetComponent<engine::RectTransform>()) KeepClearOfNotch(*rect);
}

void KeepChildrenClearOfNotch(std::string_view canvasName) {
    if (engine::GameObject* canvas = engine::GameObject::Find(canvasName))
        KeepChildrenClearOfNotch(*canvas);
}

}  // namespace ScreenAdaptation
