#include "scenes/HeatEventScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/EndWeekButtonController.h"
#include "results/HeatEventResultDisplay.h"
#include "results/HeatEventScreenController.h"
#include "results/WeekEndTexts.h"
#include "scenes/WeekEndCard.h"

namespace HeatEventScreen {

void Build(engine::Scene scene) {
    WeekEndCard card = WeekEndCard::Build(scene);
    card.Worded(card.title, [] { return WeekEndTexts::Get("Heat_Title"); });
    card.Worded(card.intro, [] { return WeekEndTexts::Get("Heat_Waiting"); });
    card.Finish();
    // Nobody goes on before the police's reaction has been shown.
    card.button->gameObject().SetActive(false);

    // The display hides its card as it wakes, so it wakes only once it knows the card.
    engine::GameObject& police =
        engine::RectTransform::CreateObject("HeatEvents", &card.canvas->gameObject())->gameObject();
    police.SetActive(false);
    auto* display = police.AddComponent<HeatEventResultDisplay>();
    display->heatEventCard = card.results;
    display->heatEventResults = card.body;
    auto* pacing = police.AddComponent<HeatEventScreenController>();
    pacing->arrestsCard = card.results;
    pacing->resultDisplay = display;
    pacing->continueButton = card.button;
    police.SetActive(true);
}

}  // namespace HeatEventScreen
