#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/MemberData.h"
#include "base/actions/ActionData.h"
#include "base/keys/DistrictKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The card of one action marker: name, icon, skills, risk, duration, members, energy, what it
// costs (the accent where the group lacks an item) and gains, and the marker's status; for an
// action still locked behind supporters only how many are needed. Every request fills it anew,
// since the group's stock and the district's threat change between two looks at one marker.
class ActionMarkerTooltip : public engine::Behaviour {
public:
    static constexpr size_t kCostSlots = 3;
    static constexpr float kWidth = 620;

    engine::Ref<engine::GameObject> tooltipCard;
    keys::ActionKey lastShown = keys::ActionKey::NONE;
    engine::Ref<engine::GameObject> actiontooltipContainer;
    engine::Ref<engine::GameObject> unknowntooltipContainer;
    bool useUnknown = false;
    float missingNeededAlpha = 0.5f;

    std::array<engine::Ref<engine::Text>, kCostSlots> m_tooltip_costs_amounts;
    std::array<engine::Ref<engine::Image>, kCostSlots> costsImages;
    engine::Ref<engine::Text> m_tooltip_Title, m_attribute_text, m_risk_text, m_duration_text,
        m_members_text, m_energy_text, m_tooltip_status_text;
    engine::Ref<engine::Text> unknown_title_text, unknown_neededSupporters_text,
        unknown_NeededSupporters_value;
    engine::Ref<engine::Text> m_risk_value, m_duration_value, m_members_value, m_energy_value;
    engine::Ref<engine::Image> missionIconImage, skill_1_icon, skill_2_icon, gainsImage;
    engine::Ref<engine::Text> costsArrowImage, gainsArrowImage;

    // The card below `canvas`, hidden, every field wired.
    static ActionMarkerTooltip& Build(engine::GameObject& canvas);

    void SetBase(const ActionData& actionData, keys::DistrictKey district,
                 const std::vector<MemberData*>& involved);
    void SetStatus(const std::string& info);
    // The marker waits before it asks, so the card shows at once, beside the pointer.
    void Show(bool visible);
    void UpdateLanguage();
    bool Visible() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillKnown(const ActionData& actionData, keys::DistrictKey district,
                   const std::vector<MemberData*>& involved);
    void FillCosts(const ActionData& actionData);
    void FillEnergyAndMembers(const ActionData& actionData);

    engine::Ref<engine::Canvas> canvas_;
};
