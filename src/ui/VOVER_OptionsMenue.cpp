#include "ui/VOVER_OptionsMenue.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/GameIO.h"
#include "base/VOVER_Option_Const.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "engine/render/Screen.h"
#include "interface/SwastikaToggle.h"
#include "interface/Tooltip.h"

namespace {

std::optional<int> ParseWholeInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

void VOVER_OptionsMenue::CheckPlayerPreferences() {
    if (GameIO::HasKey(VOVER_Option_Const::PreferredResolution)) {
        const std::string stored = GameIO::GetString(VOVER_Option_Const::PreferredResolution);
        const std::vector<std::string_view> parts = engine::TextTools::Split(stored, 'x');
        if (parts.size() >= 2) {
            std::optional<int> width = ParseWholeInt(parts[0]);
            std::optional<int> height = ParseWholeInt(parts[1]);
            if (width && height) SetResolution(*width, *height);
        }
    }
    if (GameIO::HasKey(VOVER_Option_Const::Tooltip_Delay))
        Tooltip::delayToShow = GameIO::GetFloat(VOVER_Option_Const::Tooltip_Delay);
    if (GameIO::HasKey(VOVER_Option_Const::ShowSwastikas))
        SwastikaToggle::SetNoSwastikas(GameIO::GetInt(VOVER_Option_Const::ShowSwastikas) == 0);
}

bool VOVER_OptionsMenue::SetResolution(int width, int height) {
    const bool fullScreen = !GameIO::HasKey(VOVER_Option_Const::FullScreen) ||
                            GameIO::GetInt(VOVER_Option_Const::FullScreen) == 1;
    for (const engine::Resolution& offered : engine::Screen::Resolutions()) {
        if (offered.width != width || offered.height != height) continue;
        engine::Log::Info("Screen\tSetting Resolution to " + std::to_string(width) + "x" +
                          std::to_string(height) + "\n");
        engine::Screen::SetResolution(width, height, fullScreen);
        return true;
    }
    return false;
}
