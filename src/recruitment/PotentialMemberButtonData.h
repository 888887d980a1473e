#pragma once

#include <string>

#include "base/MemberData.h"
#include "engine/core/Object.h"
#include "memberpanel/CM_MemberButtonData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class miniTooltip;

// One place of the candidate button screen: a candidate with face, age, occupation, political
// view and skills who talks about his own skills when first clicked, or an empty silhouette.
class PotentialMemberButtonData : public CM_MemberButtonData {
public:
    static constexpr const char* kFallbackIcon = "CANDIDATE_icon";

    engine::Ref<engine::Image> dropArea;
    engine::Ref<engine::Image> emptySilouhette;
    engine::Ref<engine::Text> ageText;
    engine::Ref<engine::Text> jobText;
    engine::Ref<engine::Text> politicalViewText;
    engine::Ref<engine::GameObject> ageJobsPolitics;
    engine::Ref<engine::GameObject> statFrame;
    engine::Ref<engine::Image> jobIcon;
    engine::Ref<engine::Image> politicalViewIcon;
    engine::Ref<miniTooltip> jobTooltip;
    engine::Ref<miniTooltip> politicalViewTooltip;

    void Empty(bool isEmpty);
    void UpdateStats();
    void ToggleSpeechBubble(engine::Button* button);
    void HideSpeechBubble();
    std::string GenerateSpeechBubbleText() override;
    // Three sentences on the person's conspiracy, empathy and propaganda, by how good each is.
    static std::string GenerateSpeechAboutOwnSkills(const MemberData& member);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void SetDropArea(bool speaking) const;
};
