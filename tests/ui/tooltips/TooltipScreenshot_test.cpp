/*
 * Lays out the tooltip card at a desktop and a portrait phone size, checks that it fits, and saves
 * pictures of it. Each size runs the test once: for every language it shows the translated terms
 * one after another at a fixed pointer, then one card with an icon in the corner and one without.
 * The picture is taken right after a fit check because that check leaves its card on show. The
 * zero delay and the registered icon are shared state, which TearDown takes back.
 */
#include <memory>
#include <string>

#include "MenuFixture.h"
#include "OffscreenScreens.h"
#include "ShownTexts.h"
#include "TooltipTerms.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/input/Input.h"
#include "engine/io/VectorImage.h"
#include "engine/ui/RectTransform.h"
#include "interface/IconManager.h"
#include "ui/TooltipCard.h"

namespace {

using Language = Localisation::Language;
using Type = Tooltip::TooltipType;

constexpr const char* kCard = "TooltipCanvas/Tooltip";

// A plain stand-in for the morale picture, so the card is seen in its layout with an icon too.
constexpr const char* kMoraleStandIn =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
    "<circle cx=\"32\" cy=\"32\" r=\"28\" fill=\"#a8332b\"/></svg>";

class TooltipScreenshotTest : public MenuFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The offscreen platform has to exist before any frame is laid out at the wanted size. If the
    // ASSERT fails, GoogleTest skips the test body but still runs TearDown.
    void SetUp() override {
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        IconManager::AddUngroupedSVG(
            "MORALE_icon", engine::VectorImage::FromMemory("MORALE_icon", kMoraleStandIn));
        Tooltip::delayToShow = 0;
        driver.Step(2);
    }
    void TearDown() override {
        Tooltip::delayToShow = 0.5f;
        IconManager::Clear();
    }

    // Takes corner 0 as the lower left and corner 2 as the upper right. Corners (100, 200) and
    // (400, 350) give a rectangle at (100, 200), 300 wide and 150 high.
    engine::Rect WorldRect(const engine::GameObject& object) const {
        engine::Vector3 corners[4];
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y};
    }

    // The card at the pointer with the term, every shown text within its box and the box on
    // the card, the card on the screen.
    void ExpectFits(const TooltipTerm& term, engine::Vector2 pointer, const std::string& label) {
        // The pointer is reported before the card is shown, so the card is placed from this
        // position and not from that of the previous term.
        engine::Input::ReportMousePosition(pointer);
        Tooltip::ShowElement(term.id, term.type);
        driver.Step(2);
        Tooltip& card = *Tooltip::instance.Get();
        ASSERT_TRUE(card.Visible()) << label;
        const engine::Rect bounds = WorldRect(card.gameObject());
        const engine::Rect screen = WorldRect(*driver.Find("TooltipCanvas"));
        // One unit of slack on each side keeps rounding in the layout from failing the test.
        EXPECT_TRUE(bounds.xMin() >= screen.xMin() - 1 && bounds.xMax() <= screen.xMax() + 1 &&
                    bounds.yMin() >= screen.yMin() - 1 && bounds.yMax() <= screen.yMax() + 1)
            << label << " leaves the screen";
        for (engine::Text* text : card.gameObject().GetComponentsInChildren<engine::Text>(false)) {
            // Texts of the unused layout and empty texts take no part, as they have nothing to
            // overflow.
            if (!text->Enabled() || text->GetText().empty()) continue;
            const engine::Rect box =
                text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
            // Compares the height the wrapped text needs with the height of its box: in a box of
            // 40 a text needing 41 passes and one needing 42 fails.
            EXPECT_LE(text->PreferredHeight(), box.height + 1)
                << label << " " << text->gameObject().Name() << ": \"" << text->GetText() << "\"";
            const engine::Rect placed = WorldRect(text->gameObject());
            EXPECT_TRUE(placed.yMin() >= bounds.yMin() - 1 && placed.xMax() <= bounds.xMax() + 1)
                << label << " " << text->gameObject().Name() << " runs off the card";
        }
        for (const std::string& problem :
             shownTexts.Problems(*driver.Find(kCard), Localisation::CurrentLanguage()))
            ADD_FAILURE() << label << ": " << problem;
    }

    // Destroyed with this class's members, after TearDown and before the base fixture.
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    ShownTexts shownTexts;
};

TEST_P(TooltipScreenshotTest, theCardInEveryLanguageWithAndWithoutIcon) {
    const float w = static_cast<float>(GetParam().width);
    const float h = static_cast<float>(GetParam().height);
    for (Language language : kEveryLanguage) {
        Localisation::ChangeLanguage(language);
        driver.Step(3);
        const std::string name = Localisation::Abbreviation(language);
        // On the desktop the pointer stands at (576, 756), on the phone at (324, 1344).
        for (const TooltipTerm& term : TranslatedTerms())
            ExpectFits(term, {w * 0.3f, h * 0.7f}, name + " " + term.Name());
        // Near the lower right corner the card turns up and to the left of the pointer.
        ExpectFits({Type::Unsorted, static_cast<int>(Tooltip::Unsorted::Moral)}, {w - 10, 10},
                   name + " morale in the corner");
        platform->DrawFrame();
        // The name holds language and size, so no picture of a run overwrites another.
        EXPECT_TRUE(platform->SavePng("tooltip_icon_" + name + "_" + GetParam().name + ".png"));
        ExpectFits({Type::Unsorted, static_cast<int>(Tooltip::Unsorted::Preparation)},
                   {w * 0.2f, h * 0.8f}, name + " preparation");
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("tooltip_text_" + name + "_" + GetParam().name + ".png"));
    }
    Localisation::ChangeLanguage(Language::English);
    driver.Step(3);
}

// The name in each entry ends both the test's name and the picture's file name, so it has to be
// unique and made of characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, TooltipScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{1080, 1920, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
