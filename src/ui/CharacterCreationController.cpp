/*
 * Labels the creation screen in the current language and starts the run's chapter. `Awake` writes
 * the labels once, and the language event repeats that while the component is enabled.
 * `StartChapterScreen` is separate from the labels and works on the current run.
 */
#include "ui/CharacterCreationController.h"

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/VOVER_Scene.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "members/ProgressTracker.h"
#include "ui/TutorialManager.h"

namespace {

// A label that is not assigned is skipped, so a screen may leave some out.
void Put(const engine::Ref<engine::Text>& text, LocalisationUI::CharacterSelection key) {
    if (text) text->SetText(Localisation::ui().CharSelection(key));
}

}  // namespace

void CharacterCreationController::Awake() { UpdateLanguage(); }

void CharacterCreationController::OnEnable() {
    // The flag keeps this to one subscription at a time; a second would overwrite the id in
    // `language_`, and the first could then no longer be removed.
    if (subscribed_) return;
    language_ = GlobalEvent::Change_UpdateLanguage.Subscribe(
        this, &CharacterCreationController::UpdateLanguage);
    subscribed_ = true;
}

void CharacterCreationController::OnDisable() {
    if (!subscribed_) return;
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(language_);
    subscribed_ = false;
}

void CharacterCreationController::UpdateLanguage() {
    using C = LocalisationUI::CharacterSelection;
    Put(newRandomised, C::NewCharacter);
    Put(optionHair, C::Hair);
    Put(optionEyes, C::Eyes);
    Put(optionShape, C::Shape);
    Put(optionNose, C::Nose);
    Put(optionMouth, C::Mouth);
    Put(optionBeard, C::Beard);
    Put(optionAccessoire, C::Accessoire);
    Put(optionClothes, C::Dress);
    Put(flavorText, C::FlavorText);
    if (backText) backText->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Back));
}

void CharacterCreationController::StartChapterScreen() {
    RunState* run = RunState::Current();
    // Checked before anything changes, so without a run the progress stays as it was and no scene
    // is loaded.
    if (!run) {
        engine::Log::Error("Character\tNo run to start a chapter for.\n");
        return;
    }
    ProgressTracker::NewPlayThrough();
    run->PrepareChapter(run->Chapter());
    TutorialManager::Initialise();
    // Progress, chapter and tutorials are set up before either scene is loaded. The debug switch
    // goes straight to the game scene and leaves out the chapter screen.
    if (run->debugMode.skipLoadingScreen)
        VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter());
    else
        VOVER_Scene::Load(VOVER_Scene::ChapterScreen_CurrentChapter());
}
