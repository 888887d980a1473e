#pragma once

#include <string_view>

// The keys under which the user's settings live in the stored settings. Keep them here so the
// options menu, the language manager and the cloud-settings record agree on every spelling.
struct VOVER_Option_Const {
    static constexpr std::string_view Language = "Option_Language";
    static constexpr std::string_view VO_Language = "Option_VO_Language";
    static constexpr std::string_view Show_Subtitles = "Option_Subtitles";
    // Subtitles are on until the player turns them off; every reader of the key uses this.
    static constexpr int Show_Subtitles_Default = 1;
    static constexpr std::string_view Tutorial = "Option_Tutorial";
    // Tutorials are on until the player turns them off.
    static constexpr int Tutorial_Default = 1;
    static constexpr std::string_view ShowSwastikas = "Option_Swastikas";
    static constexpr std::string_view Tooltip_Delay = "Option_TooltipDelay";
    // The card's delay before the player ever moved the slider.
    static constexpr float Tooltip_Delay_Default = 0.5f;
    static constexpr std::string_view PreferredResolution = "Option_PreferredResolution";
    static constexpr std::string_view FullScreen = "Option_FullScreen";
    static constexpr std::string_view CurrentProfile = "Option_CurrentProfileID";
    static constexpr std::string_view Last_SaveGame = "LastSaveGame";
    static constexpr std::string_view Volume_Atmosphere = "Option_Volume_Atmosphere";
    static constexpr std::string_view Volume_Master = "Option_Volume_Master";
    static constexpr std::string_view Volume_Music = "Option_Volume_Music";
    static constexpr std::string_view Volume_SFX = "Option_Volume_SFX";
    static constexpr std::string_view Volume_UI = "Option_Volume_UI";
};
