#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

// Types a formatted story text out by characters or by words while the typewriter loops. A
// held left button hurries it to one step per frame; a right click jumps ahead.
class TextMeshTyper : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_TextComponent;
    bool revealWordByWord = false;
    float timeBetweenCharactersSet = 0.05f;
    float timeBetweenWordsSet = 0.2f;
    float timeBetweenCharactersUsed = 0.05f;
    float timeBetweenWordsUsed = 0.2f;
    int quickJump = 50;
    int visibleCount = 0;
    bool hasTextChanged = false;

    // An empty story reveals the text already in the field.
    void StartPrintingStory(const std::string& story);
    // Shows everything, stops the sound and sends "MeshTyperFinished" down the object.
    void EndOfStory();
    void ON_TEXT_CHANGED(engine::Text* changed);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine RevealCharacters(int generation);
    engine::Routine RevealWords(int generation);
    // Ending bumps the generation; every reveal of an older one stops at its next step, so a
    // reveal can end the others (and itself) without tearing down the running routine.
    int generation_ = 0;
    // A jump ahead only means something while a reveal runs; before it the field shows the
    // whole text, and a jump would cut it to the jump's length.
    bool revealing_ = false;
    engine::SubscriptionId textChangedSubscription_ = 0;
};
