#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Marks the news panel of the headquarters: it only reports being switched on and off.
class NewsDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;
    engine::Ref<engine::GameObject> newsPanel;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
