#include "ui/LanguageChanger.h"

#include <algorithm>
#include <string>

#include "base/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "localisation/LocalisationUI.h"
#include "ui/MenuScreenController.h"

namespace {

void Show(const engine::Ref<engine::Button>& button, bool show) {
    if (button) button->gameObject().SetActive(show);
}

}  // namespace

void LanguageChanger::Start() {
    const Language current =
        Localisation::instance ? Localisation::instance->usedLanguage : Language::NONE;
    auto at = std::find(languages.begin(), languages.end(), current);
    if (at == languages.end()) {
        engine::Log::Error("Current Language is Unknown: " + engine::Enum<Language>::Name(current));
        return;
    }
    currentLanguageIdx = static_cast<int>(at - languages.begin());
    GlobalEvent::Change_UpdateLanguage.Subscribe(this, &LanguageChanger::OnLanguageChange);
    OnLanguageChange();
    engine::Ref<LanguageChanger> self(this);
    if (leftButton)
        leftButton->onClick.AddListener([self] {
            if (self) self->PreviousLanguage();
        });
    if (rightButton)
        rightButton->onClick.AddListener([self] {
            if (self) self->NextLanguage();
        });
    started_ = true;
}

void LanguageChanger::OnEnable() {
    const bool inMainMenu = MenuScreenController::instance.Get() != nullptr;
    Show(leftButton, inMainMenu);
    Show(rightButton, inMainMenu);
    Show(listButton, inMainMenu);
    if (languageChangeHint) languageChangeHint->SetActive(!inMainMenu);
}

void LanguageChanger::OnDestroy() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(this, &LanguageChanger::OnLanguageChange);
}

void LanguageChanger::SetCurrentLanguageIdx(int index) {
    if (index == currentLanguageIdx) return;
    if (index >= kCount) index = 0;
    if (index < 0) index = kCount - 1;
    currentLanguageIdx = index;
    Localisation::ChangeLanguage(languages[index]);
    if (lable) lable->SetText(std::string(languageTitles[index]));
}

void LanguageChanger::NextLanguage() { Step(1); }
void LanguageChanger::PreviousLanguage() { Step(-1); }

// A selector that never started knows no current index, so its arrows must not guess one.
void LanguageChanger::Step(int by) {
    if (blockInput || !started_) return;
    SetCurrentLanguageIdx(currentLanguageIdx + by);
    StartCoroutine(BlockInputForAMoment());
}

engine::Routine LanguageChanger::BlockInputForAMoment() {
    blockInput = true;
    co_await engine::WaitForSeconds(kStepPause);
    blockInput = false;
}

// The list beside the arrows changes the language too; the name shown and the next step start
// from the language the game now has, not from where the arrows last left it.
void LanguageChanger::OnLanguageChange() {
    if (title) title->SetText(Localisation::ui().StartText(LocalisationUI::Start::Language));
    auto at = std::find(languages.begin(), languages.end(), Localisation::CurrentLanguage());
    if (at == languages.end()) return;
    currentLanguageIdx = static_cast<int>(at - languages.begin());
    if (lable) lable->SetText(std::string(languageTitles[currentLanguageIdx]));
}
