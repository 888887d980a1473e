#include "engine/ui/FontRegistry.h"

#include <filesystem>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr std::string_view kDejaVuOblique =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
constexpr std::string_view kDejaVuBoldOblique =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
constexpr std::string_view kNotoCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// Face order inside the Noto CJK collections.
constexpr int kNotoJapaneseFace = 0;
constexpr int kNotoSimplifiedChineseFace = 2;

bool Exists(std::string_view path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(path), ec);
}

void AddIfInstalled(Typeface& font, GlyphStyle style, std::string_view path, int face) {
    if (Exists(path)) font.SetStyleFile(style, {std::string(path), face});
}

TypefacePtr MakeDejaVu() {
    auto f = std::make_shared<Typeface>(std::string(FontRegistry::kLatinName),
                                        FontFile{std::string(FontRegistry::kDejaVuSans), 0});
    AddIfInstalled(*f, GlyphStyle::Bold, kDejaVuBold, 0);
    AddIfInstalled(*f, GlyphStyle::Italic, kDejaVuOblique, 0);
    AddIfInstalled(*f, GlyphStyle::BoldItalic, kDejaVuBoldOblique, 0);
    return f;
}

TypefacePtr MakeNoto(std::string name, int face) {
    auto f = std::make_shared<Typeface>(std::move(name),
                                        FontFile{std::string(FontRegistry::kNotoSansCjk), face});
    AddIfInstalled(*f, GlyphStyle::Bold, kNotoCjkBold, face);
    return f;
}

std::string_view PackageOf(const std::string& path) {
    return path.find("dejavu") != std::string::npos ? "fonts-dejavu-core" : "fonts-noto-cjk";
}

TypefacePtr SpacedAsDefault(TypefacePtr face) {
    std::const_pointer_cast<Typeface>(face)->SetLineSpacing(FontRegistry::Default());
    return face;
}

}  // namespace

bool FontRegistry::Available(const Typeface& font) {
    static std::set<std::string> reported;
    const std::string& path = font.Regular().path;
    if (Exists(path)) return true;
    if (reported.insert(path).second)
        Log::Error("Font: " + path + " is missing; install the Debian package " +
                   std::string(PackageOf(path)));
    return false;
}

TypefacePtr FontRegistry::Default() {
    static TypefacePtr dejaVu = [] {
        auto latin = std::const_pointer_cast<Typeface>(MakeDejaVu());
        TypefacePtr cjk = MakeNoto(std::string(FontRegistry::kJapaneseName), kNotoJapaneseFace);
        if (Exists(cjk->Regular().path)) latin->SetFallback(cjk);
        return TypefacePtr(latin);
    }();
    return dejaVu;
}

TypefacePtr FontRegistry::ForLanguage(SystemLanguage language) {
    static TypefacePtr japanese =
        SpacedAsDefault(MakeNoto(std::string(FontRegistry::kJapaneseName), kNotoJapaneseFace));
    static TypefacePtr chinese =
        SpacedAsDefault(MakeNoto(std::string(kChineseName), kNotoSimplifiedChineseFace));
    TypefacePtr chosen = Default();
    if (language == SystemLanguage::Japanese) chosen = japanese;
    if (language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified)
        chosen = chinese;
    if (chosen != Default() && !Available(*chosen)) return Default();
    Available(*chosen);
    return chosen;
}

TypefacePtr FontRegistry::Named(std::string_view name) {
    if (name == kJapaneseName) return ForLanguage(SystemLanguage::Japanese);
    if (name == kChineseName) return ForLanguage(SystemLanguage::ChineseSimplified);
    if (name == kLatinName) return Default();
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second)
        Log::Error("Font: no font is named \"" + std::string(name) + "\"; the game's font is used");
    return Default();
}

TypefacePtr FontRegistry::ForLanguageCode(std::string_view code) {
    if (code == "ja") return ForLanguage(SystemLanguage::Japanese);
    if (code == "sch") return ForLanguage(SystemLanguage::ChineseSimplified);
    if (code == "ru") return ForLanguage(SystemLanguage::Russian);
    return ForLanguage(SystemLanguage::English);
}

}  // namespace engine
