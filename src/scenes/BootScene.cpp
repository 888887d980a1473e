#include "scenes/BootScene.h"

#include <algorithm>

#include "base/BundleSource.h"
#include "base/GameIO.h"
#include "base/VOVER_Const.h"
#include "base/VOVER_File.h"
#include "base/VOVER_Scene.h"
#include "engine/audio/StudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "game/AssetBundleManager.h"
#include "platform/MobileAchievementManager.h"
#include "platform/MobileOnlineManager.h"
#include "platform/MobileSetup.h"
#include "platform/RuntimeSettings.h"

void BootScene::SetMusicBusFromStoredMaster() {
    auto bus = engine::StudioSystem::AddBus("bus:/MU");
    if (!bus) return;
    const int stored = engine::PlayerPrefs::GetInt(VOVER_Const::Volume_Master_User, 100);
    bus->SetVolume(std::clamp(static_cast<float>(stored) / 100.f, 0.f, 1.f));
}

void BootScene::Build(engine::Scene scene) {
    // The phone's start sets the bus itself, and only from a stored level.
    const bool phone = Vexa::ContentManagement::Runtime::RuntimeSettings::IsPhoneProfile();
    if (!phone) SetMusicBusFromStoredMaster();
    // Without its data the game cannot start: "Persistent" says so at once rather than after
    // the intro it would be held behind.
    const std::string data =
        GameIO::StreamingAssetsPath() + "/" + std::string(VOVER_File::AssetBundle_DataTables);
    const BundleSource::Result tables = BundleSource::Current()->Open(data);
    if (!tables.ok || tables.texts.empty()) {
        engine::SceneManager::LoadScene(VOVER_Scene::Persistent);
        return;
    }
    // A bundle without a table every run needs would start chapters with nothing in them.
    if (const std::string problem = AssetBundleManager::RequiredTablesProblem(tables.texts, true);
        !problem.empty()) {
        engine::Log::Error("Data\tThe data bundle " + data + " cannot carry a run\n\t" + problem);
        engine::Application::FailAndQuit(
            "The game's data could not be loaded, so it cannot start.\n" + problem);
        return;
    }
    // The phone's start signs the player in before the intro; its managers stay for the run.
    if (phone) {
        engine::GameObject* setup = engine::GameObject::Create("MobileSetup", scene);
        setup->AddComponent<MobileOnlineManager>();
        setup->AddComponent<MobileAchievementManager>();
        setup->AddComponent<MobileSetup>();
        return;
    }
    // "Persistent" loads behind the intro and starts when the intro leaves. Loads run in
    // request order and a held one holds back those after it, so the intro is asked first.
    engine::SceneManager::LoadScene(VOVER_Scene::Video_Intro);
    VOVER_Scene::LoadPersistentScene(false);
}
