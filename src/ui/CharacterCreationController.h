#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The creation screen's labels, and the start of the run once the player is chosen.
class CharacterCreationController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> newRandomised, optionHair, optionEyes, optionShape, optionNose,
        optionMouth, optionBeard, optionAccessoire, optionClothes;
    // The screen's title and way back follow a language change like the rest of its words.
    engine::Ref<engine::Text> flavorText, backText;

    void UpdateLanguage();
    void StartChapterScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SubscriptionId language_ = 0;
    bool subscribed_ = false;
};
