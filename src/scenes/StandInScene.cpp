#include "scenes/StandInScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace StandInScene {

void Build(engine::Scene scene) {
    engine::GameObject::Create(scene.Name(), scene);
    engine::Log::Info("Scene\t" + scene.Name() +
                      " is a stand-in; its contents are not built yet.\n");
}

}  // namespace StandInScene
