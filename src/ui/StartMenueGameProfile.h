#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"

// The start menu's card for one numbered player profile: whether it has a save and when that
// was written, a button that continues it or starts a new game, and one that clears it.
class StartMenueGameProfile : public engine::Behaviour {
public:
    int profileID = 0;
    engine::Ref<engine::Text> loadButtonText, roundText, saveDateText;
    engine::Ref<engine::Button> deleteProfile, openSaveMenue;
    bool hasSaveGame = false;
    Localisation::Language usedLanguage = Localisation::Language::NONE;
    std::chrono::system_clock::time_point lastSaved{};
    std::function<void(bool)> confirm;

    // The save the profile continues: for the profile in play the one the main menu's Continue
    // picks, else the newest save file in the profile's folder. Empty when it has none.
    static std::string LatestSave(int profileID);

    void Initialise(int profileID);
    void UpdateTexts();
    void Button_LoadOrStartGame();
    void Button_ClearProfile();
    void KillProfile(bool confirmed);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::SubscriptionId languageSubscription_ = 0;
    engine::SubscriptionId answerSubscription_ = 0;
};
