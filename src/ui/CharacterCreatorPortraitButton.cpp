/*
 * Drives the portrait's two-step confirmation and the screen's back input. The bubble's active
 * state is itself the record of the step: `ClickOnPortrait` branches on it, and `UpdateText` picks
 * the button's wording by it. The static back functions reach the live button through
 * `internalInstance`, which is set and cleared with enabling and disabling.
 */
#include "ui/CharacterCreatorPortraitButton.h"

#include <string>

#include "audio/SoundManager.h"
#include "base/GlobalEvent.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "ui/CharacterCreationController.h"
#include "ui/TestCharacterCreationSVG.h"
#include "ui/TutorialManager.h"
#include "ui/UserInput.h"

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{0.78f, 0.12f, 0.10f, 1};
}  // namespace

void CharacterCreatorPortraitButton::OnEnable() {
    // The texts are written on every enabling, since language changes are not heard while the
    // button is disabled.
    UpdateText();
    if (!subscribed_) {
        language_ = GlobalEvent::Change_UpdateLanguage.Subscribe(
            this, &CharacterCreatorPortraitButton::UpdateText);
        subscribed_ = true;
    }
    internalInstance = engine::Ref<CharacterCreatorPortraitButton>(this);
    IsActive = true;
}

void CharacterCreatorPortraitButton::OnDisable() {
    if (subscribed_) {
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(language_);
        subscribed_ = false;
    }
    // Only the button that is registered removes itself, so another that has taken its place stays
    // reachable.
    if (internalInstance.Get() == this) internalInstance = {};
    IsActive = false;
}

bool CharacterCreatorPortraitButton::BubbleShown() const {
    // An unassigned bubble counts as not shown.
    return speechBubble && speechBubble->ActiveSelf();
}

void CharacterCreatorPortraitButton::ClickOnPortrait() {
    SoundManager::Play(SoundManager::UI::MouseClick);
    if (!BubbleShown()) {
        TurnOnSpeechBubble();
        return;
    }
    // Only the second press makes the shown person the player: a first press followed by a
    // new person must leave the run as it was.
    if (auto* creation = engine::FindObjectOfType<TestCharacterCreationSVG>())
        creation->FinalisePlayerCharacter();
    // The person is made the player before the chapter starts, because the controller prepares the
    // chapter on the current run.
    if (auto* controller = engine::FindObjectOfType<CharacterCreationController>())
        controller->StartChapterScreen();
    else
        engine::Log::Error("Character\tNo creation controller to start the chapter.\n");
    if (startButton)
        if (engine::GameObject* parent = startButton->gameObject().Parent())
            parent->SetActive(false);
    TurnOffSpeechBubble();
}

void CharacterCreatorPortraitButton::TurnOnSpeechBubble() {
    // The bubble has to be active before `UpdateText` runs, or the button would keep its
    // first-step wording and the speech would not be written.
    if (speechBubble) speechBubble->SetActive(true);
    if (frame) frame->SetColor(kRed);
    // The index is kept, not the line, so a language change shows the same entry from the new
    // language's list.
    iRandomSpeechId =
        engine::Random::Range(0, static_cast<int>(Localisation::texts().charcreationSpeech.size()));
    UpdateText();
}

void CharacterCreatorPortraitButton::TurnOffSpeechBubble() {
    if (speechBubble) speechBubble->SetActive(false);
    if (frame) frame->SetColor(kWhite);
    UpdateText();
}

void CharacterCreatorPortraitButton::UpdateText() {
    if (BubbleShown()) {
        const auto& lines = Localisation::texts().charcreationSpeech;
        // The index is checked against the list as it is now, which may be empty or shorter after
        // a language change: index 3 in a list of 3 lines gives an empty bubble.
        if (speechText)
            speechText->SetText(iRandomSpeechId >= 0 &&
                                        iRandomSpeechId < static_cast<int>(lines.size())
                                    ? lines[static_cast<size_t>(iRandomSpeechId)]
                                    : std::string());
        if (startButton)
            startButton->SetText(
                Localisation::ui().CharSelection(LocalisationUI::CharacterSelection::StartGame));
        return;
    }
    if (startButton)
        startButton->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Confirm));
}

void CharacterCreatorPortraitButton::PressBackButton() {
    // Called without an object, so it needs an enabled button to act on; otherwise it logs an
    // error and the scene stays.
    if (CharacterCreatorPortraitButton* button = internalInstance.Get()) {
        button->Button_ReturnToGameModeMenu();
        return;
    }
    engine::Log::Error("Internal Instance is NULL");
}

void CharacterCreatorPortraitButton::Button_ReturnToGameModeMenu() {
    SoundManager::Play(SoundManager::UI::MouseClick);
    VOVER_Scene::Load(VOVER_Scene::Menu_GameMode);
}

bool CharacterCreatorPortraitButton::HandleBackInput() {
    // False means the input was not used here. Once the screen is active, the answer is true in
    // every case.
    if (!IsActive) return false;
    // The tutorial takes the input only if one is showing, its hook is set and the hook reports
    // success. If one of these fails, the input goes on to leave the screen.
    if (TutorialManager::Showing() && UserInput::hooks.tutorialScreenBack &&
        UserInput::hooks.tutorialScreenBack())
        return true;
    PressBackButton();
    return true;
}
