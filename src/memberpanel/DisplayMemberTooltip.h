#pragma once

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class miniTooltip;

// A plain member panel in words: job, view, quirk and the five skills with their values.
class DisplayMemberTooltip : public engine::Behaviour {
public:
    engine::Ref<engine::Text> ageText, jobText, politicalViewText, quirkText, secrecyText,
        empathyText, propagandaText, strengthText, literacyText;
    engine::Ref<engine::GameObject> ageJobsPolitics, statFrame;
    engine::Ref<engine::Image> jobIcon, politicalViewIcon, quirkIcon, secrecyIcon, empathyIcon,
        propagandaIcon, strengthIcon, literacyIcon;
    engine::Ref<miniTooltip> jobTooltip, politicalViewTooltip, quirkTooltip, secrecyTooltip,
        empathyTooltip, propagandaTooltip, strengthTooltip, literacyTooltip;

    void UpdateStats(const MemberData& memberData);
};
