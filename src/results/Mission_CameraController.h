#pragma once

#include <vector>

#include "base/actions/ActionObject.h"
#include "base/keys/CameraDistance.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

// Glides and zooms the results scene's orthographic camera from one mission's place to the
// next, lifting a little on the way so the player sees where the next mission lies. A move
// runs one step per frame on the game clock; whatever happens, it ends and says so once.
class Mission_CameraController : public engine::Behaviour {
public:
    using Distance = keys::CameraDistance;
    using CameraSetting = ActionObject::CameraSetting;

    static constexpr float kMoveTimeDefault = 1.0f;
    static constexpr float kNearSizeDefault = 3.0f;
    static constexpr float kMediumSizeDefault = 6.0f;
    static constexpr float kFarSizeDefault = 12.0f;
    static constexpr float kMovehoverDefault = 0.05f;

    // The controller of the open results scene; a newer one replaces an older one.
    static inline engine::Ref<Mission_CameraController> instance;

    engine::Ref<engine::Camera> myCamera;
    engine::Event<> ReachedTarget;
    CameraSetting defaultPosition;
    CameraSetting nextTargetPosition;
    CameraSetting startPosition;
    float moveTime = kMoveTimeDefault;
    float nearSize = kNearSizeDefault;
    float mediumSize = kMediumSizeDefault;
    float farSize = kFarSizeDefault;
    float movehover = kMovehoverDefault;
    bool takeOf = false;
    std::vector<CameraSetting> path;

    void MoveToPath(int index);
    void MoveToPath(int index, float movetime);
    void SetCamera(engine::Vector3 position, Distance distance);
    void SetCamera(engine::Vector3 position, float size);
    void MoveCamera(CameraSetting target, float runtime);
    void MoveCamera(engine::Vector3 position, Distance distance, float runtime);
    void MoveCamera(engine::Vector3 position, int size, float runtime);
    float GetDistance(Distance distance) const;
    void UpdateDefault();

    bool IsMoving() const { return moving_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    CameraSetting TargetFrom(const CameraSetting& setting) const;
    CameraSetting TargetFrom(engine::Vector3 position, Distance distance) const;
    CameraSetting TargetFrom(engine::Vector3 position, float size) const;
    void StartMove(const CameraSetting& target, float runtime);
    // One frame of the running move: a step while time is left, else the arrival.
    void Advance();
    void Arrive();
    engine::Vector3 TargetPosition() const;
    float CurrentSize() const;

    bool moving_ = false;
    int lastStepFrame_ = -1;
    float runtime_ = 0;
    float elapsed_ = 0;
    float startSize_ = 0;
    float lift_ = 0;
    engine::Vector3 startPoint_;
    engine::Vector3 targetPoint_;
};
