#include <cmath>
#include <string>

#include "audio/SubtitleManager.h"
#include "base/GameIO.h"
#include "base/GlobalEvent.h"
#include "base/Settings.h"
#include "base/VOVER_Option_Const.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "interface/SwastikaToggle.h"
#include "interface/Tooltip.h"
#include "platform/PlatformManagerBase.h"
#include "ui/MenuScreenController.h"
#include "ui/QuitMenue.h"
#include "ui/TutorialManager.h"
#include "ui/UI_Management.h"
#include "ui/VOVER_OptionsMenue.h"

namespace {

constexpr const char* kRevision = GAME_REVISION;

using Channel = SoundManager::AudioMixerChannel;
using Language = Localisation::Language;

void Click() { SoundManager::Play(SoundManager::UI::MouseClick); }

std::string Percent(float value01) {
    return std::to_string(static_cast<int>(std::lround(value01 * 100))) + " %";
}

}  // namespace

void VOVER_OptionsMenue::OnEnable() {
    internalInstance = engine::Ref<VOVER_OptionsMenue>(this);
    IsActive = true;
    languageSubscription_ =
        GlobalEvent::Change_UpdateLanguage.Subscribe(this, &VOVER_OptionsMenue::UpdateLanguage);
}

void VOVER_OptionsMenue::OnDisable() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
    if (internalInstance.Get() == this) internalInstance = {};
    IsActive = false;
}

void VOVER_OptionsMenue::Start() {
    if (legalPanel) legalPanel->SetActive(false);
    if (optionsPanel) optionsPanel->SetActive(true);
    UI_Management::Open(this);

    // Each toggle stores its own new state, so a toggle and its setting cannot drift apart.
    if (tutorialsOn) {
        tutorialsOn->SetIsOnWithoutNotify(TutorialManager::TutorialsOn());
        tutorialsOn->onValueChanged.AddListener([](bool on) {
            TutorialManager::SetTutorialsOn(on);
            Click();
        });
    }
    if (showSwastikas) {
        engine::GameObject* holder = showSwastikas->gameObject().Parent();
        engine::Destroy(holder ? holder : &showSwastikas->gameObject());
    }
    SwastikaToggle::SetNoSwastikas(true);
    GameIO::SetInt(VOVER_Option_Const::ShowSwastikas, 0);
    GameIO::Save();

    if (ShowSubtitles) {
        auto stored = [] {
            return GameIO::GetInt(VOVER_Option_Const::Show_Subtitles,
                                  VOVER_Option_Const::Show_Subtitles_Default) != 0;
        };
        ShowSubtitles->SetIsOnWithoutNotify(stored());
        if (SubtitleManager* subtitles = SubtitleManager::instance.Get()) {
            subtitles->ShowSubtitles = stored();
            Click();
        }
        // Flips the stored value rather than taking the toggle's: both started equal.
        ShowSubtitles->onValueChanged.AddListener([stored](bool) {
            const bool before = stored();
            engine::Log::Info(std::string(before ? "True" : "False"));
            engine::Log::Info(std::string(!before ? "True" : "False"));
            GameIO::SetInt(VOVER_Option_Const::Show_Subtitles, before ? 0 : 1);
            if (SubtitleManager* subtitles = SubtitleManager::instance.Get())
                subtitles->ShowSubtitles = !before;
            Click();
        });
    }

    if (EnglishVoiceOver && GermanVoiceOver) {
        const bool english = GetVOLanguage() == Language::English;
        EnglishVoiceOver->SetIsOnWithoutNotify(english);
        GermanVoiceOver->SetIsOnWithoutNotify(!english);
        EnglishVoiceOver->SetInteractable(!english);
        GermanVoiceOver->SetInteractable(english);
        engine::Ref<VOVER_OptionsMenue> self(this);
        (english ? GermanVoiceOver : EnglishVoiceOver)
            ->onValueChanged.AddListener([self, english](bool on) {
                if (!on || !self) return;
                if (english)
                    self->BindEventsGerman();
                else
                    self->BindEventsEnglish();
            });
    }

    for (Channel channel : engine::Enum<Channel>::Values()) {
        if (channel == Channel::NONE) continue;
        SoundSliderComponent pair = GetSlider(channel);
        if (!pair.slider) continue;
        const float value = SoundManager::GetVolumeUser(channel);
        pair.slider->SetValueWithoutNotify(value);
        if (pair.percentText) pair.percentText->SetText(Percent(value));
        engine::Ref<engine::Text> percent = pair.percentText;
        pair.slider->onValueChanged.AddListener([channel, percent](float v) {
            SoundManager::SetVolume_User(channel, v);
            if (percent) percent->SetText(Percent(v));
            Click();
        });
    }

    if (tooltipDelay) {
        tooltipDelay->SetValueWithoutNotify(TooltipDelayToSlider());
        engine::Ref<VOVER_OptionsMenue> self(this);
        tooltipDelay->onValueChanged.AddListener([self](float s) {
            if (self) self->SetTooltipDelay(s);
        });
    }
    UpdateVersionNumber();
    UpdateLanguage();
}

void VOVER_OptionsMenue::BindEventsEnglish() {
    GameIO::SetString(VOVER_Option_Const::VO_Language, "English");
    engine::Ref<VOVER_OptionsMenue> self(this);
    GermanVoiceOver->onValueChanged.RemoveAllListeners();
    GermanVoiceOver->SetIsOnWithoutNotify(false);
    GermanVoiceOver->onValueChanged.AddListener([self](bool on) {
        if (on && self) self->BindEventsGerman();
    });
    GermanVoiceOver->SetInteractable(true);
    EnglishVoiceOver->SetInteractable(false);
    Click();
}

void VOVER_OptionsMenue::BindEventsGerman() {
    GameIO::SetString(VOVER_Option_Const::VO_Language, "German");
    engine::Ref<VOVER_OptionsMenue> self(this);
    EnglishVoiceOver->onValueChanged.RemoveAllListeners();
    EnglishVoiceOver->SetIsOnWithoutNotify(false);
    EnglishVoiceOver->onValueChanged.AddListener([self](bool on) {
        if (on && self) self->BindEventsEnglish();
    });
    GermanVoiceOver->SetInteractable(false);
    EnglishVoiceOver->SetInteractable(true);
    Click();
}

void VOVER_OptionsMenue::PressBackButton() {
    if (!internalInstance) {
        engine::Log::Error("Internal Instance is NULL");
        return;
    }
    if (internalInstance->legalPanel && internalInstance->legalPanel->ActiveSelf())
        internalInstance->CloseLegalPanel();
    else
        internalInstance->Button_CloseMenu();
}

void VOVER_OptionsMenue::Button_CloseMenu() {
    UI_Management::Close(this);
    UploadConfigToCloud();
    Click();
    if (QuitMenue::instance && QuitMenue::instance->GetQuitMenuAllowed() &&
        QuitMenue::SettingsButtonVisible())
        QuitMenue::instance->ToggleMenue();
}

void VOVER_OptionsMenue::UploadConfigToCloud() {
    if (PlatformManagerBase::Instance)
        PlatformManagerBase::Instance->UploadCloudSettings(Settings::GetLocalSettings());
}

bool VOVER_OptionsMenue::IsVisible() const { return gameObject().ActiveSelf(); }

void VOVER_OptionsMenue::SetVisible(bool show) {
    if (gameObject().ActiveSelf() == show) return;
    if (!show) {
        engine::SceneManager::UnloadSceneAsync(gameObject().scene());
        if (MenuScreenController::instance) MenuScreenController::instance->ReactivateButtons();
    }
    gameObject().SetActive(show);
}

void VOVER_OptionsMenue::OpenLegalPanel() {
    if (optionsPanel) optionsPanel->SetActive(false);
    if (legalPanel) legalPanel->SetActive(true);
}

void VOVER_OptionsMenue::CloseLegalPanel() {
    if (legalPanel) legalPanel->SetActive(false);
    if (optionsPanel) optionsPanel->SetActive(true);
}

void VOVER_OptionsMenue::OpenPrivacyPolicy() {
    engine::Application::OpenURL(links.PrivacyPolicyUrl());
}

void VOVER_OptionsMenue::OpenLegalNotice() { engine::Application::OpenURL(links.LegalNoticeUrl()); }

void VOVER_OptionsMenue::SetTooltipDelay(float sliderValue) {
    const float delay = sliderValue <= 0 ? 0.f : 0.5f * std::pow(2.f, sliderValue - 1);
    Tooltip::delayToShow = delay;
    GameIO::SetFloat(VOVER_Option_Const::Tooltip_Delay, delay);
}

float VOVER_OptionsMenue::TooltipDelayToSlider() const {
    const float delay = Tooltip::delayToShow;
    engine::Log::Info(std::to_string(delay));
    if (delay < 0.25f) return 0;
    if (delay > 0.75f) return std::log2(2 * delay) + 1;
    return 1;
}

VOVER_OptionsMenue::SoundSliderComponent VOVER_OptionsMenue::GetSlider(Channel channel) const {
    switch (channel) {
        case Channel::Ambient:
            return volumeAmbient;
        case Channel::Master:
            return volumeMaster;
        case Channel::Music:
            return volumeMusic;
        case Channel::SFX:
            return volumeSFX;
        case Channel::UI:
            return volumeUI;
        default:
            engine::Log::Warning("Undefined for " + engine::Enum<Channel>::Name(channel));
            return {};
    }
}

void VOVER_OptionsMenue::UpdateVersionNumber() {
    if (versionText) versionText->SetText(engine::Application::Version() + " (" + kRevision + ")");
}

void VOVER_OptionsMenue::UpdateLanguage() {
    for (auto& [text, words] : labels)
        if (text) text->SetText(words());
}

void VOVER_OptionsMenue::Button_NextResolution() {
    const auto& offered = engine::Screen::Resolutions();
    if (offered.empty()) return;
    const engine::Resolution now = engine::Screen::CurrentResolution();
    size_t at = 0;
    while (at < offered.size() &&
           (offered[at].width != now.width || offered[at].height != now.height))
        ++at;
    const engine::Resolution& next = offered[at >= offered.size() ? 0 : (at + 1) % offered.size()];
    if (SetResolution(next.width, next.height))
        GameIO::SetString(VOVER_Option_Const::PreferredResolution,
                          std::to_string(next.width) + "x" + std::to_string(next.height));
    UpdateLanguage();
    Click();
}

void VOVER_OptionsMenue::ClearPlayerPreferences() {
    for (std::string_view key :
         {VOVER_Option_Const::PreferredResolution, VOVER_Option_Const::FullScreen,
          VOVER_Option_Const::Tooltip_Delay, VOVER_Option_Const::Tutorial,
          VOVER_Option_Const::Volume_Atmosphere, VOVER_Option_Const::Volume_Master,
          VOVER_Option_Const::Volume_Music, VOVER_Option_Const::Volume_SFX,
          VOVER_Option_Const::Volume_UI, VOVER_Option_Const::VO_Language})
        GameIO::DeleteKey(key);
}

Localisation::Language VOVER_OptionsMenue::GetVOLanguage() {
    if (GameIO::HasKey(VOVER_Option_Const::VO_Language)) {
        auto parsed =
            engine::Enum<Language>::Parse(GameIO::GetString(VOVER_Option_Const::VO_Language));
        // The voices are recorded in these two only; anything else stored is not a choice.
        return parsed == Language::German ? Language::German : Language::English;
    }
    return GameIO::GetString(VOVER_Option_Const::Language) == "German" ? Language::German
                                                                       : Language::English;
}
