#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/MemberData.h"
#include "base/actions/ActionData.h"
#include "citymap/DragAndDropItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "memberpanel/VOVER_Attribute.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class CharacterStatsDisplay;
class CM_MemberDisplayController;
class PortraitContainer;

// One member's button: in the member bar, and as the copy in an action screen's slot. It shows
// the member's face, state and skills, enlarges and fills the stats panel while pointed at, and
// lets the member speak in a bubble.
class CM_MemberButtonData : public engine::Behaviour,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler,
                            public DragAndDropMember {
public:
    using Ability = MemberData::Ability;
    static constexpr float kHoverScale = 1.1f;
    static constexpr const char* kShowTooltip = "ShowTooltip";
    // The template the member bar builds its buttons from; the copies a drag leaves in a
    // member slot are made from it again.
    static constexpr const char* kTemplateName = "MemberButton";

    engine::Ref<CharacterStatsDisplay> characterStatsDisplay;
    engine::Ref<engine::Text> memberNameText;
    std::shared_ptr<MemberData> memberData;
    bool firstSelected = false;
    engine::Ref<engine::GameObject> toolTipBox;
    engine::Ref<engine::Text> toolTipText;
    engine::Ref<engine::GameObject> speechBubble;
    engine::Ref<engine::Text> speechText;
    engine::Ref<PortraitContainer> portraitRenderSVG;
    engine::Ref<engine::GameObject> svgParent;
    engine::Color memberBarNameTextColor{1, 1, 1, 1};
    VOVER::Attribute conspiracy, empathy, propaganda, strength, literacy;
    int shownSkillAmount = 3;
    bool showOnlyActionNeeded = false;
    std::vector<Ability> highestSkills;
    std::unordered_set<Ability> highestSkillsHash;
    std::vector<engine::Ref<engine::GameObject>> heatIcons;
    engine::Ref<engine::Image> panel;
    engine::Ref<engine::Image> portrait;
    engine::Ref<engine::Image> actionArrestIcon;
    engine::Ref<engine::GameObject> woundedIcon;
    engine::Ref<engine::GameObject> lvlUpIcon;
    // A frame around the button that others switch on to point a member out.
    engine::Ref<engine::GameObject> pointedOut;
    bool allowedToTalk = true;
    bool scaled = false;
    bool thisSpeechBubbleActive = false;
    bool thisToolTipActive = false;
    bool mouseOverButton = false;
    float timeBeforeTooltipIsShown = 0.25f;
    int quoteIndex = 0;
    bool certifiedOriginal = false;

    void DrawPortrait();
    void UpdateIcons();
    void HideIcons();
    void SetDragAndDrop(bool canBeDragged) override;
    // Shows or hides the frame that points this member out.
    void SetHighlighted(bool shown);
    bool Highlighted() const;

    std::shared_ptr<MemberData> DraggedMember() const override { return memberData; }
    void TakeMember(const std::shared_ptr<MemberData>& member) override;
    void SetAllowedToTalk(bool allowed) override { allowedToTalk = allowed; }
    void UpdateHighestSkills();
    void ShowHighestSkills();
    void ShowNeededSkills(const ActionData* action);
    VOVER::Attribute GetAttribute(Ability skill) const;

    virtual void ShowSpeechBubble();
    virtual void ShowSpeechBubble(engine::Button* button);
    virtual std::string GenerateSpeechBubbleText();
    void HideSpeechBubble();
    void ToggleSpeechBubble(engine::Button* button);
    void ForceSpeechBubble(engine::Button* button);
    std::string GenerateSpeechOnCandidates() const;

    void PrepareShowTooltip();
    void ShowTooltip();
    void HideTooltip() override;
    void ActionIconClicked();
    void LvlUpIconClicked();
    void UpdateGender();
    void IsOriginal() { certifiedOriginal = true; }

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    const engine::MethodTable* GetMethods() const override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CM_MemberDisplayController* Bar() const;
    bool InsideMemberBar() const;
    void SwitchBubble(engine::Button* button, bool logShown);
    bool ShowBubbleText();
    std::string SituationText();
    void SetRowShown(Ability skill, bool shown) const;
};
