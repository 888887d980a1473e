#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "platform/UserManager.h"

// The phone's achievements: which platform id each of the game's keys has, unlocking for the
// signed-in user and the platform's achievement screen.
class MobileAchievementManager : public engine::Behaviour {
public:
    static constexpr std::string_view kKeyPrefix = "VOVER_ACHIEVEMENT_";
    static constexpr int kKeyCount = 56;

    static inline engine::Ref<MobileAchievementManager> instance;
    static MobileAchievementManager* Instance() { return instance.Get(); }

    // Every key with a platform id, in key order, each all-or-nothing.
    static Vexa::UserManager::Configuration GenerateAchievementMap();
    static std::string GetPlattformIdForAchievement(std::string_view internalID);
    static std::string KeyOf(int number);

    void Initialize();
    void AchievementsReceived(Vexa::UserManager::ProfilePtr profile);
    void UnlockAchievement(const std::string& id);
    void OpenSystemUI();
    void OpenSystemUiInternal();
    void OnSignInSuccessHandler(bool success);
    void OnUserSignedOut(Vexa::UserManager::ProfilePtr profile, bool success);
    void OnSystemUiClosed(Vexa::UserManager::ProfilePtr profile, bool success);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::SubscriptionId received_ = 0, signedOut_ = 0, closed_ = 0;
};
