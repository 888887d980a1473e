#pragma once

#include <memory>
#include <vector>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class PotentialMemberButtonData;

// The candidate button screen: one button per candidate place. The first click on a candidate
// lets them speak about their skills and offers the button that takes them into the group; a
// second click on them withdraws the offer, so a hasty double click never hires anyone.
class PickMemberScreenController : public engine::Behaviour {
public:
    static constexpr int kNoButton = 999;

    engine::Ref<engine::GameObject> currentScreen;
    engine::Ref<engine::Button> cancelButton;
    std::vector<engine::Ref<engine::Button>> potentialMemberButtons;
    std::shared_ptr<MemberData> currentMemberData;
    bool vanishAfterAddingOne = false;
    engine::Ref<engine::Text> screenTitle;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> leaveButton;
    // Shown while a candidate is chosen; it hires that candidate.
    engine::Ref<engine::Button> hireButton;

    // For the headquarters' hiring object and the ringing telephone: shows the screen, which
    // then draws the current candidates.
    static void Open();
    static inline engine::Ref<PickMemberScreenController> instance;

    void UpdateTexts();
    void UpdateMemberButtons();
    void OnMemberClick(engine::Button* buttonClickedOn);
    void ClickCancelButton(engine::Button* buttonClicked);
    void AddPotentialMemberToGroup(engine::Button* button);
    // The hire button's click: takes the chosen candidate into the group.
    void HireChosen();
    int GetMemberButtonIndex(const engine::Button* button) const;
    void ToggleSpeechBubble(engine::Button* button);
    void DeselectAllMembersNotClickedOn(const engine::Button* buttonClickedOn);
    static void TurnOffSpeechBubbleForAllButOneButtons(
        const PotentialMemberButtonData* activeMemberButton);
    // Leaves the screen; in the week's results the results go on.
    void Close();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static PotentialMemberButtonData* DataOf(const engine::Button* button);
    engine::Button* Chosen() const;
    void ShowHireButton();
    engine::SubscriptionId languageSubscription_{};
    bool languageSubscribed_ = false;
};
