#include "base/Settings.h"

#include "base/GameIO.h"
#include "base/VOVER_Option_Const.h"

namespace {

constexpr int kFullVolume = 100;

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
