#include "base/Settings.h"

#include <cmath>
#include <string>

#include "base/GameIO.h"
#include "base/VOVER_Option_Const.h"
#include "engine/core/Log.h"

namespace {

constexpr int kFullVolume = 100;

void SetVolume(std::string_view key, int volume) {
    if (volume < 0 || volume > kFullVolume) {
        engine::Log::Warning("Data\tThe settings handed back give " + std::string(key) + " as " +
                             std::to_string(volume) + "; the stored volume is kept.\n");
        return;
    }
    GameIO::SetInt(key, volume);
}

}  // namespace

Settings Settings::GetLocalSettings() {
    using Key = VOVER_Option_Const;
    Settings settings;
    settings.language = GameIO::GetString(Key::Language);
    settings.VO_language = GameIO::GetString(Key::VO_Language);
    // The pictures are always the versions without the symbol, whatever is stored.
    settings.Show_Swastikas = false;
    settings.Show_Subtitles = GameIO::GetInt(Key::Show_Subtitles, Key::Show_Subtitles_Default) != 0;
    settings.Show_Tutorials = GameIO::GetInt(Key::Tutorial, Key::Tutorial_Default) > 0;
    settings.Tooltip_Delay = GameIO::GetFloat(Key::Tooltip_Delay, Key::Tooltip_Delay_Default);
    settings.lastSaveGameName = GameIO::GetString(Key::Last_SaveGame);
    settings.Volume_Master_User = GameIO::GetInt("Volume_Master_User", kFullVolume);
    settings.Volume_Music_Code = GameIO::GetInt("Volume_Music_Code", kFullVolume);
    settings.Volume_Music_User = GameIO::GetInt("Volume_Music_User", kFullVolume);
    settings.Volume_SFX_User = GameIO::GetInt("Volume_SFX_Code", kFullVolume);
    settings.Volume_UI_User = GameIO::GetInt("Volume_UI_Code", kFullVolume);
    settings.Volume_Ambient_User = GameIO::GetInt("Volume_Ambient_Code", kFullVolume);
    return settings;
}

void Settings::SetSettings(const Settings& settings) {
    using Key = VOVER_Option_Const;
    GameIO::SetString(Key::Language, settings.language);
    GameIO::SetString(Key::VO_Language, settings.VO_language);
    GameIO::SetInt(Key::ShowSwastikas, 0);
    GameIO::SetInt(Key::Show_Subtitles, settings.Show_Subtitles ? 1 : 0);
    GameIO::SetInt(Key::Tutorial, settings.Show_Tutorials ? 1 : 0);
    if (std::isfinite(settings.Tooltip_Delay) && settings.Tooltip_Delay >= 0)
        GameIO::SetFloat(Key::Tooltip_Delay, settings.Tooltip_Delay);
    else
        engine::Log::Warning(
            "Data\tThe settings handed back give no usable tooltip delay; the "
            "stored one is kept.\n");
    GameIO::SetString(Key::Last_SaveGame, settings.lastSaveGameName);
    SetVolume("Volume_Ambient_Code", settings.Volume_Ambient_User);
    SetVolume("Volume_Master_User", settings.Volume_Master_User);
    SetVolume("Volume_Music_Code", settings.Volume_Music_Code);
    SetVolume("Volume_Music_User", settings.Volume_Music_User);
    SetVolume("Volume_SFX_Code", settings.Volume_SFX_User);
    SetVolume("Volume_UI_Code", settings.Volume_UI_User);
}
