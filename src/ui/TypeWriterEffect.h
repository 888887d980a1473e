#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

// Types a plain text letter by letter for the older narrative text view; a held left button
// hurries it, a right click shows it whole.
class TypeWriterEffect : public engine::Behaviour {
public:
    // The narrative text view listens here to show its pending choices once typing is done.
    static inline engine::StaticEvent<> TypingDone;

    engine::Ref<engine::Text> textBox;
    std::string textContent;
    float timeBetweenLettersSet = 0.03f;
    float timeBetweenLettersUsed = 0.03f;
    int numberOfLettersRevealed = 1;
    bool typingActive = false;

    void StartAnimatingText();
    void SkipToNextText();

protected:
    void Update() override;

private:
    engine::Routine Reveal();
    void Finish();
    engine::Coroutine reveal_;
};
