#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/keys/DistrictKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "resolution/MissionControllerScene.h"
#include "resolution/MissionControllerView.h"
#include "resolution/MissionDisruption.h"
#include "resolution/MissionLeaderResult.h"
#include "resolution/MissionOutcome.h"

class ActionData;
class ActionObject;
class MemberData;
namespace engine {
class GameObject;
}  // namespace engine

// clang-format off
#define MISSION_APPLYING_STEP_VALUES(X) X(Morale, 0) X(Item, 1) X(Fame, 2)
// clang-format on

// Turns each planned action into its outcome when the results scene opens, applying the
// costs, busy time, experience, heat, district threat, used tokens and, for missions no
// disruption interrupts, the special effects of the action type; then walks the week's tally
// and each mission in turn, applies what the player sees and hands the week on.
class MissionController : public engine::Behaviour {
public:
    using OutcomeRef = std::shared_ptr<MissionOutcome>;
    ENGINE_NESTED_ENUM(ApplyingStep, int, MISSION_APPLYING_STEP_VALUES)

    static constexpr std::string_view INVOKE_DisplayMissionOutcome = "DisplayMissionOutcome";
    static constexpr float kWaitOnTarget = 0.5f;
    static constexpr float kWeekTick = 0.1f;
    static constexpr float kItemTick = 0.2f;
    static constexpr int kTicksBeforeShortening = 10;

    // The two panels the flow shows; the scene's builder sets them, and without them the flow
    // shows nothing.
    engine::Ref<MissionControllerView> view;
    // What the flow reaches above the results rules; the scene's builder sets it.
    std::shared_ptr<MissionControllerScene> scene;
    std::vector<engine::Ref<ActionObject>> actions;
    OutcomeRef currentOutcome;
    int missionIndex = 0;
    std::vector<ApplyingStep> finishedSteps;
    float waitOnTarget = kWaitOnTarget;
    bool attachedToTutorialEnd = false;
    MissionLeaderResult leaderMissionResult;
    engine::Coroutine applyingWeekOutcome;
    engine::Coroutine applyingMissionOutcome;
    // The scene has the disruption pop-up; without one a disruption's reaction is left to
    // chance and the mission goes on at once.
    bool disruptionScreen = false;
    // The per-frame click check of the tally and the value steps.
    bool clickCheck = false;
    // The week's tally has written its final values and offered its button.
    bool weekShown = false;
    // The scene's objects are all in place by the controller's first frame, when it opens.
    bool openOnStart = false;
    // Raised once a mission's values are applied and its button is offered.
    engine::Event<> MissionEnded;

    // The scene's disruption companion; without one a failed roll is a plain failure.
    engine::Ref<MissionDisruption> missionDisruption;
    std::vector<OutcomeRef> missionOutcomes;
    // The hire screen is due before the next outcome or the end of the turn.
    bool showHireScreen = false;
    // The hire screen's object as the scene registered it, inactive until needed.
    engine::Ref<engine::GameObject> hireMemberController;
    // Set by the scene: shows the member bar beside the hire screen.
    std::function<void()> showMemberBar;
    // What follows once the hire screen has closed, when something other than the results
    // flow's own next step should.
    std::function<void()> afterHireScreen;

    // Computes every outcome and starts the week's tally; the builder calls it once the scene's
    // objects are in place.
    void Open();
    void PrepareNextMissionOutcome();
    // A leader or recreational mission's scene has closed with its result.
    void SpecialMissionScene_End(MissionLeaderResult result);
    void EndTurn();
    void DisplayMissionOutcome();
    void ShowInvolved();
    void FillUpPortraitContainer(const MissionOutcome& outcome);
    void ShowGained();
    void ApplyMissionResult(ApplyingStep step);
    void EndApplying();
    static std::string HeatTexts(const MissionOutcome& outcome);
    void ActivateNextMissionButton();
    // The primary button or a tap in this frame, as the click check sees it.
    void Click();
    void AfterDisruption();
    bool Applied(ApplyingStep step) const;
    void OpenHireScreen();
    void CloseHireScreen();
    // The first outcome from `index` on whose action still stands; a hire that filled the group
    // may have ended find-member actions whose outcomes come later. The count of outcomes when
    // none is left.
    int NextStandingOutcome(int index) const;
    OutcomeRef CalculateMissionOutcome(ActionObject& actionObject);
    // Only a successful outcome has special effects; the same outcome is answered.
    MissionOutcome& HandleSpecialActions(ActionData& currentActionData, MissionOutcome& outcome);
    static void DeductTimeOfActionInMember(MemberData& memberData,
                                           const ActionObject& actionObject);
    static void DoDistrictThreatChange(const ActionObject& actionObject, int change);
    static void RemoveRequiredActionToken(const ActionData& actionData);
    static void AddProducedActionToken(const ActionData& actionData);
    static void CleanUp(ActionObject& actionObject);
    // The outcome's description with its tokens filled in; also stored in the outcome.
    static std::string AdjustMissionDescriptionText(MissionOutcome& outcome,
                                                    const ActionObject& action);
    static std::string AdjustMissionText(std::string text, const MissionOutcome& outcome);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const engine::MethodTable* GetMethods() const override;

private:
    void BasicTexts();
    void OnLanguageChanged();
    void SetWeekText(MissionControllerView::WeekText field, const std::string& text);
    engine::Routine WeekSequence();
    void WeeklyMemberUpdate(int loss, int donations);
    void PrisonersAndWounds();
    void CameraArrived();
    void FadeEnded();
    void DisruptionCheck();
    void OnDisruptionScreen(bool visible);
    engine::Routine ApplyOutcomeValueChanges();
    // Counts to `amount` over `amount` ticks on the game clock; several counts may fall into one
    // frame, which then shows the last and plays one count sound.
    engine::Routine Count(int amount, float tick, bool showFirstAtOnce,
                          std::function<void(int)> show);
    static float TickFor(float tick, int amount);
    bool EndingMissionNow() const;

    bool listeningToDisruption_ = false;
    bool listeningToLanguage_ = false;
    bool missionEnded_ = true;
    bool turnEnded_ = false;

    static void RestockHideout(const ActionObject& action, keys::DistrictKey district);
};
