#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

// Keeps a stand-in button's label in the current language: the label is read again whenever the
// object is shown and after every language change, so a language chosen in the pause menu's
// options reaches the buttons built before it.
class LanguageLabel : public engine::Behaviour {
public:
    std::function<std::string()> label;

    static void Attach(engine::GameObject& object, std::function<std::string()> label);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};
