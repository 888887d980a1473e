#pragma once

#include <memory>
#include <vector>

#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/actions/ActionData.h"
#include "base/keys/DistrictKey.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/MenueBase_VOVER.h"

class ActionObject;
class CM_ActionMarker;
class PortraitContainer;
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The screen in which one action of the week is prepared; it serves recreational and leader
// missions directly, where every active member takes part, and is the base of the screen of
// normal missions. It ends by confirm (planned), neutral close (as it was before this opening)
// or cancel (the action object is destroyed and all it held goes back).
class CM_RecreationalScreen : public MenueBase_VOVER, public ActionScreenEntry {
public:
    using MemberRef = std::shared_ptr<MemberData>;

    engine::Ref<ActionObject> currentActionObject;
    engine::Ref<CM_ActionMarker> actionMarker;
    // Showing and hiding the screen shows and hides this object.
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Text> m_ActionTitle;
    engine::Ref<engine::Image> m_typeIcon;
    engine::Ref<engine::Text> m_ActionDescription;
    engine::Ref<engine::Text> startButtonText;
    engine::Ref<engine::Text> cancelButtonText;
    engine::Ref<engine::Text> extraInfoText;
    ActionData::Ref currentActionData;
    // Each portrait's holder is its object's parent.
    std::vector<engine::Ref<PortraitContainer>> memberPortraits;
    bool alreadyExisted = false;
    engine::Ref<engine::GameObject> missionImpossible;
    bool interactable = true;
    engine::Ref<engine::Button> startButton;
    // Filled by the fulfilment test: the required items the group cannot pack.
    std::vector<ItemData::ItemKey> missingItems;
    // Raised after every fulfilment test, so the cannot-do overlay redraws its reasons.
    engine::Event<> FullfillableTested;

    static inline int inUseCounter = 0;

    CM_RecreationalScreen();

    static bool MissionScreenIsVisible() { return inUseCounter > 0; }
    static void SetMissionScreenIsVisible(bool value);
    // At every chapter scene start: the screens of an unloaded scene are no longer shown.
    static void ResetVisibleCounter() { inUseCounter = 0; }
    static bool IsRecreational(const ActionData& data);
    static bool IsLeader(const ActionData& data);
    // Every shown action screen leaves by its neutral close: the end of the week, the
    // calendar and the back key never throw away an action planned before.
    static bool NeutralCloseShownScreens();

    bool IsVisible() const override;
    void SetVisible(bool show) override;

    void InitiateActionScreen(const ActionData::Ref& actionData, CM_ActionMarker& starter,
                              bool draggedMember) override;
    virtual void ReOpenExisting(ActionObject& actionObject);
    virtual ActionObject* CreateActionObject(const ActionData::Ref& actionData);
    virtual void UpdateActionText();
    virtual void ClickConfirmButton();
    virtual void ClickNeutralCloseButton();
    virtual void CancelActionScreen();
    virtual void RemoveAllCurrentMember();
    virtual void UpdateStartButton();
    virtual void UpdateTexts();

    void ClickCancelButton() { CancelActionScreen(); }
    void PlayClickSound();

    keys::DistrictKey district() const;
    bool UpdateFullfillable();
    static bool Fullfillable(const ActionData& data, const ActionObject* action,
                             std::vector<ItemData::ItemKey>& missing);
    // The start rule without the screen: whether Assign may be pressed.
    static bool CanStart(const ActionData& data, const ActionObject& action);
    static void EndOtherActions(ActionObject* remaining);
    void SwapScreenClose();

protected:
    void OnDestroy() override;

    // Hides the screen through the screen manager and lets the member bar show its skills.
    void CloseScreen();
    // The action an exit works on, with the click and the fold-outs put away; without one the
    // exit only closes the screen.
    ActionObject* BeginExit();
    void FillPortraits();
    void ShowLocationPicture();
    void ToggleFoldOuts(bool open);
    void ReleaseAction();

private:
    bool counted_ = false;
    engine::SubscriptionId languageSubscription_ = 0;
};
