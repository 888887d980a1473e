#include "platform/MobileSetup.h"

#include <algorithm>

#include "base/VOVER_Const.h"
#include "base/VOVER_Option_Const.h"
#include "base/VOVER_Scene.h"
#include "engine/audio/StudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "interface/SwastikaToggle.h"
#include "platform/ExpansionFileManager.h"
#include "platform/Framework.h"
#include "platform/MobileOnlineManager.h"

void MobileSetup::Start() {
    // The phone build always shows the variants without the symbol.
    SwastikaToggle::SetNoSwastikas(true);
    engine::PlayerPrefs::SetInt(VOVER_Option_Const::ShowSwastikas, 0);
    engine::PlayerPrefs::Save();
    engine::Input::SetMultiTouchEnabled(false);
    StartCoroutine(InitializeGame());
}

engine::Routine MobileSetup::InitializeGame() {
    Vexa::Framework::Init();
    engine::Routine expansion = CheckObbExpansion();
    co_await std::move(expansion);
    if (MobileOnlineManager* online = MobileOnlineManager::Instance()) {
        engine::Routine services = online->InitMobileServices();
        co_await std::move(services);
    }
    SetupSound();
    SetupFramelock();
    SetupDisplayTimeout();
    DisablePhysics();
    StartGame();
}

// Whatever the check finds, the start goes on: the player is told by the content itself.
engine::Routine MobileSetup::CheckObbExpansion() {
    Vexa::Android::ExpansionFileManager& packs = Vexa::Android::ExpansionFileManager::Instance();
    packs.InitFromSettings();
    engine::Routine check = packs.CheckExpansionFiles();
    co_await std::move(check);
}

void MobileSetup::SetupSound() {
    auto bus = engine::StudioSystem::AddBus("bus:/MU");
    if (!bus || !engine::PlayerPrefs::HasKey(VOVER_Const::Volume_Master_User)) return;
    const int stored = engine::PlayerPrefs::GetInt(VOVER_Const::Volume_Master_User, 100);
    bus->SetVolume(std::clamp(static_cast<float>(stored) / 100.f, 0.f, 1.f));
}

// Our engine moves nothing by physics and has no simulation to switch off; the step stays so
// the start reads as the phone's does.
void MobileSetup::DisablePhysics() {}

void MobileSetup::SetupFramelock() {
    engine::Application::SetTargetFrameRate(kFrameRate);
    engine::Application::SetVSyncCount(0);
}

void MobileSetup::SetupDisplayTimeout() {
    engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
}

void MobileSetup::StartGame() {
    engine::SceneManager::LoadSceneAsync(VOVER_Scene::Video_Intro);
    VOVER_Scene::LoadPersistentScene(false);
}

engine::Routine MobileSetup::ChangeResolution() {
    engine::Wait frame = engine::NextFrame();
    co_await std::move(frame);
}
