#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/MemberData.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionKey.h"
#include "base/keys/DistrictKey.h"
#include "citymap/MarkerVisibility.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine
class ActionObject;
class CM_ActionMarkerIconController;
class DistrictData;

#define ACTION_MARKER_STATE_VALUES(X) X(Normal, 0) X(Busy, 1) X(Unlocked, 2)
#define ACTION_MARKER_INFO_STATE_VALUES(X) \
    X(VISIBLE, 0) X(INVISIBLE, 1) X(FADE_IN, 2) X(FADE_OUT, 3)

// The marker of one action on the chapter scene's city map. It lives one week; what must last
// is on the action's row. Its decisions come from `MarkerVisibility` over a snapshot of the
// run, its press and release from the pointer (mouse button 0 or one touch) or the keyboard
// highlight of `MarkerKeyboard`.
class CM_ActionMarker : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(ActionMarkerState, int, ACTION_MARKER_STATE_VALUES)
    ENGINE_NESTED_ENUM(InfoDisplayState, int, ACTION_MARKER_INFO_STATE_VALUES)
    using MemberRef = std::shared_ptr<MemberData>;
    using DistrictKey = keys::DistrictKey;

    struct ChapterSpecific {
        int supportToUnlock = -1;
    };

    static constexpr float LONGPRESS_DURATION = 1.0f;
    static constexpr float INFO_FADE_DURATION = 0.4f;
    static constexpr std::string_view INVOKE_Update_Visibility = "Update_Visibility";
    static constexpr std::string_view INVOKE_Chapter_SetDependencies = "Chapter_SetDependencies";
    static constexpr std::string_view Invoke_ShowTooltip = "ShowTooltip";
    static constexpr std::string_view Invoke_HideTooltip = "HideTooltip";

    // Upward requests a marker cannot make itself; the chapter scene's owner answers them.
    static inline engine::StaticEvent<MarkerTutorial> TutorialRequested;
    // A tap on a teaser: the owner plays the refusal sound.
    static inline engine::StaticEvent<> Denied;

    std::string editorName;
    engine::Ref<engine::GameObject> m_markerMesh;
    keys::ActionKey m_Action = keys::ActionKey::NONE;
    keys::ActionKey actionKey = keys::ActionKey::NONE;
    std::vector<engine::Ref<CM_ActionMarker>> unlockedMarker;
    ChapterSpecific chapterSpecific;
    ActionData::Ref actionData;
    DistrictKey m_District = DistrictKey::MITTE;
    engine::Ref<DistrictData> correspondingDistrict;
    ActionMarkerState currentState = ActionMarkerState::Normal;
    engine::Ref<engine::GameObject> busyIcon;
    engine::Ref<engine::GameObject> unlockedIcon;
    engine::Ref<engine::GameObject> lifeTimeIcon;
    bool fullfillable = false;
    bool isActionMarker = true;
    bool isInteractable = true;
    engine::Ref<ActionObject> connectedActionObject;
    float scaleFactor = 0.2f;
    engine::Ref<CM_ActionMarkerIconController> iconController;
    float m_delayBeforeShowTooltip = 0.25f;
    float m_delayBeforeHideToltip = 0.25f;
    bool scaled = false;
    bool mouseOverActor = false;
    std::string toolTipCurrentStatus;
    bool connected = false;
    engine::Ref<engine::Collider2D> markerCollider;
    engine::Ref<engine::Collider2D> lifetimeCollider;
    bool lockedViaMap = false;
    std::vector<MemberRef> involved;
    engine::Ref<engine::Transform> ActionMarkerInfo;
    float pressTimer = 0;
    float fadeTimer = INFO_FADE_DURATION;
    InfoDisplayState infoDisplayState = InfoDisplayState::INVISIBLE;
    float actionMarkerInfoSizeDefault = 1;
    float lifeTimeInfoSizeDefault = 1;
    bool showDependenciesChain_internal = false;
    engine::Ref<engine::Transform> resultScreenCameraFocus;
    engine::Ref<engine::Transform> headTransform;
    // The badge's number; set by the scene with the badge.
    engine::Ref<engine::Behaviour> lifeTimeText;

    bool Update_Visibility();
    void UpdatePin();
    void Chapter_SetDependencies();
    bool IsVisible() const;
    void Fullfill_Perk();
    void Interactable(bool active);
    std::string ReplaceMyInvolved(const std::string& text) const;
    engine::Vector3 CamFocusForResultScreen() const;
    engine::Transform* HeadTransform() const { return headTransform.Get(); }
    bool UnknownMission() const;
    bool UnknownMissionForTooltip() const;
    MarkerSnapshot Snapshot() const;

    // Returns the screen that opened, or none.
    engine::Behaviour* OpenMenu(bool draggedMember);
    bool showDependenciesChain() const { return showDependenciesChain_internal; }
    void SetShowDependenciesChain(bool show);
    void ToggleInfo(bool showInfo);
    void ShowTooltip();
    void HideTooltip();

    // The pointer's calls, each frame it is over a touch area and once when it leaves.
    void PointerOver(bool pressedThisFrame, bool held, bool releasedThisFrame, float deltaTime);
    void PointerExit();

    // Whether this week's rewiring ran; the first evaluation of the scene rewires every
    // registered marker that has not, so no marker judges tokens another has yet to move.
    bool Rewired() const { return rewired_; }
    // After a load every registered marker takes its row afresh and rewires once.
    static void RewireAfterLoad();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const engine::MethodTable* GetMethods() const override;

private:
    void Disconnect();
    void OnScreenActive(bool active);
    void ApplyDecision(const MarkerDecision& decision);
    void AfterDecision();
    void SetUpRentedPlace();
    bool IsActionExecutable();
    void UpdateStatus();
    void PreventUnnecessaryLifeTimeRedundency();
    void UpdateLifetimeNumber();
    void SetIcon(bool placeholder);
    void Scale(bool enlarge);
    void UpdateFade(float deltaTime);
    void FindConnectedActionObject();
    std::string StatusLine(std::string_view text) const;

    bool rewired_ = false;
    bool registered_ = false;
    bool rentedPlaceSet_ = false;
    bool wasOver_ = false;
    engine::SubscriptionId screenSubscription_ = 0;
    engine::SubscriptionId languageSubscription_ = 0;
    engine::SubscriptionId loadSubscription_ = 0;
};
