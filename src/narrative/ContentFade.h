#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class InkController;

// Fades a text in character by character on the text's per-character colours. A click cuts
// the fade short; a narrative text that nears its end asks the scene's runner for the
// choices, and a choice label that completes makes its button usable.
class ContentFade : public engine::Behaviour {
public:
    static constexpr std::string_view INVOKE_Fade = "Fade";
    static constexpr std::string_view INVOKE_SetCompletelyVisible = "SetCompletelyVisible";
    // How near the end the leading character must come before the text counts as done.
    static constexpr int kTrailingCharacters = 10;

    engine::Ref<engine::Text> m_TextComponent;
    float FadeSpeed = 1;
    int RolloverCharacterSpread = 10;
    engine::Color ColorTint = engine::Color::White();
    bool isMissionResult = false;
    bool isChoice = false;
    engine::Ref<InkController> inkController;
    engine::Event<> FadingEnded;
    bool fadingCancelled = false;

    bool FadingDone() const { return fadingDone_; }
    bool IsFading() const { return runningFade_.IsRunning(); }

    void Fade();
    void SetCompletelyVisible();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    const engine::MethodTable* GetMethods() const override;

private:
    engine::Routine FadeIn();
    void EndFade(bool askForChoices);
    void ActivateButton();

    engine::Coroutine runningFade_;
    std::vector<std::uint8_t> opacity_;
    bool fadingDone_ = false;
};
