#include "ui/ConfirmWindow.h"

#include "audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"

void ConfirmWindow::Awake() {
    if (ConfirmWindow* other = instance.Get(); other && other != this)
        engine::DestroyImmediate(&other->gameObject());
    instance = engine::Ref<ConfirmWindow>(this);
    engine::GameObject* keep = &gameObject();
    while (keep->Parent()) keep = keep->Parent();
    engine::DontDestroyOnLoad(keep);
    LocalisationUI::UpdatedUILanguage.Subscribe(this, [self = engine::Ref<ConfirmWindow>(this)] {
        if (self) self->UpdateButtonLabels();
    });
}

void ConfirmWindow::UpdateButtonLabels() {
    const LocalisationUI& ui = Localisation::ui();
    if (yesLabel) yesLabel->SetText(ui.BaseText(LocalisationUI::Base::Yes));
    if (noLabel) noLabel->SetText(ui.BaseText(LocalisationUI::Base::No));
}

void ConfirmWindow::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

bool ConfirmWindow::IsVisible() {
    ConfirmWindow* window = instance.Get();
    return window && window->confirmCard && window->confirmCard->ActiveSelf();
}

std::string ConfirmWindow::QuestionText(Type confirmType) {
    switch (confirmType) {
        case Type::ResolutionChange:
            return Localisation::ui().OptionText(LocalisationUI::Option::ResolutionConfirm);
        case Type::DeleteProfile:
            return Localisation::texts().ShortUItext(VOVER::ShortUItext::Confirm_DeleteSaveData);
        case Type::ReturnToMain:
            return Localisation::texts().ShortUItext(VOVER::ShortUItext::Confirm_ExitToMainMenu);
        case Type::DeleteSaveGame:
            return Localisation::texts().ShortUItext(VOVER::ShortUItext::Confirm_DeleteSave);
        case Type::LoadSaveGame:
            return Localisation::ui().BaseText(LocalisationUI::Base::ConfirmText);
        default:
            break;
    }
    engine::Log::Warning("Confirm Window undefined for " + engine::Enum<Type>::Name(confirmType));
    return Localisation::ui().BaseText(LocalisationUI::Base::ConfirmText);
}

void ConfirmWindow::ShowCard(std::string text, bool withNoOption) {
    UpdateButtonLabels();
    if (proposition) proposition->SetText(std::move(text));
    if (auto* canvas = GetComponentInParent<engine::Canvas>(true); canvas && !canvas->WorldCamera())
        canvas->SetWorldCamera(engine::Camera::Main());
    if (noButton) noButton->SetActive(withNoOption);
    if (confirmCard) confirmCard->SetActive(true);
    SelectReadyAnswer(withNoOption);
}

// A player on the keyboard answers at once, without first hunting for the card; the cautious
// answer is the one ready, so a stray Return never deletes or quits.
void ConfirmWindow::SelectReadyAnswer(bool withNoOption) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events || !confirmCard) return;
    if (withNoOption && noButton) {
        events->SetSelectedGameObject(noButton.Get());
        return;
    }
    for (engine::Button* button : confirmCard->GetComponentsInChildren<engine::Button>())
        if (&button->gameObject() != noButton.Get()) {
            events->SetSelectedGameObject(&button->gameObject());
            return;
        }
}

bool ConfirmWindow::Instantiate(Type confirmType, std::string_view title) {
    ConfirmWindow* window = instance.Get();
    if (!window) {
        engine::Log::Warning("Confirm\tCalled Initialise without instance!\n\t" +
                             engine::Enum<Type>::Name(confirmType) + " " + std::string(title));
        return false;
    }
    std::string text = title.empty() ? std::string() : std::string(title) + "\n\n";
    window->ShowCard(text + QuestionText(confirmType), true);
    window->cardShowsFreeText_ = false;
    return true;
}

bool ConfirmWindow::InstantiateVexa(std::string body, std::function<void(bool)> answerAction,
                                    bool withNoOption) {
    ConfirmWindow* window = instance.Get();
    if (!window) return false;
    if (!answerAction) answerAction = [](bool) {};
    vexaQuestions.push_back({std::move(body), std::move(answerAction), withNoOption});
    if (vexaQuestions.size() == 1) window->ShowFreeText();
    return true;
}

void ConfirmWindow::VexaAnswerAction(bool answer) {
    if (vexaQuestions.empty()) return;
    VexaQuestion answered = std::move(vexaQuestions.front());
    vexaQuestions.pop_front();
    answered.answerAction(answer);
}

void ConfirmWindow::Answer(bool answer) {
    const bool freeText = cardShowsFreeText_ && !vexaQuestions.empty();
    if (QuestionAnswer.HasSubscribers()) QuestionAnswer.Raise(answer);
    // The free-text answer goes straight to its own question rather than through a
    // subscription, so no stale or doubled handler can carry it to another question.
    if (freeText) VexaAnswerAction(answer);
    SoundManager::Play(SoundManager::UI::MouseClick);
    Close();
    // The next free-text question (or one an answer action just asked) takes the card.
    if (!vexaQuestions.empty()) ShowFreeText();
}

void ConfirmWindow::ShowFreeText() {
    ShowCard(vexaQuestions.front().body, vexaQuestions.front().withNoOption);
    cardShowsFreeText_ = true;
}

void ConfirmWindow::Button_Confirm() { Answer(true); }

void ConfirmWindow::Button_Cancel() { Answer(false); }

void ConfirmWindow::Close() {
    if (confirmCard) confirmCard->SetActive(false);
}
