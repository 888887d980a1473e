#include "support/DrawnFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/MenuWidgets.h"

namespace {

// Two layers of interface at 1280x720: a control on the lower one, panels laid over it.
class DrawnFrameTest : public ::testing::Test {
protected:
    DrawnFrameTest() {
        engine::Log::SetEcho(false);
        engine::Screen::ReportSize(1280, 720);
        lower =
            &MenuWidgets::Canvas("Lower", 0, engine::SceneManager::GetActiveScene())->gameObject();
        upper =
            &MenuWidgets::Canvas("Upper", 5, engine::SceneManager::GetActiveScene())->gameObject();
        MenuWidgets::TextButton(*lower, "Go", {0.5f, 0.5f}, {0, 0}, {300, 90},
                                {0.2f, 0.2f, 0.2f, 1});
    }
    ~DrawnFrameTest() override { engine::Screen::Reset(); }

    engine::Image* Panel(engine::GameObject& parent, engine::Vector2 offset, engine::Vector2 size,
                         float alpha) {
        return MenuWidgets::Fill(MenuWidgets::Box("Panel", parent, {0.5f, 0.5f}, offset, size),
                                 {0.9f, 0.9f, 0.8f, alpha});
    }
    engine::Text* Number(const std::string& value) {
        engine::RectTransform* box =
            MenuWidgets::Box("Morale", *lower, {0.5f, 1}, {0, -100}, {200, 80});
        engine::Text* text = MenuWidgets::Label(box->gameObject(), "Number", 48, {0, 0, 0, 1});
        text->SetText(value);
        return text;
    }

    engine::headless::TestDriver driver;
    engine::GameObject* lower = nullptr;
    engine::GameObject* upper = nullptr;
};

TEST_F(DrawnFrameTest, aControlUnderAnOpaquePanelOfAnotherLayerIsNamedWithThePanel) {
    Panel(*upper, {0, 0}, {400, 200}, 1);
    driver.Step();
    const std::vector<std::string> covered = DrawnFrame::Capture().CoveredControls();
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_EQ(covered[0], "Lower/Go is covered by Upper/Panel");
}

TEST_F(DrawnFrameTest, aShadeOrAPanelBesideTheControlLeavesItFree) {
    engine::Image* shade = Panel(*upper, {0, 0}, {400, 200}, 0.5f);
    Panel(*upper, {500, 0}, {200, 200}, 1);
    driver.Step();
    EXPECT_TRUE(DrawnFrame::Capture().CoveredControls().empty());
    // A dialog's full-screen shade that takes the pointer puts what lies beneath out of play.
    shade->GetComponent<engine::RectTransform>()->SetSizeDelta({1920, 1080});
    shade->SetColor({0, 0, 0, 1});
    driver.Step();
    EXPECT_TRUE(DrawnFrame::Capture().CoveredControls().empty());
}

TEST_F(DrawnFrameTest, aControlPushedOffTheScreenIsNamed) {
    lower->transform().Find("Go")->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
        {1200, 0});
    driver.Step();
    const std::vector<std::string> covered = DrawnFrame::Capture().CoveredControls();
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_EQ(covered[0], "Lower/Go lies off the screen");
}

TEST_F(DrawnFrameTest, theSeenTextLeavesOutTheGlyphsUnderAPanelDrawnAfterThem) {
    engine::Text* number = Number("40");
    driver.Step();
    EXPECT_EQ(DrawnFrame::Capture().SeenText(number->gameObject()), "40");
    // A picture laid over the left half of the box, as a portrait once hid the tens.
    MenuWidgets::Fill(MenuWidgets::Box("Portrait", *upper, {0.5f, 1}, {-50, -100}, {100, 160}),
                      {1, 1, 1, 1});
    driver.Step();
    EXPECT_EQ(DrawnFrame::Capture().SeenText(number->gameObject()), "0");
}

TEST_F(DrawnFrameTest, aLineCutByItsPanelsMaskOrTheScreenIsNamedAndAWholeOneIsNot) {
    engine::RectTransform* window =
        MenuWidgets::Box("Window", *lower, {0.5f, 0.5f}, {0, -300}, {600, 120});
    window->gameObject().AddComponent<engine::RectMask2D>();
    engine::RectTransform* box =
        MenuWidgets::Box("Line", window->gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 120});
    engine::Text* line = MenuWidgets::Label(box->gameObject(), "Text", 40, {0, 0, 0, 1});
    line->SetText("Who meets tonight");
    driver.Step();
    EXPECT_TRUE(DrawnFrame::Capture().ClippedTexts(0).empty());
    // The line's box lifted half out of the window's top.
    box->SetAnchoredPosition({0, 55});
    driver.Step();
    const std::vector<std::string> cut = DrawnFrame::Capture().ClippedTexts(0);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0],
              "Lower/Window/Line/Text \"Who meets tonight\" is cut by its panel or the "
              "screen");
}

TEST_F(DrawnFrameTest, aTextUnderAnotherLayersPanelIsNamedAndOneBesideItIsNot) {
    Number("40");
    engine::RectTransform* aside = MenuWidgets::Box("Aside", *lower, {0, 0}, {200, 100}, {300, 80});
    MenuWidgets::Label(aside->gameObject(), "Text", 32, {0, 0, 0, 1})->SetText("Free");
    MenuWidgets::Fill(MenuWidgets::Box("Panel", *upper, {0.5f, 1}, {-50, -100}, {100, 160}),
                      {1, 1, 1, 1});
    driver.Step();
    const std::vector<std::string> hidden = DrawnFrame::Capture().CoveredTexts();
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0], "Lower/Morale/Number \"40\" lies under Upper/Panel");
}

TEST_F(DrawnFrameTest, aPictureStretchedOutOfItsShapeIsNamedAndOneAtItsOwnShapeIsNot) {
    const auto wide = engine::VectorImage::FromMemory(
        "Wide",
        "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='100'>"
        "<rect width='300' height='100' fill='#888'/></svg>");
    ASSERT_TRUE(wide);
    engine::Image* kept = MenuWidgets::Fill(
        MenuWidgets::Box("Kept", *upper, {0.5f, 0.5f}, {-300, 200}, {300, 300}), {1, 1, 1, 1});
    kept->SetVectorImage(engine::Picture::Of(wide));
    kept->SetPreserveAspect(true);
    engine::Image* squashed = MenuWidgets::Fill(
        MenuWidgets::Box("Squashed", *upper, {0.5f, 0.5f}, {300, 200}, {300, 300}), {1, 1, 1, 1});
    squashed->SetVectorImage(engine::Picture::Of(wide));
    driver.Step();
    const std::vector<std::string> distorted = DrawnFrame::Capture().DistortedPictures();
    ASSERT_EQ(distorted.size(), 1u);
    EXPECT_EQ(distorted[0].rfind("Upper/Squashed drawn at", 0), 0u) << distorted[0];
}

}  // namespace
