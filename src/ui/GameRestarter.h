#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

// Brings a demo build back to its intro when nobody has touched it for a while, as on a fair
// stand. Only demo builds keep one, so the pause menu's restart asks it first and otherwise
// restarts by itself.
class GameRestarter : public engine::Behaviour {
public:
    static inline engine::Ref<GameRestarter> instance;

    // Idle seconds after which the main menu restarts the game, and after which any other scene
    // does; the title limit is the shorter of the two.
    float restartTitleSeconds = 120;
    float restartInGameSeconds = 600;
    // Seconds since the last key, button, touch or scene load.
    float elapsedTime = 0;
    std::string currentScene;
    // Whether a restart is carried out at all; the developer panel switches it.
    bool active = true;
    // Whether a save is being written now; whoever writes saves in the background fills it in.
    // A restart waits for it, and for a playing video, since it would lose the one and cut
    // the other off.
    static inline std::function<bool()> saving;

    void AutoRestartGame();
    void UpdateSceneName(engine::Scene scene, engine::LoadSceneMode mode);

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static bool Busy();
    engine::SubscriptionId loaded_ = 0;
};
