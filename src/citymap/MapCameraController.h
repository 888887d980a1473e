#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Camera;
}

#define MAP_CAMERA_STATE_VALUES(X) \
    X(IDLE, 0) X(PINCH_ZOOM, 1) X(ZOOM_TO_MIN, 2) X(ZOOM_TO_MAX, 3) X(DRAG, 4)

// Pans and zooms the city map's camera. A pinch or a double tap always runs on to a limit, so
// the map ends either fully zoomed in (details showing) or fully out. On the desktop the left
// mouse button is one finger, the wheel zooms toward the pointer or home and completes like a
// pinch, the arrow keys pan and plus and minus zoom.
class MapCameraController : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IScrollHandler {
public:
    ENGINE_NESTED_ENUM(State, int, MAP_CAMERA_STATE_VALUES)

    static constexpr float kZoomMinDefault = 10.0f;
    static constexpr float kMoveSpeedDefault = 16.0f;
    static constexpr float kDoubleTapTimeDefault = 1.0f;
    static constexpr engine::Vector2 kMapBoundsMaxDefault{11, 10};
    static constexpr engine::Vector2 kMapBoundsMinDefault{-12, -2};

    // Empty once this week's scene is unloaded, so next week's controller takes over.
    static inline engine::Ref<MapCameraController> Instance;
    static inline bool ShowingDetails = false;

    engine::Ref<engine::Camera> camera;
    float zoomSpeedFactorMin = 0.8f;
    float zoomSpeedFactorMax = 2.0f;
    float zoomSpeedFactorCurrent = 1.0f;
    float zoomSpeed = 15.0f;
    float moveSpeed = kMoveSpeedDefault;
    float ZoomMax = 0;
    float ZoomMin = kZoomMinDefault;
    float doubleTapTime = kDoubleTapTimeDefault;
    engine::Vector2 mapBoundsMax = kMapBoundsMaxDefault;
    engine::Vector2 mapBoundsMin = kMapBoundsMinDefault;
    State state = State::IDLE;
    float doubleTapTimer = -1;
    float zoomInfluenceOnSpeedFactor = 1;
    engine::Vector3 touchstart;
    engine::Vector2 homePosition;
    engine::Vector2 moveTargetPosition;
    float pinchReferenceDistance = 0;
    float pinchSwitchDistance = 0;
    bool finalPinchZoomIn = false;

    bool ZoomedIn() const { return zoomedIn_; }
    void SetZoomedIn(bool value) { zoomedIn_ = value; }

    void ZoomInAndFocus(engine::Vector3 ingamePosition);
    void Reset();
    State CheckForInput(const std::vector<engine::Touch>& touches);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;

    // The touches of this frame; without any, a held left mouse button counts as one finger.
    static std::vector<engine::Touch> CurrentTouches();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // One frame of an automatic zoom to a limit; on arrival the details show or hide.
    void ZoomToLimitStep(bool zoomIn);
    bool ProcesZoomToLimit(bool zoomIn);
    bool MoveToPosition(engine::Vector2 target);
    bool ProcessDrag();
    void ProcesPinchZoom();
    void ProcessKeys();
    engine::Vector2 CalculateTargetForPinchZoom(engine::Vector2 first,
                                                engine::Vector2 second) const;
    engine::Vector3 WorldPoint(engine::Vector2 screen) const;
    engine::Vector2 ClampIntoBounds(engine::Vector2 point) const;
    // A zoom range that is empty or inverted would divide by zero and turn the clamp around.
    void CheckZoomRange();
    void FollowScreenSize();

    bool zoomedIn_ = false;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};
