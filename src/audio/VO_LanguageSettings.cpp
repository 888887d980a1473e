#include "audio/VO_LanguageSettings.h"

#include "audio/SoundManager.h"
#include "audio/SubtitleManager.h"
#include "base/GameIO.h"
#include "base/VOVER_Option_Const.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

VO_LanguageSettings::PlayedVOLanguage VO_LanguageSettings::ChooseLanguage() {
    using Key = VOVER_Option_Const;
    if (GameIO::HasKey(Key::VO_Language)) {
        const std::string stored = GameIO::GetString(Key::VO_Language);
        engine::Log::Info("VO language stored: " + stored);
        return stored == "German" ? PlayedVOLanguage::German : PlayedVOLanguage::English;
    }
    bool german;
    if (GameIO::HasKey(Key::Language)) {
        german = GameIO::GetString(Key::Language) == "German";
    } else {
        german = engine::Application::systemLanguage() == engine::SystemLanguage::German;
    }
    const PlayedVOLanguage chosen = german ? PlayedVOLanguage::German : PlayedVOLanguage::English;
    GameIO::SetString(Key::VO_Language, engine::Enum<PlayedVOLanguage>::Name(chosen));
    return chosen;
}

void VO_LanguageSettings::Start() {
    SoundManager::SetFMod_VO();
    const PlayedVOLanguage language = ChooseLanguage();
    activeStudioEventEmitter =
        language == PlayedVOLanguage::German ? myEmitterGerman : myEmitterEnglish;
    if (engine::StudioEventEmitter* emitter = activeStudioEventEmitter.Get()) emitter->Play();
    if (SubtitleManager* subtitles = SubtitleManager::instance.Get())
        subtitles->PlayerVoLanguage = language;
}
