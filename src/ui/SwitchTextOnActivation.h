#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// Puts a text set on the scene into a text field once the game runs.
class SwitchTextOnActivation : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_TextComponent;
    std::string m_TextToSwitchTo;

protected:
    void Start() override {
        if (m_TextComponent) m_TextComponent->SetText(m_TextToSwitchTo);
    }
};
