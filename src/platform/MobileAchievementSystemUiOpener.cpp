/*
 * Sets the button's icons and, on a press, goes to the achievement manager or straight to the
 * game's own list.
 */
#include "platform/MobileAchievementSystemUiOpener.h"

#include "engine/core/GameObject.h"
#include "platform/MobileAchievementManager.h"
#include "platform/PlatformAchievements.h"

void MobileAchievementSystemUiOpener::OnEnable() {
    if (googleIcon) googleIcon->SetActive(true);
    if (appleIcon) appleIcon->SetActive(false);
}

void MobileAchievementSystemUiOpener::Button_OpenAchievementSystemUI() {
    if (MobileAchievementManager* achievements = MobileAchievementManager::Instance()) {
        // The manager's path shows the game's list itself, so falling through would show it twice.
        achievements->OpenSystemUI();
        return;
    }
    PlatformAchievements::ShowScreen();
}
