/*
 * Shows the shared week end card in a lower format and leaves its wording to
 * LowMoraleEventResultDisplay, which is handed the card's title, body, button label and continue
 * button.
 */
#include "scenes/LowMoraleEventScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/EndWeekButtonController.h"
#include "results/LowMoraleEventResultDisplay.h"
#include "scenes/WeekEndCard.h"

namespace LowMoraleEventScreen {

namespace {
// Room for the title, a few lines of text and the morale, and the button.
constexpr float kCardHeight = 520;
}  // namespace

void Build(engine::Scene scene) {
    WeekEndCard card = WeekEndCard::Build(scene);
    card.Finish();
    card.Compact(kCardHeight);
    auto* display = card.canvas->gameObject().AddComponent<LowMoraleEventResultDisplay>();
    display->lowMoraleEventResults = card.body;
    display->titleText = card.title;
    display->buttonText = card.continueButton->label;
    display->continueButton = card.continueButton;
    // The button stays active from the start and takes the selection, so the keyboard can reach it
    // without a pointer.
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(&card.button->gameObject());
}

}  // namespace LowMoraleEventScreen
