#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

class ControlsTest : public UiFixture {};

TEST_F(ControlsTest, SliderClampsRoundsAndSetsWithoutNotifying) {
    auto* track = Panel("Volume", {0, 0}, {200, 20});
    auto* slider = track->gameObject().AddComponent<Slider>();
    auto* fill = Rect("Fill", {0, 0}, {1, 1}, {}, {}, track->rectTransform());
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    slider->SetValue(3.6f);
    slider->SetValue(42);
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(heard, (std::vector<float>{4, 10}));
    EXPECT_EQ(slider->Value(), 2);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.2f);

    driver.ClickAt({960 + 50, 540});  // three quarters along the track
    EXPECT_EQ(slider->Value(), 8);
    EXPECT_EQ(heard.back(), 8);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndSetWithoutNotifyStaysQuiet) {
    auto* groupObject = Rect("Choices", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 100});
    auto* group = groupObject->gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        auto* image =
            Panel("Option" + std::to_string(i), {-200.f + 200 * i, 0}, {100, 100}, groupObject);
        auto* t = image->gameObject().AddComponent<Toggle>();
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    driver.Click("Canvas/Choices/Option2");
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn());
    // The group turns the old one off before the new one reports.
    EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "2+"}));
    driver.Click("Canvas/Choices/Option2");
    EXPECT_TRUE(toggles[2]->IsOn()) << "the only one on cannot be switched off";
    heard.clear();
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[2]->IsOn());
}

TEST_F(ControlsTest, InputFieldEditsAtTheCaretAndReportsSubmitAndEndEdit) {
    auto* box = Panel("Name", {0, 0}, {400, 60});
    auto* field = box->gameObject().AddComponent<InputField>();
    auto* label = Rect("Text", {0, 0}, {1, 1}, {}, {}, box->rectTransform())
                      ->gameObject()
                      .AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetCharacterLimit(8);
    std::vector<std::string> events;
    field->onValueChanged.AddListener(
        [&](const std::string& s) { events.push_back("value " + s); });
    field->onSubmit.AddListener([&](const std::string& s) { events.push_back("submit " + s); });
    field->onEndEdit.AddListener([&](const std::string& s) { events.push_back("end " + s); });

    driver.Click("Canvas/Name");
    ASSERT_TRUE(field->IsFocused());
    driver.TypeText("Zadé");
    driver.PressKey(KeyCode::Home);
    driver.TypeText("Dr ");
    EXPECT_EQ(field->GetText(), "Dr Zadé");
    EXPECT_EQ(field->CaretPosition(), 3);
    driver.TypeText("Prof ");  // only one more fits under the limit of 8
    EXPECT_EQ(field->GetText(), "Dr PZadé");
    driver.HoldKey(KeyCode::LeftShift, true);
    driver.PressKey(KeyCode::RightArrow);
    driver.PressKey(KeyCode::RightArrow);
    driver.HoldKey(KeyCode::LeftShift, false);
    EXPECT_EQ(field->SelectionAnchorPosition(), 4);
    EXPECT_EQ(field->SelectionFocusPosition(), 6);
    driver.PressKey(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "Dr Pdé");
    driver.PressKey(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(label->GetText(), "Dr Pdé");
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "submit Dr Pdé");
    EXPECT_EQ(events.back(), "end Dr Pdé");

    events.clear();
    driver.Click("Canvas/Name");
    driver.TypeText("xx");
    driver.PressKey(KeyCode::Escape);
    EXPECT_EQ(field->GetText(), "Dr Pdé") << "escape restores the text from before editing";
    EXPECT_EQ(events.back(), "end Dr Pdé");
}

TEST_F(ControlsTest, ScrollRectNormalisedPositionAndClamping) {
    auto* view = Panel("View", {0, 0}, {300, 200});
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    auto* content = Rect("Content", {0, 1}, {1, 1}, {0, 0}, {0, 1000}, view->rectTransform());
    content->SetPivot({0.5f, 1});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 800, 1e-3);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->AnchoredPosition().y, 400, 1e-3);

    driver.DragBetween({960, 540}, {960, 540 + 1000});  // far past the end
    EXPECT_NEAR(content->AnchoredPosition().y, 800, 1e-3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
    driver.MoveMouse({960, 540});
    driver.Scroll({0, 2});
    EXPECT_NEAR(content->AnchoredPosition().y, 760, 1e-3);
}

TEST_F(ControlsTest, DropdownListPicksAnOptionAndCloses) {
    auto* box = Panel("Language", {0, 0}, {300, 40});
    auto* dropdown = box->gameObject().AddComponent<Dropdown>();
    auto* caption = Rect("Label", {0, 0}, {1, 1}, {}, {}, box->rectTransform())
                        ->gameObject()
                        .AddComponent<Text>();
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions(std::vector<std::string>{"English", "Deutsch", "Русский"});
    int heard = -1;
    dropdown->onValueChanged.AddListener([&](int v) { heard = v; });
    driver.Click("Canvas/Language");
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_TRUE(driver.Click("Canvas/Dropdown List/Item 2: Русский"));
    driver.Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(caption->GetText(), "Русский");
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(caption->GetText(), "English");
}
