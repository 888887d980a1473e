#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/keys/DistrictKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "resolution/MissionDisruption.h"
#include "resolution/MissionLeaderResult.h"
#include "resolution/MissionOutcome.h"

class ActionData;
class ActionObject;
class MemberData;

// Turns each planned action into its outcome when the results scene opens, applying the
// costs, busy time, experience, heat, district threat, used tokens and, for missions no
// disruption interrupts, the special effects of the action type; and cleans up an action
// once its outcome has been shown.
class MissionController : public engine::Behaviour {
public:
    using OutcomeRef = std::shared_ptr<MissionOutcome>;

    // The scene's disruption companion; without one a failed roll is a plain failure.
    engine::Ref<MissionDisruption> missionDisruption;
    std::vector<OutcomeRef> missionOutcomes;
    // The hire screen is due before the next outcome or the end of the turn.
    bool showHireScreen = false;
    // The hire screen's object as the scene registered it, inactive until needed.
    engine::Ref<engine::GameObject> hireMemberController;
    // Set by the scene: shows the member bar beside the hire screen.
    std::function<void()> showMemberBar;
    // Set by the results flow: what follows once the hire screen has closed.
    std::function<void()> afterHireScreen;

    // A leader or recreational mission's scene has closed with its result.
    void SpecialMissionScene_End(MissionLeaderResult result);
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

private:
    static void RestockHideout(const ActionObject& action, keys::DistrictKey district);
};
