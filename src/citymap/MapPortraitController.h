#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/MemberData.h"
#include "base/actions/ActionKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class ActionObject;
class CM_ActionMarker;
class PortraitContainer;

// Shows each member of the group in a small frame at the marker of the action they are on.
// Frames are made the first time an action needs one and follow the map as the camera pans
// and zooms.
class MapPortraitController : public engine::Behaviour {
public:
    static constexpr const char* kDefaultFrameTemplate = "MapPortraitFrame";
    static constexpr float kRefreshDelay = 0.01f;
    static constexpr engine::Vector2 kPortraitSize{60, 72};

    static inline engine::Ref<MapPortraitController> instance;

    std::string frameTemplate = kDefaultFrameTemplate;
    // One slot per group position, in the order of the group list.
    std::vector<engine::Ref<PortraitContainer>> memberPortraits;
    std::map<keys::ActionKey, engine::Ref<engine::GameObject>> actionmarkerFrames;
    // The highest group position whose portrait is filled; -1 before the first fill.
    int updated = -1;

    void RefreshMember(MemberData& member);
    void RefreshAllMembers();
    void RefreshVisuals();
    engine::GameObject* GetActionFrame(keys::ActionKey action);
    void AlignActionFrame(engine::GameObject& frame, CM_ActionMarker* marker);

    // A frame of the built-in look (a plain row the portraits sit in) for scenes without one.
    static void RegisterDefaultFrameTemplate();
    // Slots for `count` group positions under the controller, hidden until a member is placed.
    void CreateSlots(int count);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;
    const engine::MethodTable* GetMethods() const override;

private:
    ActionObject* ActionOf(const MemberData& member) const;
    CM_ActionMarker* MarkerOf(ActionObject& action) const;
    void LayOut(engine::GameObject& frame) const;
    void ReanchorFrames();

    engine::SubscriptionId memberSubscription_ = 0;
    bool subscribed_ = false;
    bool removed_ = false;
    std::map<keys::ActionKey, engine::Ref<CM_ActionMarker>> frameMarkers_;
};
