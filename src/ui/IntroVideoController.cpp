#include "ui/IntroVideoController.h"

#include "audio/SoundManager.h"
#include "audio/VO_LanguageSettings.h"
#include "base/LoadingSymbol.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/UserInput.h"
#include "ui/VOVER_OptionsMenue.h"
#include "ui/VideoSceneInput.h"

const engine::MethodTable* IntroVideoController::GetMethods() const {
    static const engine::MethodTable table{
        {INVOKE_Leave, [](engine::Behaviour& b, const std::any&) {
             static_cast<IntroVideoController&>(b).Leave();
         }}};
    return &table;
}

void IntroVideoController::OnEnable() {
    pd = engine::Ref<engine::PlayableDirector>(GetComponent<engine::PlayableDirector>());
    if (pd)
        stopped_ = pd->stopped.Subscribe(this, [this](engine::PlayableDirector& d) { Leave(d); });
}

void IntroVideoController::OnDisable() {
    if (pd && stopped_) pd->stopped.Unsubscribe(stopped_);
    stopped_ = 0;
}

void IntroVideoController::Start() {
    if (!enteredViaMenueViewOption && followingChapter == Chapter::Chapter1) {
        VOVER_OptionsMenue::CheckPlayerPreferences();
        if (SoundManager* sounds = SoundManager::instance.Get())
            engine::Destroy(&sounds->gameObject());
    }
    SoundManager::SetFMod_VO();
    LoadingSymbol::Show(false);
    UserInput::CursorVisible(false);
}

void IntroVideoController::Update() {
    if (!enteredViaMenueViewOption && !logosEnded) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Skip();
        return;
    }
    if (!VideoSceneInput::PressedThisFrame()) return;
    UserInput::CursorVisible(true);
    const float now = engine::Time::time();
    const bool twice = now - lastClick < kDoublePress;
    lastClick = now;
    if (twice) Skip();
}

void IntroVideoController::Skip() {
    if (pd) {
        Leave(*pd);
        pd->Stop();
    } else {
        engine::Log::Warning("Intro\tNo timeline director; leaving without one.");
        Leave();
    }
    if (auto* voice = GetComponent<VO_LanguageSettings>())
        if (engine::StudioEventEmitter* emitter = voice->activeStudioEventEmitter.Get())
            emitter->Stop();
}

void IntroVideoController::Leave(engine::PlayableDirector&) {
    if (leaving) return;
    leaving = true;
    UserInput::CursorVisible(true);
    LoadingSymbol::Show(true);
    Invoke(INVOKE_Leave, 0.1f);
}

void IntroVideoController::Leave() {
    SoundManager::Update_FMod(false);
    // From the menu the fresh "Persistent" brings back the central controller the menu's
    // button destroyed and goes on to the main menu itself; loading the menu as well would
    // load two scenes over each other.
    if (enteredViaMenueViewOption || followingChapter == Chapter::Chapter1) {
        VOVER_Scene::Load(VOVER_Scene::Persistent);
    } else {
        VOVER_Scene::Load(VOVER_Scene::ChapterScreen(followingChapter));
    }
    enteredViaMenueViewOption = false;
}
