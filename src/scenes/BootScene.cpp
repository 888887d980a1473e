#include "scenes/BootScene.h"

#include <algorithm>

#include "base/VOVER_Const.h"
#include "engine/audio/StudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "scenes/PersistentScene.h"

void BootScene::SetMusicBusFromStoredMaster() {
    auto bus = engine::StudioSystem::AddBus("bus:/MU");
    if (!bus) return;
    const int stored = engine::PlayerPrefs::GetInt(VOVER_Const::Volume_Master_User, 100);
    bus->SetVolume(std::clamp(static_cast<float>(stored) / 100.f, 0.f, 1.f));
}

void BootScene::Build(engine::Scene) {
    SetMusicBusFromStoredMaster();
    engine::Log::Info("Boot\tNo platform start-up yet; loading Persistent.\n");
    engine::SceneManager::LoadScene(PersistentScene::kName);
}
