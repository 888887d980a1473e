#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/actions/ActionKey.h"
#include "base/actions/ActionObject.h"

class ActionData;

// What the results flow needs from the layers above the results rules: the central controller's
// week, the screens over the map, the camera and its route, the mission event handler and the
// sounds. The results scene's builder provides it; tests provide their own.
class MissionControllerScene {
public:
    using CameraSetting = ActionObject::CameraSetting;

    virtual ~MissionControllerScene() = default;

    virtual bool IsThereHistoricalEvent() = 0;
    virtual void SetSpectacularAction(keys::ActionKey key) = 0;
    virtual void CalculateRegularSupportLoss() = 0;
    virtual void CalculateRegularDonations() = 0;
    virtual int GetRoundedSupportLoss() = 0;
    virtual int GetLatestAmountOfDonations() = 0;
    virtual void RegularReduceMemberDelinquencyLifeSpan() = 0;
    virtual void ChangeFameValue(int value) = 0;
    virtual void NewWeekPreparation() = 0;

    virtual void SoftenMusic() = 0;
    virtual void ShowMemberBar(bool visible) = 0;
    // Shows the results tutorial when it is due and calls `then` once it has been read, or at
    // once when it is not shown.
    virtual void CallTutorial(std::function<void()> then) = 0;
    virtual bool IsRecreational(const ActionData& data) = 0;
    // Answers false when no handler can play the event.
    virtual bool StartEvent(ActionObject& mission) = 0;

    virtual std::vector<ActionObject*> SortActions(std::vector<ActionObject*> actions) = 0;
    virtual bool HasCamera() = 0;
    virtual void SetCameraPath(std::vector<CameraSetting> path) = 0;
    // Calls `arrived` once the camera is there; answers false, calling nothing, when no move
    // could start.
    virtual bool MoveCameraToPath(int index, std::function<void()> arrived) = 0;
    virtual void RefreshIcons(std::span<ActionObject* const> actions) = 0;

    virtual void PlayCount(int value) = 0;
    virtual void PlayActionType(const ActionData& data) = 0;
    virtual void PlaySuccess(bool success) = 0;
    virtual void PlaySeen() = 0;
};
