#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GlossaryFixture.h"
#include "OffscreenScreens.h"
#include "ShownTexts.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "ui/HelpFoldOut.h"
#include "ui/HelpFoldOutView.h"

namespace {

class GlossaryScreenshotTest : public GlossaryFixture,
                               public ::testing::WithParamInterface<ScreenSize> {
protected:
    void BeforeBoot() override {
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
    }
    void Shoot(const std::string& what, Language language) {
        driver.Step();
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng(what + "_" + engine::Enum<Language>::Name(language) + "_" +
                                      GetParam().name + ".png"));
    }
    static bool Fits(const engine::Text* text) {
        if (!text || text->GetText().empty()) return true;
        const engine::Rect box =
            text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
        return text->PreferredHeight() <= box.height + 1;
    }
    static engine::Rect WorldRect(const engine::GameObject& object) {
        engine::Vector3 corners[4];
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y};
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(GlossaryScreenshotTest, everyEntryFitsItsBoxInEveryLanguage) {
    StartRun();
    ASSERT_TRUE(EnterMap());
    driver.Step(2);
    for (Language language : kEveryLanguage) {
        const std::string lang = engine::Enum<Language>::Name(language);
        ASSERT_TRUE(SwitchTo(language)) << lang;
        HelpFoldOut* glossary = HelpFoldOutView::Ensure();
        ASSERT_NE(glossary, nullptr);
        glossary->Close();
        glossary->ToggleVisibility(true);
        glossary->Open();
        // On the chapter's map the list slides in over a quarter second.
        driver.Step(12);
        for (const auto& entry : glossary->helpEntries) {
            EXPECT_TRUE(Fits(entry->Header.Get()))
                << lang << ": title overflows: \"" << entry->Title() << "\"";
            EXPECT_TRUE(Fits(entry->Description.Get()))
                << lang << ": description overflows for \"" << entry->Title() << "\"";
            EXPECT_EQ(entry->Title().rfind("XXX ", 0), std::string::npos)
                << lang << ": a term without its description row: " << entry->Title();
        }
        for (engine::GameObject* header :
             {glossary->AttributesHeader.Get(), glossary->ItemsHeader.Get(),
              glossary->ActionlHeader.Get(), glossary->GeneralHeader.Get()})
            EXPECT_TRUE(Fits(header->GetComponentInChildren<engine::Text>(true))) << lang;
        const engine::Rect panel = WorldRect(*glossary->opener.Get());
        const engine::Rect screen = WorldRect(glossary->canvas->gameObject());
        EXPECT_GE(panel.xMin(), screen.xMin() - 1) << lang << ": the list fits the screen";
        EXPECT_LE(panel.xMax(), screen.xMax() + 1) << lang;
        // The tooltip table shows the rows a language has not translated in English, on
        // purpose; what must never show is a placeholder.
        for (const std::string& problem :
             ShownTexts().Problems(glossary->canvas->gameObject(), language))
            EXPECT_EQ(problem.find("placeholder"), std::string::npos) << lang << ": " << problem;
        Shoot("glossary", language);
        HelpFoldOutEntry* action = glossary->actionEntries.at(3).Get();
        glossary->ShowEntry(*action);
        driver.Step(2);
        Shoot("glossary_actions", language);
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhonePortrait, GlossaryScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
