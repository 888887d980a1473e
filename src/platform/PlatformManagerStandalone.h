#pragma once

#include <string_view>

#include "engine/core/Routine.h"
#include "platform/PlatformManagerBase.h"

// The desktop's platform manager: its achievements go to the platform library's user service,
// the local account signed in at start unless the player signed out before. The cloud hooks
// stay without effect; the cloud screen talks to the framework itself.
class PlatformManagerStandalone : public PlatformManagerBase {
public:
    void UnlockAchivements(std::string_view AchivementName) override;
    void LockAchievements(std::string_view AchievementName) override;
    void InitPlattform() override;
    void Application_quitting() {}

private:
    engine::Routine StartUserService();
};
