#include "ui/AchievementNotice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/VexaLocalisation.h"
#include "platform/AchivementManager.h"
#include "platform/PlatformAchievements.h"

std::string AchievementNotice::TitleOf(const std::string& platformKey) {
    AchivementManager* manager = AchivementManager::instance.Get();
    if (!manager) return platformKey;
    for (const AchievementData& row : manager->Achivements) {
        if (row.SteamID != platformKey) continue;
        const AchivementTexts* texts =
            Localisation::texts().GetAchivementTextData(row.AchievementID);
        if (texts && !texts->Title.empty()) return texts->Title;
    }
    return platformKey;
}

void AchievementNotice::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = engine::Ref<AchievementNotice>(this);
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
    earned_ = PlatformAchievements::Earned.Subscribe(this, &AchievementNotice::Show);
}

void AchievementNotice::OnDestroy() {
    if (instance.Get() != this) return;
    PlatformAchievements::Earned.Unsubscribe(earned_);
    instance = {};
}

void AchievementNotice::Show(const std::string& platformKey) {
    if (text)
        text->SetText(VexaLocalisation::TextOf(LocalisationVexa::T_ACHIEVEMENT_EARNED) + ": " +
                      TitleOf(platformKey));
    if (card) card->SetActive(true);
    StopAllCoroutines();
    StartCoroutine(HideLater());
}

bool AchievementNotice::IsShown() const { return card && card->ActiveSelf(); }

// Real time: a paused game still lets the card go.
engine::Routine AchievementNotice::HideLater() {
    engine::Wait shown = engine::WaitForSecondsRealtime(kShownSeconds);
    co_await std::move(shown);
    if (card) card->SetActive(false);
}
