#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#define ANCHOR_UI_TO_INGAME_TYPE_VALUES(X) X(SAME, 0) X(UI2INGAME, 1) X(INGAME2UI, 2)

// Places its object once at another object, in the same space or converted between the screen
// and the world through the main camera.
class AnchorUiToIngame : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(AnchorType, int, ANCHOR_UI_TO_INGAME_TYPE_VALUES)

    engine::Ref<engine::GameObject> anchor;
    AnchorType anchorType = AnchorType::SAME;

protected:
    void Start() override;
};
