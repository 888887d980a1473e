#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The button behind the achievement screen: the platform's own where the phone's glue runs,
// the game's list otherwise.
class MobileAchievementSystemUiOpener : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> googleIcon;
    engine::Ref<engine::GameObject> appleIcon;

    void Button_OpenAchievementSystemUI();

protected:
    void OnEnable() override;
};
