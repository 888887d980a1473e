/*
 * Moves and zooms the map's camera through a small set of states. Presses, the wheel, keys and
 * ZoomInAndFocus choose a state and a target, and Update carries out one step of it per frame,
 * then forces size and position back into their limits. A smaller orthographic size means a closer
 * view, so ZoomMin is fully in and ZoomMax fully out. Zooming in heads for moveTargetPosition,
 * zooming out for homePosition. The mouse is turned into a touch, so it shares the finger's path.
 */
#include "citymap/MapCameraController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "adaptation/CameraRatioAdjust.h"
#include "citymap/ActionMarkerChainVisualiser.h"
#include "citymap/CityMapController.h"
#include "citymap/CityMapServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerEventData.h"

namespace {

bool DarkeningActive() { return CityMapServices::Ask(CityMapServices::DarkeningPanelActive); }

// Lands exactly on the target and does not overshoot: from 5 towards 3 by 0.5 gives 4.5, and from
// 3.2 it gives 3. ProcesZoomToLimit relies on this when it compares the size with the limit.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

void MapCameraController::Awake() {
    // The first controller to wake keeps the place. OnDestroy empties it only if it still refers
    // to the controller being destroyed.
    if (!Instance) Instance = engine::Ref<MapCameraController>(this);
    camera = engine::Ref<engine::Camera>(engine::Camera::Main());
    engine::Camera* cam = camera.Get();
    if (!cam) engine::Log::Warning("MapCamera\tNo main camera; the map does not move\n");
    engine::Vector3 position = cam ? cam->transform().Position() : engine::Vector3{};
    // Where the camera stands at the start becomes the centre of the zoomed-out view.
    homePosition = moveTargetPosition = {position.x, position.y};
    doubleTapTimer = -1;
    zoomSpeedFactorCurrent = 1;
    // The finger travel at which a pinch reaches zoomSpeedFactorMax, a fifth of the screen's
    // width: 384 pixels on a screen 1920 wide.
    pinchReferenceDistance = static_cast<float>(engine::Screen::Width()) * 0.2f;
    screenWidth_ = engine::Screen::Width();
    screenHeight_ = engine::Screen::Height();
    ZoomMax = CameraRatioAdjust::OrthographicSizeMap();
    CheckZoomRange();
    if (cam) cam->SetOrthographicSize(ZoomMax);
}

void MapCameraController::OnDisable() { ShowingDetails = false; }

void MapCameraController::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

// Keeps ZoomMax above ZoomMin. ProcesZoomToLimit divides by their difference, and std::clamp in
// Update needs its lower limit not to exceed the upper one. The fallback leaves a range of at
// least 1.
void MapCameraController::CheckZoomRange() {
    if (ZoomMax > ZoomMin) return;
    engine::Log::Warning("MapCamera\tZoom range " + std::to_string(ZoomMin) + " to " +
                         std::to_string(ZoomMax) + " is empty; the defaults apply\n");
    ZoomMin = kZoomMinDefault;
    ZoomMax = std::max(CameraRatioAdjust::OrthographicSizeMap(), ZoomMin + 1);
}

void MapCameraController::FollowScreenSize() {
    int width = engine::Screen::Width();
    int height = engine::Screen::Height();
    if (width == screenWidth_ && height == screenHeight_) return;
    screenWidth_ = width;
    screenHeight_ = height;
    pinchReferenceDistance = static_cast<float>(width) * 0.2f;
    // Must be read before ZoomMax changes. A camera at 5 with a limit of 5 is fully out; if the
    // limit grows to 6, it would otherwise count as partly zoomed in, so it is moved to 6 below.
    bool wasFullyOut = camera && camera->OrthographicSize() >= ZoomMax;
    ZoomMax = CameraRatioAdjust::OrthographicSizeMap();
    CheckZoomRange();
    if (wasFullyOut && camera) camera->SetOrthographicSize(ZoomMax);
}

// Depth 0 will do because x and y do not depend on depth with an orthographic camera. Without a
// camera the result is the origin.
engine::Vector3 MapCameraController::WorldPoint(engine::Vector2 screen) const {
    engine::Camera* cam = camera.Get();
    return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vector3{};
}

// Limits the camera's centre, not the edges of its view. Bounds whose maximum lies below the
// minimum collapse to the minimum, since std::clamp must not be given reversed limits.
engine::Vector2 MapCameraController::ClampIntoBounds(engine::Vector2 point) const {
    return {std::clamp(point.x, mapBoundsMin.x, std::max(mapBoundsMin.x, mapBoundsMax.x)),
            std::clamp(point.y, mapBoundsMin.y, std::max(mapBoundsMin.y, mapBoundsMax.y))};
}

// Real touches come first; otherwise a pressed left button counts as one touch with the id -1. The
// mouse therefore cannot start a pinch, and an empty list tells ProcessDrag that the press is
// over.
std::vector<engine::Touch> MapCameraController::CurrentTouches() {
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    if (!touches.empty()) return touches;
    if (!engine::Input::GetMouseButton(0) && !engine::Input::GetMouseButtonDown(0)) return {};
    engine::Touch mouse;
    mouse.fingerId = -1;
    mouse.position = engine::Input::MousePosition();
    mouse.phase = engine::Input::GetMouseButtonDown(0) ? engine::TouchPhase::Began
                                                       : engine::TouchPhase::Moved;
    return {mouse};
}

void MapCameraController::ZoomInAndFocus(engine::Vector3 ingamePosition) {
    moveTargetPosition = ClampIntoBounds({ingamePosition.x, ingamePosition.y});
    state = ShowingDetails ? State::DRAG : State::ZOOM_TO_MIN;
}

// Stops a running movement where it stands; the camera is not sent back home.
void MapCameraController::Reset() {
    zoomSpeedFactorCurrent = 1;
    state = State::IDLE;
}

void MapCameraController::OnPointerDown(engine::PointerEventData& eventData) {
    if (DarkeningActive()) return;
    // Mouse pointers have negative ids, so this drops the other mouse buttons and lets fingers
    // through.
    if (eventData.pointerId < 0 && eventData.button != engine::PointerEventData::InputButton::Left)
        return;
    state = CheckForInput(CurrentTouches());
}

void MapCameraController::OnScroll(engine::PointerEventData& eventData) {
    if (DarkeningActive() || eventData.scrollDelta.y == 0) return;
    // A pinch may have left another speed factor behind.
    zoomSpeedFactorCurrent = 1;
    // One turn of the wheel is enough for the whole way, as the state lasts until the limit is
    // reached. Scrolling up heads for the point under the pointer, scrolling down for home.
    if (eventData.scrollDelta.y > 0) {
        engine::Vector3 world = WorldPoint(eventData.position);
        moveTargetPosition = ClampIntoBounds({world.x, world.y});
        finalPinchZoomIn = true;
        state = State::ZOOM_TO_MIN;
    } else {
        finalPinchZoomIn = false;
        state = State::ZOOM_TO_MAX;
    }
}

// Chooses the next state from the touches at the moment of a press, and returns the current state
// when they call for no change. A second single press while doubleTapTimer still runs is a double
// tap: with a doubleTapTime of 0.3, a press 0.2 seconds after the first finds 0.1 left and counts.
MapCameraController::State MapCameraController::CheckForInput(
    const std::vector<engine::Touch>& touches) {
    engine::Camera* cam = camera.Get();
    if (!cam) return state;
    if (touches.size() == 1) {
        if (doubleTapTimer > 0) {
            zoomSpeedFactorCurrent = 1;
            // Ends the pair, so a third quick press starts a new one instead of counting as
            // another double tap.
            doubleTapTimer = -1;
            if (cam->OrthographicSize() < ZoomMax) return State::ZOOM_TO_MAX;
            engine::Vector3 world = WorldPoint(touches[0].position);
            moveTargetPosition = ClampIntoBounds({world.x, world.y});
            return State::ZOOM_TO_MIN;
        }
        doubleTapTimer = doubleTapTime;
        if (cam->OrthographicSize() < ZoomMax) {
            // Stored as a world point, which ProcessDrag then keeps under the finger.
            touchstart = WorldPoint(touches[0].position);
            return State::DRAG;
        }
        return state;
    }
    if (touches.size() == 2) {
        // The finger distance from which ProcesPinchZoom tells spreading from closing.
        pinchSwitchDistance = engine::Vector2::Distance(touches[0].position, touches[1].position);
        finalPinchZoomIn = !ZoomedIn();
        moveTargetPosition = CalculateTargetForPinchZoom(touches[0].position, touches[1].position);
        return State::PINCH_ZOOM;
    }
    return state;
}

void MapCameraController::Update() {
    engine::Camera* cam = camera.Get();
    if (!cam) return;
    // Comes before the states run, so their steps already use the limits of the new screen size.
    FollowScreenSize();
    if (doubleTapTimer > 0) doubleTapTimer -= engine::Time::deltaTime();
    switch (state) {
        case State::PINCH_ZOOM:
            ProcesPinchZoom();
            break;
        case State::ZOOM_TO_MIN:
        case State::ZOOM_TO_MAX:
            ZoomToLimitStep(state == State::ZOOM_TO_MIN);
            break;
        case State::DRAG:
            if (ProcessDrag()) {
                zoomSpeedFactorCurrent = 1;
                state = State::IDLE;
            }
            break;
        case State::IDLE:
            ProcessKeys();
            break;
    }
    // Catches what the states do not limit themselves, such as a size left above a ZoomMax that
    // has just shrunk.
    cam->SetOrthographicSize(std::clamp(cam->OrthographicSize(), ZoomMin, ZoomMax));
    engine::Vector3 position = cam->transform().Position();
    engine::Vector2 clamped = ClampIntoBounds({position.x, position.y});
    cam->transform().SetPosition({clamped.x, clamped.y, position.z});
}

void MapCameraController::ZoomToLimitStep(bool zoomIn) {
    // Zoom and movement are called separately, not joined in one condition, so both advance in the
    // same frame. The state ends when both have arrived. A pinch finishes here too, once
    // ProcesPinchZoom has handed over.
    bool zoomed = ProcesZoomToLimit(zoomIn);
    bool moved = MoveToPosition(zoomIn ? moveTargetPosition : homePosition);
    if (!zoomed || !moved) return;
    ShowingDetails = zoomIn;
    zoomSpeedFactorCurrent = 1;
    state = State::IDLE;
    if (ActionMarkerChainVisualiser* chain = ActionMarkerChainVisualiser::instance.Get())
        chain->ToggleActionMarkerHintVisibility(zoomIn);
}

// Runs in the idle state alone, so keys pressed during a zoom or drag have no effect. The camera
// needs no check here because Update has already made it.
void MapCameraController::ProcessKeys() {
    if (DarkeningActive()) return;
    if (CityMapController* controller = CityMapController::instance.Get())
        if (controller->menuVisible || !CityMapController::MapVisible()) return;
    using engine::Input;
    using engine::KeyCode;
    // Equals counts as plus because the two share a key on many keyboards.
    if (Input::GetKeyDown(KeyCode::Plus) || Input::GetKeyDown(KeyCode::Equals) ||
        Input::GetKeyDown(KeyCode::KeypadPlus)) {
        engine::Vector3 position = camera->transform().Position();
        moveTargetPosition = ClampIntoBounds({position.x, position.y});
        zoomSpeedFactorCurrent = 1;
        state = State::ZOOM_TO_MIN;
        return;
    }
    if (Input::GetKeyDown(KeyCode::Minus) || Input::GetKeyDown(KeyCode::KeypadMinus)) {
        zoomSpeedFactorCurrent = 1;
        state = State::ZOOM_TO_MAX;
        return;
    }
    // Opposite arrows cancel out: right and left together give 1 - 1 = 0.
    engine::Vector2 direction{(Input::GetKey(KeyCode::RightArrow) ? 1.0f : 0.0f) -
                                  (Input::GetKey(KeyCode::LeftArrow) ? 1.0f : 0.0f),
                              (Input::GetKey(KeyCode::UpArrow) ? 1.0f : 0.0f) -
                                  (Input::GetKey(KeyCode::DownArrow) ? 1.0f : 0.0f)};
    // Fully zoomed out the whole map shows, so there is nothing to pan to, as with a finger.
    if ((direction.x == 0 && direction.y == 0) || camera->OrthographicSize() >= ZoomMax) return;
    engine::Vector3 position = camera->transform().Position();
    float step = moveSpeed * zoomInfluenceOnSpeedFactor * engine::Time::deltaTime();
    engine::Vector2 moved =
        ClampIntoBounds({position.x + direction.x * step, position.y + direction.y * step});
    camera->transform().SetPosition({moved.x, moved.y, position.z});
}

// Takes one step towards the limit and returns true once the size has reached it. Needs a camera,
// which Update has checked.
bool MapCameraController::ProcesZoomToLimit(bool zoomIn) {
    engine::Camera* cam = camera.Get();
    float limit = zoomIn ? ZoomMin : ZoomMax;
    float size = MoveTowards(cam->OrthographicSize(), limit,
                             zoomSpeed * zoomSpeedFactorCurrent * engine::Time::deltaTime());
    cam->SetOrthographicSize(size);
    zoomInfluenceOnSpeedFactor = std::max(1.0f, (size - ZoomMin) / (ZoomMax - ZoomMin));
    zoomedIn_ = zoomIn ? size <= ZoomMin : size >= ZoomMax;
    return zoomedIn_;
}

bool MapCameraController::MoveToPosition(engine::Vector2 target) {
    engine::Camera* cam = camera.Get();
    engine::Vector3 position = cam->transform().Position();
    engine::Vector2 current{position.x, position.y};
    engine::Vector2 offset = target - current;
    float distance = offset.Magnitude();
    // The share of the way covered in this frame: with 10 units to go and a step of 2, the camera
    // moves a fifth of the offset. If the rest is no longer than the step, it goes straight to the
    // target.
    float step = moveSpeed * zoomInfluenceOnSpeedFactor * engine::Time::deltaTime();
    engine::Vector2 next =
        distance <= step || distance == 0 ? target : current + offset * (step / distance);
    // The camera keeps its depth, so it stays in front of the markers' negative depths.
    cam->transform().SetPosition({next.x, next.y, position.z});
    engine::Vector2 rest = target - next;
    // Compares the squared distance, so the camera counts as arrived within about 0.32 units and
    // may stop that far short.
    return rest.x * rest.x + rest.y * rest.y < 0.1f;
}

// Returns true when the drag is over: the finger has lifted, a second one has joined or the
// darkening panel is up.
bool MapCameraController::ProcessDrag() {
    std::vector<engine::Touch> touches = CurrentTouches();
    if (DarkeningActive() || touches.size() != 1) return true;
    engine::Camera* cam = camera.Get();
    engine::Vector3 position = cam->transform().Position();
    engine::Vector3 under = WorldPoint(touches[0].position);
    // Shifts the camera by as much as the grabbed point has slipped from the finger. With the
    // camera at 10, touchstart at 4 and 3 now under the finger, it moves to 11, which brings 4
    // back under the finger. That is why touchstart stays unchanged during the drag.
    engine::Vector2 moved = ClampIntoBounds(
        {position.x + (touchstart.x - under.x), position.y + (touchstart.y - under.y)});
    cam->transform().SetPosition({moved.x, moved.y, position.z});
    return false;
}

engine::Vector2 MapCameraController::CalculateTargetForPinchZoom(engine::Vector2 first,
                                                                 engine::Vector2 second) const {
    engine::Vector3 world = WorldPoint((first + second) * 0.5f);
    return ClampIntoBounds({world.x, world.y});
}

void MapCameraController::ProcesPinchZoom() {
    std::vector<engine::Touch> touches = CurrentTouches();
    if (touches.size() != 2 || DarkeningActive()) {
        // Once the fingers lift, the zoom runs on to the limit in the last direction, so a pinch
        // does not leave the map halfway.
        state = finalPinchZoomIn ? State::ZOOM_TO_MIN : State::ZOOM_TO_MAX;
        return;
    }
    float d = engine::Vector2::Distance(touches[0].position, touches[1].position);
    float travel = std::abs(d - pinchSwitchDistance);
    // Further travel zooms faster: with a reference of 384 pixels, a travel of 192 gives 0.5,
    // halfway between the slowest and the fastest factor.
    float t = pinchReferenceDistance > 0 ? travel / pinchReferenceDistance : 1.0f;
    zoomSpeedFactorCurrent = engine::Mathf::Lerp(zoomSpeedFactorMin, zoomSpeedFactorMax, t);
    bool spreading = d > pinchSwitchDistance;
    if (spreading != finalPinchZoomIn) {
        // A change of direction needs at least 2 percent of the reference distance, so trembling
        // fingers do not flip the zoom: from 300 pixels, less than 6 is ignored. The test for zero
        // also guards the division.
        if (pinchSwitchDistance <= 0 || travel / pinchSwitchDistance < 0.02f) return;
        // Only zooming in needs a new target, because zooming out heads for homePosition.
        if (spreading) {
            moveTargetPosition =
                CalculateTargetForPinchZoom(touches[0].position, touches[1].position);
            finalPinchZoomIn = true;
        } else {
            finalPinchZoomIn = false;
        }
    }
    if (spreading) {
        // At the limit the current distance becomes the new reference, so turning back works at
        // once. If the fingers began at 300 and reach the limit at 500, closing to 480 reverses
        // the zoom; measured from 300 it would still count as spreading.
        if (ProcesZoomToLimit(true)) pinchSwitchDistance = d;
        MoveToPosition(moveTargetPosition);
    } else {
        if (ProcesZoomToLimit(false)) pinchSwitchDistance = d;
        MoveToPosition(homePosition);
    }
}
