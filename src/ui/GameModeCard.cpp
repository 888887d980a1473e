#include "ui/GameModeCard.h"

#include <string>

#include "audio/SoundManager.h"
#include "base/RunState.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"

void GameModeCard::UpdateTexts() {
    const int mode = static_cast<int>(gameMode);
    if (mode >= 1 && mode <= 3) {
        LocalisationTexts& texts = Localisation::texts();
        if (buttonText)
            buttonText->SetText(texts.ShortUItext(static_cast<VOVER::ShortUItext>(2 * mode + 31)));
        if (descriptionText)
            descriptionText->SetText(
                texts.ShortUItext(static_cast<VOVER::ShortUItext>(2 * mode + 32)));
        return;
    }
    const std::string name = engine::Enum<GameSystemData::GameMode>::Name(gameMode);
    engine::Log::Warning("Undefined Texts: " + name);
    if (buttonText) buttonText->SetText("(" + name + " undefined)");
    if (descriptionText) descriptionText->SetText("(" + name + " undefined)");
}

void GameModeCard::Button_ChooseCard() {
    const std::string name = engine::Enum<GameSystemData::GameMode>::Name(gameMode);
    if (RunState* run = RunState::Current()) run->gameSystemData.gameMode = gameMode;
    engine::Log::Info("Mode\tSet '" + name + "' as game mode.\n\t" + gameObject().Name());
    VOVER_Scene::Load("CharacterCreationMenu");
    SoundManager::Play(SoundManager::UI::MouseClick);
}
