#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "localisation/LocalisationUI.h"
#include "members/CharacterGeneratorSVG.h"

namespace engine {
class Slider;
}
class TestCharacterCreationSVG;

// One slider of the creation screen: each whole position is one entry of its part's list.
class CharacterEdit_SVG : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> mainSlider;
    LocalisationUI::CharacterSelection sliderName = LocalisationUI::CharacterSelection::Hair;
    CharacterGeneratorSVG::BodyPart bodyPart = CharacterGeneratorSVG::BodyPart::dress;
    engine::Ref<TestCharacterCreationSVG> creator;

    void ValueChangeCheck();

protected:
    void Start() override;
};
