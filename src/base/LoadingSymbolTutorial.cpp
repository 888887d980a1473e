#include "base/LoadingSymbolTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void LoadingSymbolTutorial::Update() {
    engine::Transform& t = gameObject().transform();
    t.SetLocalRotation(t.LocalRotation() - degreePerSecond * engine::Time::deltaTime());
}
