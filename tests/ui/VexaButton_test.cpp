#include "ui/VexaButton.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Button = engine::PointerEventData::InputButton;

class VexaButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        VexaButton::lastClickTime = 0;
        auto* rect = engine::RectTransform::CreateObject("Button", nullptr);
        button = rect->gameObject().AddComponent<VexaButton>();
        auto* label = engine::RectTransform::CreateObject("Label", &rect->gameObject());
        label->gameObject().AddComponent<engine::Text>()->SetText("Go on");
        fade = label->gameObject().AddComponent<ContentFade>();
        fade->isChoice = true;
        button->onDown.AddListener([this] { ++downs; });
        button->onUp.AddListener([this] { ++ups; });
        driver.Step();
    }

    void Press(Button which = Button::Left) {
        engine::PointerEventData data;
        data.button = which;
        button->OnPointerDown(data);
        button->OnPointerUp(data);
    }

    engine::headless::TestDriver driver;
    VexaButton* button = nullptr;
    ContentFade* fade = nullptr;
    int downs = 0;
    int ups = 0;
};

TEST_F(VexaButtonTest, APressWaitsForTheFadeAndTheCooldownWithoutUsingItUp) {
    driver.AdvanceSeconds(0.6);
    button->linkedContentFade = fade;
    Press();
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(ups, 0);
    EXPECT_FLOAT_EQ(VexaButton::lastClickTime, 0);

    fade->SetCompletelyVisible();
    Press();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    // Within half a second every button refuses; the release still counts.
    driver.AdvanceSeconds(0.3);
    Press();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 2);
    driver.AdvanceSeconds(0.3);
    Press(Button::Right);
    EXPECT_EQ(downs, 1);
    button->OnSubmit();
    EXPECT_EQ(downs, 2);
}

TEST_F(VexaButtonTest, ANonInteractableButtonRefusesThePress) {
    driver.AdvanceSeconds(0.6);
    button->SetInteractable(false);
    Press();
    button->OnSubmit();
    EXPECT_EQ(downs, 0);
    EXPECT_FLOAT_EQ(VexaButton::lastClickTime, 0);
}

}  // namespace

namespace {

TEST_F(VexaButtonTest, ALaterPressOfAnEarlierClockIsNotRefused) {
    driver.AdvanceSeconds(0.6);
    VexaButton::lastClickTime = 500;
    Press();
    EXPECT_EQ(downs, 1);
}

}  // namespace
