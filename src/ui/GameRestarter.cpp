#include "ui/GameRestarter.h"

#include <utility>

#include "audio/VexaVideoPlayer.h"
#include "base/RunState.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/video/VideoPlayer.h"
#include "save/SaveGameSerialiser.h"

void GameRestarter::Start() {
    const RunState* run = RunState::Current();
    if (!run || !run->debugMode.Demo) {
        engine::Destroy(&gameObject());
        return;
    }
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = engine::Ref<GameRestarter>(this);
    engine::DontDestroyOnLoad(&gameObject());
    // The title limit is meant to be the shorter one; a scene that set them the other way round
    // would otherwise never restart its main menu before its chapters.
    if (restartInGameSeconds < restartTitleSeconds)
        std::swap(restartInGameSeconds, restartTitleSeconds);
    elapsedTime = 0;
    currentScene = engine::SceneManager::GetActiveScene().Name();
}

void GameRestarter::OnEnable() {
    loaded_ = engine::SceneManager::sceneLoaded.Subscribe(this, &GameRestarter::UpdateSceneName);
}

void GameRestarter::OnDisable() {
    engine::SceneManager::sceneLoaded.Unsubscribe(loaded_);
    loaded_ = 0;
}

void GameRestarter::UpdateSceneName(engine::Scene scene, engine::LoadSceneMode) {
    elapsedTime = 0;
    currentScene = scene.Name();
}

bool GameRestarter::Busy() {
    if (saving && saving()) return true;
    if (SaveGameSerialiser::loadingState != SaveGameSerialiser::SavePoint::Done) return true;
    for (const Vexa::VexaVideoPlayer* player : engine::FindObjectsOfType<Vexa::VexaVideoPlayer>()) {
        const Vexa::VexaVideoPlayer::State state = player->CurrentState();
        if (state == Vexa::VexaVideoPlayer::State::PLAYING ||
            state == Vexa::VexaVideoPlayer::State::PRELOADING)
            return true;
    }
    for (const engine::VideoPlayer* player : engine::FindObjectsOfType<engine::VideoPlayer>())
        if (player->IsPlaying()) return true;
    return false;
}

void GameRestarter::Update() {
    if (instance.Get() != this) return;
    bool touched = engine::Input::AnyKeyDown();
    for (const engine::Touch& touch : engine::Input::Touches())
        if (touch.phase == engine::TouchPhase::Began) touched = true;
    if (touched) {
        elapsedTime = 0;
        return;
    }
    elapsedTime += engine::Time::deltaTime();
    if (elapsedTime > restartTitleSeconds &&
        (currentScene == VOVER_Scene::Menu_Start || elapsedTime > restartInGameSeconds)) {
        // A video or a save in progress holds the count where it is: the restart follows as
        // soon as they are done, not a whole idle period later.
        if (Busy()) return;
        AutoRestartGame();
    }
}

void GameRestarter::AutoRestartGame() {
    elapsedTime = 0;
    if (!active) return;
    engine::Log::Info("Restarting with Video.");
    // The intro leads to a fresh "Persistent", which brings a new controller; the old one must
    // not outlive the run it belonged to.
    if (RunState* controller = RunState::Current()) engine::Destroy(&controller->RunObject());
    VOVER_Scene::Load(VOVER_Scene::Video_Intro);
}

void GameRestarter::OnDestroy() {
    if (instance.Get() == this) instance = {};
}
