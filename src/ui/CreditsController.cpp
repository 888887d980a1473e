#include "ui/CreditsController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/VOVER_Scene.h"
#include "localisation/LanguageTextAsset.h"
#include "ui/UserInput.h"

void CreditsController::OnEnable() {
    if (!pd) return;
    subscribedTo_ = pd;
    timelineEnd_ = pd->stopped.Subscribe(this, [this](engine::PlayableDirector&) { Leave(); });
}

void CreditsController::OnDisable() {
    if (subscribedTo_) subscribedTo_->stopped.Unsubscribe(timelineEnd_);
    subscribedTo_ = {};
    timelineEnd_ = 0;
}

void CreditsController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Leave();
    if (!engine::Input::GetMouseButtonDown(0)) return;
    UserInput::CursorVisible(true);
    // Real time, so a double click is a double click whatever the game clock does.
    const float now = engine::Time::unscaledTime();
    if (now - lastClick < kDoubleClickSeconds) Leave();
    lastClick = now;
}

void CreditsController::Leave() {
    if (leaving) return;
    leaving = true;
    if (creditText) creditText->SetEnabled(false);
    VOVER_Scene::Load(enteredViaMenue ? VOVER_Scene::Menu_Start : VOVER_Scene::Persistent);
    enteredViaMenue = false;
}

std::string CreditsController::Text(Localisation::Language language) {
    using Source = LanguageTextAsset::Source;
    LanguageTextAsset::Result credits = LanguageTextAsset::Read(kAssetName, language);
    const std::string asset = LanguageTextAsset::AssetName(kAssetName, language);
    if (credits.source == Source::English)
        engine::Log::Warning("Loca\tNo " + asset +
                             " in the language bundle; the English credits are shown.\n");
    else if (credits.source == Source::None)
        engine::Log::Error(
            "Loca\tNo " + asset +
            (language == Localisation::Language::English ? "" : " and no English one") +
            " in the language bundles; the credits stay empty.\n");
    return std::move(credits.text);
}
