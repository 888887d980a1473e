#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <ostream>
#include <string>

#include "base/GlobalEvent.h"
#include "citymap/VOVER_Color.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Picture.h"
#include "engine/render/VectorRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/SwastikaToggle.h"
#include "ui/AnimatesChapterBannerText.h"
#include "ui/BuildVersionNumber.h"
#include "ui/ButtonResponseVisualisation.h"
#include "ui/MovieFrameAnimator.h"
#include "ui/RealTimeClock.h"
#include "ui/ScaleIn.h"

namespace {

engine::PicturePtr Svg(const std::string& name, int width, int height) {
    return engine::Picture::FromSvg(name, "<svg xmlns='http://www.w3.org/2000/svg' width='" +
                                              std::to_string(width) + "' height='" +
                                              std::to_string(height) + "'/>");
}

class SmallComponentsTest : public ::testing::Test {
protected:
    SmallComponentsTest() { engine::Log::SetEcho(false); }
    ~SmallComponentsTest() override { RealTimeClock::SetTimeSource(nullptr); }
    engine::headless::TestDriver driver;
};

TEST_F(SmallComponentsTest, scalingInGrowsSmoothlyToTheScaleAndATimeOfZeroIsAtOnce) {
    engine::GameObject* object = engine::GameObject::Create("Card");
    object->SetActive(false);
    object->transform().SetLocalScale({2, 2, 1});
    auto* scale = object->AddComponent<ScaleIn>();
    object->SetActive(true);
    float last = object->transform().LocalScale().x;
    EXPECT_LT(last, 0.1f) << "it starts from nothing";
    for (int frame = 0; frame < 10; ++frame) {
        driver.Step();
        const float now = object->transform().LocalScale().x;
        EXPECT_GE(now, last);
        last = now;
    }
    driver.Step(10);
    EXPECT_FLOAT_EQ(object->transform().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(object->transform().LocalScale().z, 1);

    scale->time = 0;
    object->SetActive(false);
    object->SetActive(true);
    const engine::Vector3 s = object->transform().LocalScale();
    EXPECT_FALSE(std::isnan(s.x));
    EXPECT_FLOAT_EQ(s.x, 2) << "no time to grow: the full scale at once";
}

TEST_F(SmallComponentsTest, switchingScaleInOffAndOnStartsOneGrowthAgain) {
    engine::GameObject* object = engine::GameObject::Create("Card");
    auto* scale = object->AddComponent<ScaleIn>();
    driver.Step(20);
    scale->SetEnabled(false);
    scale->SetEnabled(true);
    driver.Step(3);
    const float early = object->transform().LocalScale().x;
    EXPECT_LT(early, 0.9f);
    driver.Step(20);
    EXPECT_FLOAT_EQ(object->transform().LocalScale().x, 1);
}

// A strip with a frame of the given height under a canvas-like parent.
MovieFrameAnimator* Strip(const char* name, float speed, int height) {
    auto* holder = engine::RectTransform::CreateObject(name, nullptr);
    holder->gameObject().SetActive(false);
    auto* frame = engine::RectTransform::CreateObject("Frame", &holder->gameObject());
    frame->SetSizeDelta({50, static_cast<float>(height)});
    auto* image = frame->gameObject().AddComponent<engine::Image>();
    image->SetVectorImage(Svg("film", 50, height));
    auto* animator = holder->gameObject().AddComponent<MovieFrameAnimator>();
    animator->frame = image;
    animator->speed = speed;
    holder->gameObject().SetActive(true);
    return animator;
}

TEST_F(SmallComponentsTest, twoFilmStripsEachCountTowardsTheBackKeyBlock) {
    EXPECT_FALSE(MovieFrameAnimator::IsActive());
    MovieFrameAnimator* one = Strip("One", 10, 200);
    MovieFrameAnimator* two = Strip("Two", 10, 200);
    EXPECT_TRUE(MovieFrameAnimator::IsActive());
    one->SetEnabled(false);
    EXPECT_TRUE(MovieFrameAnimator::IsActive()) << "the other strip still runs";
    engine::DestroyImmediate(&two->gameObject());
    EXPECT_FALSE(MovieFrameAnimator::IsActive());
    one->SetEnabled(true);
    EXPECT_TRUE(MovieFrameAnimator::IsActive());
    engine::DestroyImmediate(&one->gameObject());
    EXPECT_FALSE(MovieFrameAnimator::IsActive());
}

TEST_F(SmallComponentsTest, aDownwardStripPutsItsCopyAboveAndWrapsBelowTheBorder) {
    MovieFrameAnimator* strip = Strip("Down", -10, 200);
    auto* frame = strip->frame->gameObject().GetComponent<engine::RectTransform>();
    auto* copy = strip->Copy()->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(copy->AnchoredPosition().y - frame->AnchoredPosition().y, 200);
    EXPECT_EQ(&copy->transform().Parent()->gameObject(), &strip->gameObject());
    float lowest = 0;
    for (int i = 0; i < 900; ++i) {
        driver.Step();
        lowest = std::min(lowest, frame->AnchoredPosition().y);
        ASSERT_GE(frame->AnchoredPosition().y, -200.f);
        ASSERT_LE(frame->AnchoredPosition().y, 200.f);
    }
    EXPECT_LT(lowest, -190) << "the frame went down to the border before jumping up";
}

TEST_F(SmallComponentsTest, theClockShowsLocalTimeOnItsHandsOnceASecond) {
    std::tm local{};
    local.tm_year = 126;
    local.tm_mon = 11;
    local.tm_mday = 27;
    local.tm_hour = 15;
    local.tm_min = 30;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    auto now = std::chrono::system_clock::from_time_t(std::mktime(&local));
    RealTimeClock::SetTimeSource([&now] { return now; });
    engine::GameObject* face = engine::GameObject::Create("Clock");
    face->SetActive(false);
    auto* clock = face->AddComponent<RealTimeClock>();
    clock->hourHand = engine::GameObject::Create("Hour", face);
    clock->minuteHand = engine::GameObject::Create("Minute", face);
    face->SetActive(true);
    EXPECT_EQ(clock->hour, 3);
    EXPECT_FLOAT_EQ(clock->hourHand->transform().LocalRotation(), -105);
    EXPECT_FLOAT_EQ(clock->minuteHand->transform().LocalRotation(), -180);

    now += std::chrono::minutes(10);
    driver.Step(10);
    EXPECT_EQ(clock->minute, 30) << "within the second the hands stand";
    driver.AdvanceSeconds(1.1);
    EXPECT_EQ(clock->minute, 40);

    now -= std::chrono::hours(15) + std::chrono::minutes(30);
    driver.AdvanceSeconds(1.1);
    EXPECT_EQ(clock->hour, 0) << "00:10";
    EXPECT_EQ(clock->minute, 10);

    clock->useSystemTime = false;
    now += std::chrono::hours(2);
    driver.AdvanceSeconds(2);
    EXPECT_EQ(clock->hour, 0) << "without the system time the clock stands";
}

TEST_F(SmallComponentsTest, everyWriteOfTheSymbolSwitchKeepsItOnAndRefreshesThePictures) {
    const engine::PicturePtr clean = Svg("clean", 10, 10);
    engine::GameObject* shown = engine::GameObject::Create("Shown");
    auto* image = shown->AddComponent<engine::Image>();
    image->SetVectorImage(Svg("marked", 10, 10));
    auto* toggle = shown->AddComponent<SwastikaToggle>();
    toggle->noSwastikaVersion = clean;
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    auto* renderer = hidden->AddComponent<engine::VectorRenderer>();
    auto* other = hidden->AddComponent<SwastikaToggle>();
    other->noSwastikaVersion = clean;
    hidden->SetActive(false);
    int changes = 0;
    SwastikaToggle::Changed.Subscribe([&changes] { ++changes; });
    SwastikaToggle::SetNoSwastikas(false);
    EXPECT_TRUE(SwastikaToggle::NoSwastikas());
    EXPECT_EQ(image->VectorImage(), clean) << "an active toggle is applied again";
    EXPECT_EQ(renderer->VectorImage(), nullptr) << "an inactive one waits for its first frame";
    EXPECT_EQ(changes, 1) << "the icon caches hear of it once";
    hidden->SetActive(true);
    driver.Step();
    EXPECT_EQ(renderer->VectorImage(), clean);
    SwastikaToggle::Changed.Clear();
}

TEST_F(SmallComponentsTest, aButtonGrowsOnceOnEnterAndShrinksBackWhenDisabled) {
    engine::GameObject* object = engine::GameObject::Create("Button");
    auto* grow = object->AddComponent<ButtonResponseVisualisation>();
    engine::PointerEventData data;
    grow->OnPointerEnter(data);
    grow->OnPointerEnter(data);
    EXPECT_FLOAT_EQ(object->transform().LocalScale().x, 1.1f);
    grow->SetEnabled(false);
    EXPECT_FLOAT_EQ(object->transform().LocalScale().x, 1);
    grow->OnPointerExit(data);
    EXPECT_FLOAT_EQ(object->transform().LocalScale().x, 1);
}

TEST_F(SmallComponentsTest, theVersionLabelStaysHiddenThroughLanguageChangesAndLoads) {
    engine::GameObject* object = engine::GameObject::Create("Version");
    auto* label = engine::GameObject::Create("Label", object)->AddComponent<engine::Text>();
    object->AddComponent<BuildVersionNumber>();
    driver.Step();
    EXPECT_FALSE(label->gameObject().ActiveSelf());
    label->gameObject().SetActive(true);
    GlobalEvent::Change_UpdateLanguage.Raise();
    EXPECT_FALSE(label->gameObject().ActiveSelf());
    label->gameObject().SetActive(true);
    engine::SceneManager::sceneLoaded.Raise(engine::SceneManager::GetActiveScene(),
                                            engine::LoadSceneMode::Additive);
    EXPECT_FALSE(label->gameObject().ActiveSelf());
    object->GetComponent<BuildVersionNumber>()->SetEnabled(false);
    label->gameObject().SetActive(true);
    GlobalEvent::Change_UpdateLanguage.Raise();
    EXPECT_TRUE(label->gameObject().ActiveSelf()) << "disabled, it no longer listens";
}

TEST_F(SmallComponentsTest, theBannerWithoutItsTextOrWithoutARunSaysSoAndChangesNothing) {
    engine::LogCapture log;
    engine::GameObject::Create("NoText")->AddComponent<AnimatesChapterBannerText>();
    engine::GameObject* withText = engine::GameObject::Create("NoRun");
    auto* text = withText->AddComponent<engine::Text>();
    text->SetText("unchanged");
    withText->AddComponent<AnimatesChapterBannerText>();
    driver.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Goal text component is zero"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "datacontroller is zero "));
    EXPECT_EQ(text->GetText(), "unchanged");
}

struct RiskCase {
    int risk;
    engine::Color expected;
};

void PrintTo(const RiskCase& c, std::ostream* os) { *os << "risk" << c.risk; }

class RiskColourTest : public ::testing::TestWithParam<RiskCase> {};

TEST_P(RiskColourTest, riskChoosesTheMarkersColour) {
    EXPECT_EQ(VOVER_Color::RiskToColor(GetParam().risk), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Risks, RiskColourTest,
                         ::testing::Values(RiskCase{4, {0, 1, 0, 1}},
                                           RiskCase{5, {1, 0.9215686f, 0.01568628f, 1}},
                                           RiskCase{6, {1, 0.9215686f, 0.01568628f, 1}},
                                           RiskCase{7, {1, 0, 0, 1}}, RiskCase{10, {1, 0, 0, 1}}),
                         [](const auto& info) { return "Risk" + std::to_string(info.param.risk); });

}  // namespace
