#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace {

// A small menu, centres relative to the screen's:
//
//   Top (-300, 300)
//   Left (-300, 100)      Right (300, 100)
//   Check (-300, -100)    Volume (300, -100)
//             Bottom (100, -300)
class KeyboardTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        top = MakeButton("Top", {-300, 300});
        left = MakeButton("Left", {-300, 100});
        right = MakeButton("Right", {300, 100});
        check = Panel("Check", {-300, -100}, {60, 60})->gameObject().AddComponent<Toggle>();
        volume = Panel("Volume", {300, -100}, {300, 30})->gameObject().AddComponent<Slider>();
        volume->SetMaxValue(10);
        volume->SetWholeNumbers(true);
        volume->SetValue(5);
        volume->onValueChanged.AddListener([this](float v) { heardVolume.push_back(v); });
        bottom = MakeButton("Bottom", {100, -300});
        driver.Step();
    }

    Button* MakeButton(const std::string& name, Vector2 position, RectTransform* parent = nullptr) {
        auto* button =
            Panel(name, position, {160, 60}, parent)->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // A darkening panel over the whole screen and a card with two buttons on it.
    void OpenDialog() {
        Image* dim = Panel("Dim", {}, {1920, 1080});
        dim->SetColor({0, 0, 0, 0.7f});
        Image* card = Panel("Card", {0, 0}, {600, 300});
        MakeButton("Yes", {-150, 0}, card->rectTransform());
        MakeButton("No", {150, 0}, card->rectTransform());
        driver.Step();
    }

    static std::string Selected() {
        GameObject* s = EventSystem::Current()->CurrentSelectedGameObject();
        return s ? s->Name() : "(none)";
    }
    void Select(Component* control) {
        EventSystem::Current()->SetSelectedGameObject(&control->gameObject());
    }
    void ShiftTab() {
        driver.HoldKey(KeyCode::LeftShift, true);
        driver.PressKey(KeyCode::Tab);
        driver.HoldKey(KeyCode::LeftShift, false);
    }
    std::vector<std::string> TabWalk(int presses) {
        std::vector<std::string> seen;
        for (int i = 0; i < presses; ++i) {
            driver.PressKey(KeyCode::Tab);
            seen.push_back(Selected());
        }
        return seen;
    }

    Button* top = nullptr;
    Button* left = nullptr;
    Button* right = nullptr;
    Toggle* check = nullptr;
    Slider* volume = nullptr;
    Button* bottom = nullptr;
    std::vector<std::string> clicks;
    std::vector<float> heardVolume;
};

TEST_F(KeyboardTest, TabGoesInReadingOrderAndWrapsShiftTabGoesBack) {
    EXPECT_EQ(TabWalk(7), (std::vector<std::string>{"Top", "Left", "Right", "Check", "Volume",
                                                    "Bottom", "Top"}));
    ShiftTab();
    EXPECT_EQ(Selected(), "Bottom");
    ShiftTab();
    EXPECT_EQ(Selected(), "Volume");
    EXPECT_TRUE(clicks.empty()) << "moving the selection uses nothing";
}

TEST_F(KeyboardTest, ARowWhoseCentresDifferByAFractionOfAPixelStillReadsLeftToRight) {
    static_cast<RectTransform&>(left->transform()).SetAnchoredPosition({-300, 99.8f});
    static_cast<RectTransform&>(right->transform()).SetAnchoredPosition({300, 100.3f});
    Select(top);
    EXPECT_EQ(TabWalk(2), (std::vector<std::string>{"Left", "Right"}));
}

TEST_F(KeyboardTest, ArrowsPickTheNearestControlThatWayPreferringOnesInLine) {
    struct Case {
        const char* from;
        KeyCode key;
        const char* to;
    };
    const Case cases[] = {
        {"Left", KeyCode::RightArrow, "Right"},
        {"Right", KeyCode::LeftArrow, "Left"},
        {"Left", KeyCode::DownArrow, "Check"},    // in line below, though Volume is as near along
        {"Right", KeyCode::DownArrow, "Volume"},  // nearer than Bottom, which is off the line too
        {"Check", KeyCode::DownArrow, "Bottom"},
        {"Bottom", KeyCode::UpArrow, "Volume"},
        {"Left", KeyCode::UpArrow, "Top"},
        {"Top", KeyCode::UpArrow, "Top"},  // nothing above: it stays
        {"Left", KeyCode::LeftArrow, "Left"},
    };
    for (const Case& c : cases) {
        Select(driver.Find(std::string("Canvas/") + c.from)->GetComponent<Selectable>());
        driver.PressKey(c.key);
        EXPECT_EQ(Selected(), c.to) << c.from << " + " << Enum<KeyCode>::Name(c.key);
    }
}

TEST_F(KeyboardTest, TheFirstNavigationKeyWithoutAUsableSelectionTakesTheFirstInReadingOrder) {
    struct Case {
        const char* what;
        KeyCode key;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"nothing selected, Tab", KeyCode::Tab,
         [] { EventSystem::Current()->SetSelectedGameObject(nullptr); }},
        {"nothing selected, an arrow", KeyCode::DownArrow,
         [] { EventSystem::Current()->SetSelectedGameObject(nullptr); }},
        {"the selection hidden since", KeyCode::LeftArrow,
         [this] {
             Select(right);
             right->gameObject().SetActive(false);
         }},
        {"the selection made not interactable", KeyCode::Tab,
         [this] {
             Select(bottom);
             bottom->SetInteractable(false);
         }},
    };
    for (const Case& c : cases) {
        c.before();
        driver.PressKey(c.key);
        EXPECT_EQ(Selected(), "Top") << c.what;
        right->gameObject().SetActive(true);
        bottom->SetInteractable(true);
    }
}

TEST_F(KeyboardTest, SubmitKeysClickTheSelectedButtonOnlyWhileItCanBeUsed) {
    for (KeyCode key : {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space}) {
        clicks.clear();
        Select(left);
        driver.PressKey(key);
        EXPECT_EQ(clicks, (std::vector<std::string>{"Left"})) << Enum<KeyCode>::Name(key);
    }
    clicks.clear();
    left->SetInteractable(false);
    driver.PressKey(KeyCode::Return);
    EXPECT_TRUE(clicks.empty()) << "not interactable";
    EventSystem::Current()->SetSelectedGameObject(nullptr);
    driver.PressKey(KeyCode::Return);
    EXPECT_TRUE(clicks.empty()) << "nothing selected";
}

TEST_F(KeyboardTest, SubmitFlipsAToggleAndAGroupKeepsItsOnlyOneOn) {
    std::vector<bool> heard;
    check->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    Select(check);
    driver.PressKey(KeyCode::Space);
    driver.PressKey(KeyCode::Return);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    auto* group = canvasRect->gameObject().AddComponent<ToggleGroup>();
    auto* other = Panel("Other", {-500, -100}, {60, 60})->gameObject().AddComponent<Toggle>();
    other->SetGroup(group);
    check->SetGroup(group);
    other->SetIsOn(true);
    driver.PressKey(KeyCode::Return);
    EXPECT_TRUE(check->IsOn());
    EXPECT_FALSE(other->IsOn());
    driver.PressKey(KeyCode::Return);
    EXPECT_TRUE(check->IsOn()) << "the only one on in its group stays on";
}

TEST_F(KeyboardTest, ArrowsAlongASliderStepItsValueAndRaiseItsChange) {
    struct Case {
        const char* what;
        Slider::Direction direction;
        float min, max, start;
        bool wholeNumbers;
        KeyCode key;
        float expected;
    };
    const Case cases[] = {
        {"whole numbers step by one", Slider::Direction::LeftToRight, 0, 10, 5, true,
         KeyCode::RightArrow, 6},
        {"down by one", Slider::Direction::LeftToRight, 0, 10, 5, true, KeyCode::LeftArrow, 4},
        {"a tenth of the range", Slider::Direction::LeftToRight, 0, 2, 1, false,
         KeyCode::RightArrow, 1.2f},
        {"clamped at the top", Slider::Direction::LeftToRight, 0, 1, 0.95f, false,
         KeyCode::RightArrow, 1},
        {"clamped at the bottom", Slider::Direction::LeftToRight, -5, 5, -5, true,
         KeyCode::LeftArrow, -5},
        {"right moves the handle right", Slider::Direction::RightToLeft, 0, 10, 5, true,
         KeyCode::RightArrow, 4},
        {"up along an upright one", Slider::Direction::BottomToTop, 0, 10, 5, true,
         KeyCode::UpArrow, 6},
    };
    for (const Case& c : cases) {
        volume->SetDirection(c.direction);
        volume->SetMinValue(c.min);
        volume->SetMaxValue(c.max);
        volume->SetWholeNumbers(c.wholeNumbers);
        volume->SetValue(c.start);
        heardVolume.clear();
        Select(volume);
        driver.PressKey(c.key);
        EXPECT_NEAR(volume->Value(), c.expected, 1e-5f) << c.what;
        EXPECT_EQ(Selected(), "Volume") << c.what;
        if (c.expected != c.start)
            EXPECT_EQ(heardVolume.size(), 1u) << c.what;
        else
            EXPECT_TRUE(heardVolume.empty()) << c.what;
    }
}

TEST_F(KeyboardTest, ArrowsAcrossASliderMoveTheSelectionAway) {
    Select(volume);
    driver.PressKey(KeyCode::UpArrow);
    EXPECT_EQ(Selected(), "Right");
    EXPECT_EQ(volume->Value(), 5);
}

TEST_F(KeyboardTest, AModalOverlayKeepsTheKeysOnItsCard) {
    Select(left);
    OpenDialog();
    driver.PressKey(KeyCode::Return);
    EXPECT_TRUE(clicks.empty()) << "a control under the overlay is not submitted";
    EXPECT_EQ(TabWalk(3), (std::vector<std::string>{"Yes", "No", "Yes"}));
    for (KeyCode arrow : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow}) {
        driver.PressKey(arrow);
        EXPECT_TRUE(Selected() == "Yes" || Selected() == "No") << Enum<KeyCode>::Name(arrow);
    }
    Select(driver.Find("Canvas/Card/No")->GetComponent<Button>());
    driver.PressKey(KeyCode::Return);
    EXPECT_EQ(clicks, (std::vector<std::string>{"No"}));
}

TEST_F(KeyboardTest, ControlsThePointerCannotReachAreSkipped) {
    right->SetInteractable(false);
    check->gameObject().SetActive(false);
    volume->SetEnabled(false);
    auto* closed = Panel("Closed", {300, 300}, {200, 100});
    MakeButton("InClosed", {}, closed->rectTransform());
    closed->gameObject().SetActive(false);
    auto* locked = Panel("Locked", {600, 300}, {200, 100});
    locked->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    MakeButton("InLocked", {}, locked->rectTransform());
    // A scroll view's viewport: only the row inside it shows.
    Image* viewport = Panel("Viewport", {700, -100}, {200, 100});
    viewport->gameObject().AddComponent<RectMask2D>();
    MakeButton("Shown", {0, 0}, viewport->rectTransform());
    MakeButton("MaskedOut", {0, -120}, viewport->rectTransform());
    driver.Step();
    EXPECT_EQ(TabWalk(4), (std::vector<std::string>{"Top", "Left", "Shown", "Bottom"}));
}

TEST_F(KeyboardTest, APointerClickSelectsAndTheKeysGoOnFromThere) {
    ASSERT_TRUE(driver.Click("Canvas/Right"));
    EXPECT_EQ(Selected(), "Right");
    EXPECT_EQ(EventSystem::Current()->KeyboardSelection(), nullptr)
        << "no keyboard mark after a click";
    driver.PressKey(KeyCode::Tab);
    EXPECT_EQ(Selected(), "Check");
    EXPECT_EQ(EventSystem::Current()->KeyboardSelection(), &check->gameObject());
    ASSERT_TRUE(driver.Click("Canvas/Left"));
    EXPECT_EQ(EventSystem::Current()->KeyboardSelection(), nullptr);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left"}));
}

TEST_F(KeyboardTest, TheKeyboardSelectionIsOutlinedAndAClickedOneIsNot) {
    const Color bright{0.45f, 0.80f, 1.f, 1};
    auto outlineQuads = [&] {
        DrawList list;
        canvas->Emit(list, nullptr);
        std::vector<engine::Rect> around;
        for (const DrawCommand& c : list.Commands())
            if (c.type == DrawCommand::Type::Mesh && c.color == bright) {
                const DrawVertex* v = &list.Vertices()[c.firstVertex];
                around.push_back({v[0].position.x, v[0].position.y,
                                  v[2].position.x - v[0].position.x,
                                  v[2].position.y - v[0].position.y});
            }
        return around;
    };
    EXPECT_TRUE(outlineQuads().empty());
    Select(top);
    driver.PressKey(KeyCode::Tab);
    ASSERT_EQ(Selected(), "Left");
    std::vector<engine::Rect> around = outlineQuads();
    ASSERT_EQ(around.size(), 4u);
    // Left's rect on screen: x 580..740, y 610..670; the outline lies just outside it.
    for (const engine::Rect& r : around) {
        EXPECT_TRUE(r.xMin() >= 560 && r.xMax() <= 760 && r.yMin() >= 590 && r.yMax() <= 690)
            << "the outline strays from the control at " << r.x << "," << r.y;
        EXPECT_TRUE(r.xMax() <= 580 || r.xMin() >= 740 || r.yMax() <= 610 || r.yMin() >= 670)
            << "the outline covers the control at " << r.x << "," << r.y;
    }
    driver.Click("Canvas/Left");
    EXPECT_TRUE(outlineQuads().empty());
}

TEST_F(KeyboardTest, ADropdownOpensOnSubmitAndTheArrowsPickAnOption) {
    auto* box = Panel("Quality", {0, 100}, {200, 50});
    auto* dropdown = box->gameObject().AddComponent<Dropdown>();
    dropdown->AddOptions({"Low", "Medium", "High"});
    dropdown->SetValue(1);
    std::vector<int> heard;
    dropdown->onValueChanged.AddListener([&](int v) { heard.push_back(v); });
    driver.Step();
    Select(dropdown);
    driver.PressKey(KeyCode::Return);
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(Selected(), "Item 1: Medium") << "the list opens on the chosen option";
    driver.PressKey(KeyCode::DownArrow);
    EXPECT_EQ(Selected(), "Item 2: High");
    driver.PressKey(KeyCode::Return);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(heard, (std::vector<int>{2}));
    EXPECT_EQ(Selected(), "Quality") << "the selection comes back to the dropdown";
    driver.PressKey(KeyCode::Space);
    driver.PressKey(KeyCode::Space);
    EXPECT_FALSE(dropdown->IsExpanded()) << "submitting the chosen option again closes it";
}

class KeyboardFieldTest : public KeyboardTest {
protected:
    void SetUp() override {
        KeyboardTest::SetUp();
        auto* box = Panel("Name", {-300, 200}, {300, 50});
        field = box->gameObject().AddComponent<InputField>();
        field->SetTextComponent(Rect("Text", {0, 0}, {1, 1}, {}, {}, box->rectTransform())
                                    ->gameObject()
                                    .AddComponent<Text>());
        field->onSubmit.AddListener([this](const std::string& s) { submitted.push_back(s); });
        driver.Step();
    }
    // A key as a window reports it: with the text it types, if any.
    void Key(KeyCode key, const std::string& typed = "") {
        driver.Platform().InjectInput([key, typed] {
            Input::ReportKey(key, true);
            if (!typed.empty()) Input::ReportText(typed);
        });
        driver.Step();
        driver.HoldKey(key, false);
    }

    InputField* field = nullptr;
    std::vector<std::string> submitted;
};

TEST_F(KeyboardFieldTest, AFieldBeingEditedKeepsItsKeysAndReturnEndsTheEditingOnly) {
    Select(field);
    Key(KeyCode::Return);
    ASSERT_TRUE(field->IsFocused())
        << "a submit starts editing, and its own Return does not end it";
    Key(KeyCode::A, "a");
    Key(KeyCode::Space, " ");
    Key(KeyCode::B, "b");
    for (KeyCode k : {KeyCode::Tab, KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::LeftArrow})
        Key(k);
    EXPECT_EQ(Selected(), "Name");
    EXPECT_EQ(field->GetText(), "a b");
    EXPECT_EQ(field->CaretPosition(), 2) << "the left arrow moved the caret";
    Key(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(submitted, (std::vector<std::string>{"a b"}));
    EXPECT_TRUE(clicks.empty());
    Key(KeyCode::Tab);
    EXPECT_EQ(Selected(), "Left") << "once edited, Tab leaves it";
}

}  // namespace
