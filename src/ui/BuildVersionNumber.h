#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"

// The build's version label, kept hidden: hidden again at start, after every scene load and
// after every language change.
class BuildVersionNumber : public engine::Behaviour {
public:
    engine::Ref<engine::Text> myText;

protected:
    void Start() override { Hide(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
};
