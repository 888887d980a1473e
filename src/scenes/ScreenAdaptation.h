#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

// Lets a canvas laid out for 16:9 keep its height on wider screens: scaled to the width, a
// 32:9 screen would double every card until they cover each other.
class WideScreenScaler : public engine::Behaviour {
protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

// How the scenes fit screens of other shapes than 16:9 and phones with a notch.
namespace ScreenAdaptation {

// A camera whose size follows the screen's shape, for the city map or for a dialogue view.
engine::Camera* MakeCamera(engine::Scene scene, const std::string& name, engine::Vector3 position,
                           bool main, bool forMapView, float sizeSummand);
// The run's notch handler with black covers over the notch, and the orientation watcher that
// fits the registered panels again whenever the phone is turned.
void CreateNotchHandling(engine::Scene scene);
// The canvas scales to the screen's width up to 16:9 and to its height beyond.
void ScaleWideScreensByHeight(engine::GameObject& canvas);
// Keeps the panel clear of a notch for as long as it lives.
void KeepClearOfNotch(engine::RectTransform& panel);
// The same for every panel directly under a canvas, found by its name when it has one.
void KeepChildrenClearOfNotch(engine::GameObject& canvas);
void KeepChildrenClearOfNotch(std::string_view canvasName);

}  // namespace ScreenAdaptation
