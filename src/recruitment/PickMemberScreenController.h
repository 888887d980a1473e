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
// lets him speak about his skills, a second click takes him into the group.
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

    // For the headquarters' hiring object and the ringing telephone: shows the screen, which
    // then draws the current candidates.
    static void Open();
    static inline engine::Ref<PickMemberScreenController> instance;

    void UpdateTexts();
    void UpdateMemberButtons();
    void OnMemberClick(engine::Button* buttonClickedOn);
    void ClickCancelButton(engine::Button* buttonClicked);
    void AddPotentialMemberToGroup(engine::Button* button);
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
    engine::SubscriptionId languageSubscription_{};
    bool languageSubscribed_ = false;
};
