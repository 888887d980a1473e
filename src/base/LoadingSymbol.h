#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace engine {
class GameObject;
}

// The spinner shown while a scene loads. It hides itself when any scene other than
// "Persistent" has finished loading and darkens the screen when a load takes a while.
class LoadingSymbol : public engine::Behaviour {
public:
    static constexpr std::string_view INVOKE_DarkeningPlane = "DarkeningDelay";
    static inline engine::Ref<LoadingSymbol> instance;

    engine::Ref<engine::GameObject> darkeningPlane;
    engine::Ref<engine::Behaviour> symbol;
    engine::Ref<engine::GameObject> myCanvas;
    float degreePerSecond = 180;
    float delayTilDarkening = 0.5f;
    float elapsed = 0;
    bool attachedToLoad = false;
    bool active = false;

    static void Show(bool isActive);
    void ShowSelf(bool isActive);
    void Attach(bool newState);
    void Adjust(engine::Scene scene, engine::LoadSceneMode mode);
    void DarkeningDelay();

    const engine::MethodTable* GetMethods() const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
