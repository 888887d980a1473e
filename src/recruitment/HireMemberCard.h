#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "memberpanel/VOVER_Attribute.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine
class PickMemberScreenController_New;
class PortraitContainer;

// One candidate's card on the hire screen: face, name and age, occupation, political view and
// skills. Pressing it selects it (it grows) or lets it go again.
class HireMemberCard : public engine::Behaviour {
public:
    using Ability = MemberData::Ability;

    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Toggle> chooseThisToogle;
    float choosenScaleFactor = 1.1f;
    std::shared_ptr<MemberData> member;
    engine::Ref<engine::Text> characterName;
    engine::Ref<PortraitContainer> portrait;
    VOVER::Attribute job;
    VOVER::Attribute politicalView;
    std::vector<VOVER::Attribute> characterStats;
    bool cardSelected = false;
    engine::Ref<PickMemberScreenController_New> parent;
    engine::Vector3 normalSize = engine::Vector3::One();

    void Initialise(std::shared_ptr<MemberData> candidate, PickMemberScreenController_New& screen);
    void Toggle_Pressed();
    void Selected(bool choosen);
    void Show(bool visible);
    void ShiftToPosition(engine::Vector2 newAnchoredPosition, float newLocalEulerangles,
                         float shiftingTime);
    // A running move jumps to where it was going, so the next one starts from a place at rest.
    void FinishMove();
    bool Moving() const { return target_.has_value(); }
    // Back to the card's resting place and size, unselected, with no move under way.
    void ResetTo(engine::Vector2 anchoredPosition, float rotation);

    engine::RectTransform* Rect() const;

protected:
    void OnDisable() override;

private:
    struct Target {
        engine::Vector2 position;
        float rotation = 0;
    };
    engine::Routine ShiftToPosition2(engine::Vector2 newAnchoredPosition, float newLocalEulerangles,
                                     float shiftingTime);
    void ShowToggle(bool on) const;

    std::optional<Target> target_;
    engine::Coroutine move_;
};
