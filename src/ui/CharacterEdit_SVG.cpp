#include "ui/CharacterEdit_SVG.h"

#include "audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "ui/TestCharacterCreationSVG.h"

void CharacterEdit_SVG::Start() {
    engine::Slider* slider = mainSlider.Get();
    if (!slider) return;
    if (auto* label = slider->gameObject().GetComponentInChildren<engine::Text>(true)) {
        LocalisationUI::InitialiseDefaultIfNecessary();
        label->SetText(Localisation::ui().CharSelection(sliderName));
    }
    slider->SetWholeNumbers(true);
    engine::Ref<CharacterEdit_SVG> self(this);
    slider->onValueChanged.AddListener([self](float) {
        if (self) self->ValueChangeCheck();
    });
}

void CharacterEdit_SVG::ValueChangeCheck() {
    if (!creator) {
        if (auto* found = engine::FindObjectOfType<TestCharacterCreationSVG>())
            creator = engine::Ref<TestCharacterCreationSVG>(found);
    }
    if (creator && mainSlider)
        creator->EditLooks(bodyPart, engine::Mathf::RoundToInt(mainSlider->Value()));
    SoundManager::Play(SoundManager::UI::MouseClick);
}
