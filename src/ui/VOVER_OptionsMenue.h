#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "localisation/Localisation.h"
#include "ui/MenueBase_VOVER.h"
#include "ui/OptionsLinks.h"

// The options screen, in its own scene over the main menu or the pause menu; its statics apply
// the stored settings that take effect before any menu is shown.
class VOVER_OptionsMenue : public MenueBase_VOVER {
public:
    struct SoundSliderComponent {
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::Text> percentText;
    };

    static inline engine::Ref<VOVER_OptionsMenue> internalInstance;
    static inline bool IsActive = false;

    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::Toggle> tutorialsOn;
    engine::Ref<engine::Toggle> showSwastikas;
    engine::Ref<engine::Toggle> EnglishVoiceOver;
    engine::Ref<engine::Toggle> GermanVoiceOver;
    engine::Ref<engine::Toggle> ShowSubtitles;
    engine::Ref<engine::Slider> tooltipDelay;
    SoundSliderComponent volumeAmbient, volumeMaster, volumeMusic, volumeSFX, volumeUI;
    engine::Ref<engine::GameObject> legalPanel;
    engine::Ref<engine::GameObject> optionsPanel;
    // Set by the scene from its settings file.
    OptionsLinks links;
    // Labels rewritten when the language changes.
    std::vector<std::pair<engine::Ref<engine::Text>, std::function<std::string()>>> labels;

    // Preferred resolution, tooltip delay and picture switch, each only when it is stored.
    static void CheckPlayerPreferences();
    // Applies the size only when the screen offers exactly it; full screen unless stored off.
    static bool SetResolution(int width, int height);
    static void PressBackButton();
    static void ClearPlayerPreferences();
    static Localisation::Language GetVOLanguage();

    bool IsVisible() const override;
    void SetVisible(bool show) override;
    void Button_CloseMenu();
    void UploadConfigToCloud();
    void OpenLegalPanel();
    void CloseLegalPanel();
    void OpenPrivacyPolicy();
    void OpenLegalNotice();
    void SetTooltipDelay(float sliderValue);
    float TooltipDelayToSlider() const;
    SoundSliderComponent GetSlider(SoundManager::AudioMixerChannel channel) const;
    void UpdateVersionNumber();
    // The next resolution the screen offers, stored as the preferred one.
    void Button_NextResolution();
    void UpdateLanguage();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindEventsEnglish();
    void BindEventsGerman();
    engine::SubscriptionId languageSubscription_ = 0;
};
