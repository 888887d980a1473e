#pragma once

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One figure of the headquarters: the member's face from the portrait parts over a body of
// the member's gender and skin, and the name beneath.
class CharacterSlotDataSVG : public engine::Behaviour {
public:
    bool usePlayerOnStart = false;
    engine::Ref<engine::Image> shape, shape_shadow, eye, beard, beard_shadow, mouth, nose,
        accesoire, hair, hair_shadow;
    engine::Ref<engine::GameObject> bodyMale, bodyFemale, bodyMalePOC, bodyFemalePOC;
    engine::Ref<engine::Text> nameField;

    void Fill(const MemberData& member);
    // The body object the member's figure shows; none when the figure has no bodies.
    engine::GameObject* ChosenBody(const MemberData& member) const;

protected:
    void Start() override;
};
