#include <memory>
#include <string>

#include "MenuFixture.h"
#include "OffscreenScreens.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typeface.h"
#include "localisation/Localisation.h"

namespace {

using Language = Localisation::Language;

class LanguageScreenshotTest : public MenuFixture {
protected:
    void SetUp() override {
        platform = OffscreenPlatform(1280, 720);
        ASSERT_TRUE(platform);
        OpenOptions();
    }
    std::size_t DrawnMissingGlyphs() {
        driver.Step(2);
        platform->DrawFrame();
        return platform->MissingGlyphCount();
    }
    engine::Text* LanguageName() {
        return driver.FindComponent<engine::Text>(std::string(kOptions) +
                                                  "LanguageRow/LanguageButton/Label");
    }
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

// Each language is reached with the options' arrows, and every word of the options and of the
// main menu behind them is drawn in a face that has its letters.
TEST_F(LanguageScreenshotTest, everyLanguageIsDrawnWithoutAMissingGlyph) {
    for (Language language : kEveryLanguage) {
        const std::string name = engine::Enum<Language>::Name(language);
        ASSERT_TRUE(SwitchLanguage(driver, language)) << name;
        EXPECT_EQ(DrawnMissingGlyphs(), 0u) << name;
        EXPECT_TRUE(platform->SavePng("language_options_" + name + ".png"));
        const std::string face = LanguageName()->GetFont()->Name();
        if (language == Language::Japanese)
            EXPECT_EQ(face, engine::FontRegistry::kJapaneseName);
        else if (language == Language::SimplifiedChinese)
            EXPECT_EQ(face, engine::FontRegistry::kChineseName);
        else
            EXPECT_EQ(face, engine::FontRegistry::kLatinName) << name;
    }
}

// The count above sees real gaps: a Latin face with no stand-in draws Japanese as boxes.
TEST_F(LanguageScreenshotTest, aFaceWithoutTheLettersIsCounted) {
    ASSERT_EQ(DrawnMissingGlyphs(), 0u);
    engine::Text* name = LanguageName();
    name->SetFont(std::make_shared<engine::Typeface>(
        "Latin only", engine::FontFile{std::string(engine::FontRegistry::kDejaVuSans), 0}));
    name->SetText("日本語");
    EXPECT_EQ(DrawnMissingGlyphs(), 3u);
}

}  // namespace
