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

    static constexpr std::string_view kLatinName = "DejaVu Sans";
    static constexpr std::string_view kJapaneseName = "Noto Sans CJK JP";
    static constexpr std::string_view kChineseName = "Noto Sans CJK SC";

    static TypefacePtr ForLanguage(SystemLanguage language);
    // The game's language abbreviations: en, de, fr, sp, ru, ja, sch.
    static TypefacePtr ForLanguageCode(std::string_view code);
    static TypefacePtr Default();
    // A typeface by its name ("DejaVu Sans", "Noto Sans CJK JP", "Noto Sans CJK SC"), as
    // settings name fonts. An unknown name or a missing file gives the default, logged once.
    static TypefacePtr Named(std::string_view name);
    // True when the font's regular file can be opened; logs the missing package otherwise.
    static bool Available(const Typeface& font);
};

}  // namespace engine
