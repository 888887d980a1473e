#pragma once

#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/ui/Typeface.h"

namespace engine {

// The installed fonts per language: DejaVu Sans for the Latin and Cyrillic languages, Noto
// Sans CJK for Japanese and Simplified Chinese. Fonts are found by path; a missing file is
// logged once with the package that provides it, and the text falls back to the default.
class FontRegistry {
public:
    static constexpr std::string_view kDejaVuSans =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr std::string_view kNotoSansCjk =
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

    static TypefacePtr ForLanguage(SystemLanguage language);
    // The game's language abbreviations: en, de, fr, sp, ru, ja, sch.
    static TypefacePtr ForLanguageCode(std::string_view code);
    static TypefacePtr Default();
    // True when the font's regular file can be opened; logs the missing package otherwise.
    static bool Available(const Typeface& font);
};

}  // namespace engine
