#include "hq/CM_MoraleBar.h"

#include <string>

#include "base/GlobalEvent.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"

void CM_MoraleBar::OnEnable() {
    if (moraleText) {
        UpdateCaption();
        engine::Ref<CM_MoraleBar> self(this);
        languageSubscription_ = GlobalEvent::Change_UpdateLanguage.Subscribe([self] {
            if (CM_MoraleBar* bar = self.Get()) bar->UpdateCaption();
        });
    }
    moraleSubscription_ = RunState::NewMorale.Subscribe(this, &CM_MoraleBar::SetMorale);
    if (DataController* run = DataController::instance.Get()) SetMorale(run->GetMoraleValue());
}

void CM_MoraleBar::OnDisable() {
    RunState::NewMorale.Unsubscribe(moraleSubscription_);
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
    moraleSubscription_ = languageSubscription_ = 0;
}

void CM_MoraleBar::UpdateCaption() {
    if (engine::Text* caption = moraleText.Get())
        caption->SetText(Localisation::ui().CityMapText(LocalisationUI::CityMap::Moralebar));
}

void CM_MoraleBar::SetMorale(int morale) {
    int min = 0;
    int max = 100;
    if (DataController* run = DataController::instance.Get()) {
        min = run->minMorale;
        max = run->maxMorale;
        const bool critical = morale <= run->MoraleThreshold;
        if (engine::Image* bar = moraleBar.Get())
            bar->SetColor(critical ? criticalBarColor : defaultBarColor);
        if (engine::Image* icon = moraleIconStatus.Get())
            icon->SetColor(critical ? criticalIconColor : defaultIconColor);
    }
    if (engine::Text* number = moraleNumber.Get()) number->SetText(std::to_string(morale));
    // The bounds come from the run and may lie far apart; their distance is taken wide so it
    // cannot overflow.
    float fill = 0;
    const long long span = static_cast<long long>(max) - min;
    if (span >= 1 && morale > min)
        fill = static_cast<float>(static_cast<long long>(morale) - min) / static_cast<float>(span);
    if (engine::Image* bar = moraleBar.Get()) bar->SetFillAmount(engine::Mathf::Clamp01(fill));
    engine::Log::Info("Moral " + std::to_string(morale) + " [min " + std::to_string(min) + " max " +
                      std::to_string(max) + "]");
}
