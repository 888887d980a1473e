#pragma once

#include <memory>
#include <vector>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "members/CharacterGeneratorSVG.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine
class PortraitContainer;

// The creation screen's person: shows it, lets the sliders change its parts, replaces it by a
// new one on request and finally makes it the player character and founder.
class TestCharacterCreationSVG : public engine::Behaviour {
public:
    using BodyPart = CharacterGeneratorSVG::BodyPart;

    engine::Ref<CharacterGeneratorSVG> characterGenerator;
    engine::Ref<PortraitContainer> portrait;
    engine::Ref<engine::Slider> shapeEditor, eyeEditor, mouthEditor, beardEditor, dressEditor,
        accesoireEditor, noseEditor, hairEditor;
    engine::Ref<engine::Text> CharacterName;
    engine::Ref<engine::GameObject> EpilogueTest, JewishCheckBox;
    bool continous = false;
    bool jewish = false;
    float timeBetweenFaces = 1;
    std::shared_ptr<MemberData> member;

    void ShowPlayerCharacter(std::shared_ptr<MemberData> newOne);
    void UpdateLanguage();
    void SetSlider();
    void EditLooks(BodyPart part, int partIndex);
    void PressGenerateButton();
    void GenerateCharacter();
    void TurnOffContinous();
    void ToggleJewish();
    void DoNothing();
    void FinalisePlayerCharacter();

    // The generator's working list of a part, or none for a value outside the parts.
    std::vector<std::string>* WorkingList(BodyPart part) const;
    engine::Slider* Editor(BodyPart part) const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    const engine::MethodTable* GetMethods() const override;

private:
    engine::SubscriptionId language_ = 0;
    bool subscribed_ = false;
};
