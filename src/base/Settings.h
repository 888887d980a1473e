#pragma once

#include <cstdint>
#include <string>

#include "base/VOVER_Option_Const.h"

// The user's settings gathered into one record, so the platform layer can keep them in the
// cloud. Each member comes from one stored key; three volumes sit under keys ending "_Code"
// although their members end "_User", and that pairing must stay as it is.
struct Settings {
    std::string language;
    std::string VO_language;
    bool Show_Swastikas = false;
    bool Show_Subtitles = VOVER_Option_Const::Show_Subtitles_Default != 0;
    // Missing keys read as the values the game runs with before the player changes anything,
    // so a record from a fresh install does not switch tutorials off or tooltips to instant.
    bool Show_Tutorials = VOVER_Option_Const::Tutorial_Default > 0;
    float Tooltip_Delay = VOVER_Option_Const::Tooltip_Delay_Default;
    std::string lastSaveGameName;
    std::int32_t Volume_Master_User = 100;
    std::int32_t Volume_Music_User = 100;
    std::int32_t Volume_Ambient_User = 100;
    std::int32_t Volume_Music_Code = 100;
    std::int32_t Volume_SFX_User = 100;
    std::int32_t Volume_UI_User = 100;

    static Settings GetLocalSettings();
    // The counterpart for settings a platform hands back: every member under its key, the
    // symbol always off. Volumes outside 0 to 100 and a delay that is no time are not kept;
    // each is said in a line and the stored value stays.
    static void SetSettings(const Settings& settings);

    template <class V>
    void Fields(V& v) {
        v("language", language);
        v("VO_language", VO_language);
        v("Show_Swastikas", Show_Swastikas);
        v("Show_Subtitles", Show_Subtitles);
        v("Show_Tutorials", Show_Tutorials);
        v("Tooltip_Delay", Tooltip_Delay);
        v("lastSaveGameName", lastSaveGameName);
        v("Volume_Master_User", Volume_Master_User);
        v("Volume_Music_User", Volume_Music_User);
        v("Volume_Ambient_User", Volume_Ambient_User);
        v("Volume_Music_Code", Volume_Music_Code);
        v("Volume_SFX_User", Volume_SFX_User);
        v("Volume_UI_User", Volume_UI_User);
    }

    bool operator==(const Settings&) const = default;
};
