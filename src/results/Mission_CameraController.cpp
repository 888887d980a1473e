/*
 * Moves the results camera by eased pans and zooms. The MoveCamera overloads turn their arguments
 * into a full target through TargetFrom, StartMove records the start, and Advance takes one step a
 * frame until Arrive sets the exact end and raises ReachedTarget. SetCamera skips all this and
 * jumps. The default view, stored at Start, serves both as a target and as the height that a
 * hovering move rises towards.
 */
#include "results/Mission_CameraController.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

// The newest controller takes over, and the older component is destroyed.
void Mission_CameraController::Awake() {
    Mission_CameraController* older = instance.Get();
    if (older && older != this) engine::Destroy(older);
    instance = engine::Ref<Mission_CameraController>(this);
}

void Mission_CameraController::Start() {
    if (!myCamera.Get()) myCamera = engine::Ref<engine::Camera>(engine::Camera::Main());
    if (!myCamera.Get())
        engine::Log::Warning("Mission_CameraController\tNo camera; moves end at once\n");
    UpdateDefault();
}

void Mission_CameraController::OnDestroy() {
    // By the time an older controller is destroyed, a newer one may already be registered; the
    // test keeps that one in place.
    if (instance.Get() == this) instance = {};
}

// Stores the present view as a fixed place with a specific size, so Default does not follow
// anything. Without a camera it becomes size 0 at the origin.
void Mission_CameraController::UpdateDefault() {
    engine::Camera* camera = myCamera.Get();
    defaultPosition.distance = Distance::Specific;
    defaultPosition.specificSize = CurrentSize();
    defaultPosition.transform = {};
    defaultPosition.fixPosition = camera ? camera->transform().Position() : engine::Vector3{};
}

float Mission_CameraController::CurrentSize() const {
    engine::Camera* camera = myCamera.Get();
    return camera ? camera->OrthographicSize() : 0.0f;
}

// Current and Specific both give the present size, because the enum value alone carries no number;
// TargetFrom handles a given specific size itself.
float Mission_CameraController::GetDistance(Distance distance) const {
    switch (distance) {
        case Distance::Current:
        case Distance::Specific:
            return CurrentSize();
        case Distance::Default:
            return defaultPosition.specificSize;
        case Distance::Near:
            return nearSize;
        case Distance::Medium:
            return mediumSize;
        case Distance::Far:
            return farSize;
    }
    engine::Log::Error("Undefined Camera Distance: " + std::to_string(static_cast<int>(distance)) +
                       ", using current.");
    return CurrentSize();
}

Mission_CameraController::CameraSetting Mission_CameraController::TargetFrom(
    const CameraSetting& setting) const {
    // Default replaces the whole setting, its position included.
    if (setting.distance == Distance::Default) return defaultPosition;
    CameraSetting target = setting;
    // A given size counts only with Specific, and 0 there means keeping the present zoom. With
    // Near, a specificSize of 5 is replaced by nearSize.
    if (setting.distance != Distance::Specific || setting.specificSize == 0)
        target.specificSize = GetDistance(setting.distance);
    return target;
}

Mission_CameraController::CameraSetting Mission_CameraController::TargetFrom(
    engine::Vector3 position, Distance distance) const {
    if (distance == Distance::Default) return defaultPosition;
    CameraSetting target;
    target.distance = distance;
    target.specificSize = GetDistance(distance);
    target.fixPosition = position;
    return target;
}

Mission_CameraController::CameraSetting Mission_CameraController::TargetFrom(
    engine::Vector3 position, float size) const {
    CameraSetting target;
    target.distance = Distance::Specific;
    target.specificSize = size == 0 ? CurrentSize() : size;
    target.fixPosition = position;
    return target;
}

// An index outside the path does nothing, so no ReachedTarget follows from it.
void Mission_CameraController::MoveToPath(int index) {
    if (index < 0 || index >= static_cast<int>(path.size())) return;
    MoveCamera(path[static_cast<size_t>(index)], moveTime);
}

void Mission_CameraController::MoveToPath(int index, float /*movetime*/) { MoveToPath(index); }

void Mission_CameraController::MoveCamera(CameraSetting target, float runtime) {
    StartMove(TargetFrom(target), runtime);
}

void Mission_CameraController::MoveCamera(engine::Vector3 position, Distance distance,
                                          float runtime) {
    StartMove(TargetFrom(position, distance), runtime);
}

void Mission_CameraController::MoveCamera(engine::Vector3 position, int size, float runtime) {
    StartMove(TargetFrom(position, static_cast<float>(size)), runtime);
}

// The position is used whole, z included, whereas a move keeps the camera's own depth.
void Mission_CameraController::SetCamera(engine::Vector3 position, Distance distance) {
    SetCamera(distance == Distance::Default ? defaultPosition.fixPosition : position,
              GetDistance(distance));
}

void Mission_CameraController::SetCamera(engine::Vector3 position, float size) {
    // A jump ends a running move, and the event is still raised so that whoever waits for that
    // move is released.
    if (moving_) {
        moving_ = false;
        ReachedTarget.Raise();
    }
    engine::Camera* camera = myCamera.Get();
    if (!camera) {
        engine::Log::Warning("Mission_CameraController\tNo camera to set\n");
        return;
    }
    camera->SetOrthographicSize(size);
    camera->transform().SetPosition(position);
}

// A followed transform wins over the fixed position. The camera's z is kept, since a target's own
// depth could put the camera into the map.
engine::Vector3 Mission_CameraController::TargetPosition() const {
    engine::Vector3 place = nextTargetPosition.fixPosition;
    if (engine::Transform* follow = nextTargetPosition.transform.Get()) place = follow->Position();
    engine::Camera* camera = myCamera.Get();
    place.z = camera ? camera->transform().Position().z : place.z;
    return place;
}

// Replacing a running move raises nothing for the old one. ReachedTarget can come before this
// method returns: without a camera, with a time that is not positive, or when the first frame
// already covers the whole time. Listeners must subscribe beforehand.
void Mission_CameraController::StartMove(const CameraSetting& target, float runtime) {
    moving_ = false;
    nextTargetPosition = target;
    engine::Camera* camera = myCamera.Get();
    if (!camera || !(runtime > 0)) {
        engine::Log::Warning(std::string("Mission_CameraController\t") +
                             (camera ? "Move time " + std::to_string(runtime) +
                                           " is not positive; the camera jumps to its target\n"
                                     : std::string("No camera; the move ends at once\n")));
        Arrive();
        return;
    }
    startPosition.distance = Distance::Specific;
    startPosition.specificSize = camera->OrthographicSize();
    startPosition.transform = {};
    startPosition.fixPosition = camera->transform().Position();
    startSize_ = startPosition.specificSize;
    startPoint_ = startPosition.fixPosition;
    targetPoint_ = nextTargetPosition.fixPosition;
    targetPoint_.z = startPoint_.z;
    // The gap between the default size and the mean of both ends. From 6 to 4 with a default of 14
    // it is 14 - 5 = 9, so with movehover 1 the size halfway is 5 + 9 = 14, the default view.
    lift_ = movehover > 0
                ? defaultPosition.specificSize - (startSize_ + nextTargetPosition.specificSize) / 2
                : 0.0f;
    runtime_ = runtime;
    // Counting the current frame's time makes the first step visible at once instead of a frame
    // later.
    elapsed_ = engine::Time::deltaTime();
    moving_ = true;
    // Clears the frame guard so that the step below runs; the guard then stops Update from taking
    // a second step in the same frame.
    lastStepFrame_ = -1;
    Advance();
}

void Mission_CameraController::Update() {
    if (moving_) Advance();
}

void Mission_CameraController::Advance() {
    if (lastStepFrame_ == engine::Time::frameCount()) return;
    lastStepFrame_ = engine::Time::frameCount();
    engine::Camera* camera = myCamera.Get();
    if (!camera) {
        engine::Log::Warning("Mission_CameraController\tThe camera went away; the move ends\n");
        Arrive();
        return;
    }
    // With a runtime of 1 and frames of 0.25, steps are drawn at 0.25, 0.5 and 0.75, and the
    // fourth call arrives.
    if (!(elapsed_ < runtime_)) {
        Arrive();
        return;
    }
    float u = elapsed_ / runtime_;
    // Smoothstep: slow at both ends and fastest in the middle. A quarter of the time gives about
    // 0.16 of the way, half gives 0.5.
    float s = u * u * (3 - 2 * u);
    float size = (1 - s) * startSize_ + s * nextTargetPosition.specificSize;
    // Both curves run from 0 up to 1 at half time and back to 0, so the hover leaves start and end
    // sizes untouched. With takeOf the rise is steeper: at a quarter of the time h is about 0.85
    // instead of 0.5.
    if (movehover > 0) {
        constexpr float pi = std::numbers::pi_v<float>;
        float c = 2 * elapsed_ / runtime_;
        float h =
            takeOf ? 0.5f * std::cos(pi * (c - 1) * (c - 1)) + 0.5f : 0.5f * (1 - std::cos(pi * c));
        size += lift_ * movehover * h;
    }
    // Read again at each step, so a target that moves is tracked.
    if (nextTargetPosition.transform.Get()) targetPoint_ = TargetPosition();
    camera->SetOrthographicSize(size);
    camera->transform().SetPosition(startPoint_ * (1 - s) + targetPoint_ * s);
    elapsed_ += engine::Time::deltaTime();
}

// Sets the exact target, as the last step stops short of it. The event comes last, with moving_
// already false, so a listener can start the next move from it without that move being overwritten
// here.
void Mission_CameraController::Arrive() {
    moving_ = false;
    if (engine::Camera* camera = myCamera.Get()) {
        camera->SetOrthographicSize(nextTargetPosition.specificSize);
        camera->transform().SetPosition(TargetPosition());
    }
    ReachedTarget.Raise();
}
