#pragma once

#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/actions/ActionData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Picture.h"

namespace engine {
class SpriteRenderer;
class VectorRenderer;
}  // namespace engine

// The hint above a marker: the skills its action asks for, in ability order, or what the group
// still lacks to start or unlock it. Filled once when the scene starts, so what is gained during
// the week shows from the next week on.
class ActionMarkerInfo : public engine::Behaviour {
public:
    static constexpr float kIconSpacing = 0.65f;
    static constexpr float kContactScale = 0.9f;

    engine::Ref<engine::SpriteRenderer> bg;
    engine::PicturePtr bgInactiveSprite;
    engine::PicturePtr bgActiveSprite;
    engine::Ref<engine::VectorRenderer> skill_1_icon;
    engine::Ref<engine::VectorRenderer> skill_2_icon;
    const engine::Vector3 one{1, 1, 1};

    void Setup(const ActionData* actionData);

    // The size factors that bring every ability and item picture to one visual weight.
    static float AbilityScale(MemberData::Ability ability);
    static float ItemScale(ItemData::ItemKey item);

private:
    bool RequirementsMissing(const ActionData& actionData);
    void SetupSkill(engine::VectorRenderer* icon, MemberData::Ability ability);
    void SetupItem(engine::VectorRenderer* icon, ItemData::ItemKey item);
    void SetupAction(engine::VectorRenderer* icon, keys::ActionType type, float factor);
    void Layout();
};
