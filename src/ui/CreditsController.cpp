#include "ui/CreditsController.h"

#include "base/VOVER_Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/TextTools.h"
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
    std::string libraries;
    for (const Library& library : ThirdPartyLibraries()) {
        if (!libraries.empty()) libraries += '\n';
        libraries += std::string(library.name) + " (" + std::string(library.licence) + ")";
    }
    return engine::TextTools::ReplaceAll(
        LanguageTextAsset::ReadOrLog(kAssetName, language, "the English credits are shown",
                                     "the credits stay empty"),
        kLibrariesToken, libraries);
}

const std::vector<CreditsController::Library>& CreditsController::ThirdPartyLibraries() {
    static const std::vector<Library> libraries = {
#include "ThirdPartyLibraries.inc"
    };
    return libraries;
}
