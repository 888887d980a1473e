#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class GameObject;

// What the pointer hit: the element or world object, where, and through which camera.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition;
    Vector3 worldPosition;
    const Camera* eventCamera = nullptr;
    bool isWorldObject = false;
    bool IsValid() const { return gameObject.Get() != nullptr; }
};

// One pointer's state as handed to the event handlers. The mouse buttons are pointers -1
// (left), -2 (right) and -3 (middle); touches use their finger id.
struct PointerEventData {
    enum class InputButton { Left, Right, Middle };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> lastPress;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    const Camera* PressEventCamera() const { return pointerPressRaycast.eventCamera; }
    const Camera* EnterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
};

}  // namespace engine
