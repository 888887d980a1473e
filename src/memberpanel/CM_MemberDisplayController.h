#pragma once

#include <memory>
#include <vector>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Picture.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class CM_MemberButtonData;

// The member bar of the city map: one button per group member in group order, each with its
// name panel. It decides who can be dragged and clicked, answers clicks, and keeps the
// bubbles and icons in step with the screens and the members' values.
class CM_MemberDisplayController : public engine::Behaviour {
public:
    static inline engine::Ref<CM_MemberDisplayController> instance;

    engine::Ref<engine::GameObject> deactivatedToHideAndShow;
    std::vector<engine::Ref<engine::Button>> allMemberButtons;
    std::vector<engine::Ref<engine::GameObject>> allMemberNamePanels;
    engine::PicturePtr busyIconSVG;
    engine::PicturePtr arrestedIconSVG;
    engine::PicturePtr injuredIconSVG;
    std::shared_ptr<MemberData> currentMemberData;
    bool actionScreenActive = false;
    bool pickMemberScreenActive = false;

    void UpdateMemberButtons();
    static void Show(bool visible);
    void OnMemberClick(engine::Button* button);
    static void TurnOffAllSpeechBubbles();
    static void TurnOffAllSpeechBubblesAndTooltips();
    static void ShowHighestSkills();
    void UpdateSkills();
    void UpdateMemberIcons(const MemberData& member);
    void ClearMemberButtons();

    void ActionScreenActive(bool active);
    void CandidateScreenActive(bool active);
    void MemberActionChanged(const MemberData& member);

    // What the busy, action or arrest icon shows for a member, and whether it shows at all.
    struct StateIcon {
        engine::PicturePtr picture;
        bool shown = false;
        bool action = false;
        bool arrested = false;
    };
    static StateIcon MemberStateIcon(const MemberData& member);

    // The button data of bar button i, or none.
    CM_MemberButtonData* ButtonData(std::size_t index) const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshButton(std::size_t index, int groupSize);
    engine::SubscriptionId languageSubscription_{};
    bool languageSubscribed_ = false;
    bool started_ = false;
};
