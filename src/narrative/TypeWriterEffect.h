#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

// The letter-by-letter reveal of the older story view. Holding the left button types without
// pause; the right button shows the rest at once. Done or skipped, it asks the scene's view
// for the choices.
class TypeWriterEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textBox;
    std::string textContent;
    float secondsPerLetter = 0.03f;

    void StartAnimatingText();
    bool IsTyping() const { return typing_; }

private:
    engine::Routine Type();
    void Finish();

    bool typing_ = false;
};
