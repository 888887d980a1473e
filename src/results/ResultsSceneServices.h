#pragma once

#include "resolution/MissionControllerScene.h"

// The results flow's reach into the run and the screens of the results scene: the central
// controller's week, the member bar, the tutorial, the mission event handler, the camera, the
// map icons and the sounds. Each piece is looked up when it is needed, so a scene without one
// goes on without it.
class ResultsSceneServices : public MissionControllerScene {
public:
    bool IsThereHistoricalEvent() override;
    void SetSpectacularAction(keys::ActionKey key) override;
    void CalculateRegularSupportLoss() override;
    void CalculateRegularDonations() override;
    int GetRoundedSupportLoss() override;
    int GetLatestAmountOfDonations() override;
    void RegularReduceMemberDelinquencyLifeSpan() override;
    void ChangeFameValue(int value) override;
    void NewWeekPreparation() override;

    void SoftenMusic() override;
    void ShowMemberBar(bool visible) override;
    void CallTutorial(std::function<void()> then) override;
    bool IsRecreational(const ActionData& data) override;
    bool StartEvent(ActionObject& mission) override;

    std::vector<ActionObject*> SortActions(std::vector<ActionObject*> actions) override;
    bool HasCamera() override;
    void SetCameraPath(std::vector<CameraSetting> path) override;
    bool MoveCameraToPath(int index, std::function<void()> arrived) override;
    void RefreshIcons(std::span<ActionObject* const> actions) override;

    void PlayCount(int value) override;
    void PlayActionType(const ActionData& data) override;
    void PlaySuccess(bool success) override;
    void PlaySeen() override;
};
