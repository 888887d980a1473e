#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <ostream>
#include <string>

#include "base/GlobalEvent.h"
#include "citymap/VOVER_Color.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/VectorRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/SwastikaToggle.h"
#include "ui/AnchorUiToIngame.h"
#include "ui/AnimatedTextController.h"
#include "ui/AnimatesChapterBannerText.h"
#include "ui/AnimationActions.h"
#include "ui/BuildVersionNumber.h"
#include "ui/ButtonResponseVisualisation.h"
#include "ui/CameraVibration.h"
#include "ui/CloseImageAfterTime.h"
#include "ui/EndlessBackground.h"
#include "ui/MoveToHidingPlace.h"
#include "ui/MovieFrameAnimator.h"
#include "ui/RandomAnimation.h"
#include "ui/RealTimeClock.h"
#include "ui/ScaleIn.h"
#include "ui/SceneObjectStateController.h"
#include "ui/UIAnimation_Sinuslike_Vertical.h"

namespace {

engine::PicturePtr Svg(const std::string& name, int width, int height) {
    return engine::Picture::FromSvg(name, "<svg xmlns='http://www.w3.org/2000/svg' width='" +
                                              std::to_string(width) + "' height='" +
                                              std::to_string(height) + "'/>");
}

// Counts the calls a closing picture makes by name.
class Receiver : public engine::Behaviour {
public:
    int calls = 0;
    void Closed() { ++calls; }
    const engine::MethodTable* GetMethods() const override {
        static const engine::MethodTable table{engine::Method("Closed", &Receiver::Closed)};
        return &table;
    }
};

class SmallComponentsTest : public ::testing::Test {
protected:
    SmallComponentsTest() { engine::Log::SetEcho(false); }
    ~SmallComponentsTest() override {
        engine::Random::ClearScript();
        RealTimeClock::SetTimeSource(nullptr);
    }
    engine::headless::TestDriver driver;
};

TEST_F(SmallComponentsTest, aClosingPictureHidesItsParentOnceAndCallsItsAction) {
    engine::GameObject* picture = engine::GameObject::Create("Picture");
    engine::GameObject* object = engine::GameObject::Create("Closer", picture);
    auto* receiver = engine::GameObject::Create("Receiver")->AddComponent<Receiver>();
    auto* closer = object->AddComponent<CloseImageAfterTime>();
    closer->executeAction = true;
    closer->objectToExecuteActionOn = &receiver->gameObject();
    closer->actionToExecute = "Closed";
    engine::LogCapture log;
    driver.AdvanceSeconds(9.5);
    EXPECT_TRUE(picture->ActiveSelf());
    driver.AdvanceSeconds(1);
    EXPECT_FALSE(picture->ActiveSelf());
    EXPECT_TRUE(log.Contains("CLOSE SCREEN"));
    EXPECT_EQ(receiver->calls, 1);
    closer->OpenScreen();
    closer->CloseScreen();
    EXPECT_EQ(receiver->calls, 1) << "only the first of the two acts";
}

TEST_F(SmallComponentsTest, aClosingPictureWithoutAParentHidesItselfInsteadOfFailing) {
    engine::GameObject* object = engine::GameObject::Create("Closer");
    auto* closer = object->AddComponent<CloseImageAfterTime>();
    closer->timeToClose = 1;
    engine::LogCapture log;
    driver.AdvanceSeconds(1.2);
    EXPECT_TRUE(closer->closed);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no parent"));
}

TEST_F(SmallComponentsTest, anOpeningPictureShowsItsObjectAfterTheTime) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->SetActive(false);
    auto* closer = engine::GameObject::Create("Opener")->AddComponent<CloseImageAfterTime>();
    closer->openObject = true;
    closer->objectToOpen = target;
    closer->timeToClose = 2;
    driver.AdvanceSeconds(2.1);
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_TRUE(closer->gameObject().ActiveSelf());
}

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

TEST_F(SmallComponentsTest, nestedHidesComeBackOnlyWhenEveryHideIsUndone) {
    auto* rect = engine::RectTransform::CreateObject("Panel", nullptr);
    auto* hide = rect->gameObject().AddComponent<MoveToHidingPlace>();
    hide->rectTransform = rect;
    const engine::Vector3 home = rect->transform().Position();
    hide->SetIsHidden(true);
    hide->SetIsHidden(true);
    hide->SetIsHidden(false);
    EXPECT_FLOAT_EQ(rect->transform().Position().x, home.x + 6000);
    hide->SetIsHidden(false);
    EXPECT_FLOAT_EQ(rect->transform().Position().x, home.x);
    hide->SetIsHidden(false);
    EXPECT_FLOAT_EQ(rect->transform().Position().x, home.x);
    EXPECT_EQ(hide->hiddenCounter, 0);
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

TEST_F(SmallComponentsTest, aShakingCameraNeverDriftsFromItsRestingPlace) {
    engine::GameObject* object = engine::GameObject::Create("Camera");
    object->transform().SetPosition({3, 4, -10});
    auto* shake = object->AddComponent<CameraVibration>();
    shake->variation = {0.2f, 0.1f};
    for (int i = 0; i < 200; ++i) {
        driver.Step();
        const engine::Vector3 p = object->transform().Position();
        ASSERT_NEAR(p.x, 3 + shake->oldShift.x, 1e-4);
        ASSERT_NEAR(p.y, 4 + shake->oldShift.y, 1e-4);
        ASSERT_LE(std::fabs(shake->oldShift.x), 0.2f + 1e-5f);
        ASSERT_LE(std::fabs(shake->oldShift.y), 0.1f + 1e-5f);
    }
    EXPECT_FLOAT_EQ(object->transform().Position().z, -10);
}

TEST_F(SmallComponentsTest, theBobbingElementRisesOverAPeriodAndFallsBackOverTheNext) {
    engine::GameObject* object = engine::GameObject::Create("Bob");
    object->transform().SetLocalPosition({5, 1, 0});
    object->AddComponent<UIAnimation_Sinuslike_Vertical>();
    driver.SetFrameStep(0.25);
    driver.Step();
    const float expected[] = {0.15625f, 0.5f, 0.84375f, 1, 0.84375f, 0.5f, 0.15625f, 0, 0.15625f};
    for (float rise : expected) {
        driver.Step();
        EXPECT_NEAR(object->transform().LocalPosition().y, 1 + rise, 1e-4);
        EXPECT_FLOAT_EQ(object->transform().LocalPosition().x, 5);
    }
}

TEST_F(SmallComponentsTest, aRandomAnimationWaitsItsFirstBreakAndNeverRestartsARunningTimeline) {
    engine::GameObject* object = engine::GameObject::Create("Animated");
    object->SetActive(false);
    auto* director = object->AddComponent<engine::PlayableDirector>();
    director->SetPlayOnAwake(false);
    auto timeline = std::make_shared<engine::TimelineAsset>();
    timeline->duration = 3;
    director->SetPlayableAsset(timeline);
    auto* random = object->AddComponent<RandomAnimation>();
    random->initialBreak = 2;
    object->SetActive(true);
    // Every break drawn is the shortest, 0.5 s: the 3 s timeline is still playing at each.
    engine::Random::Script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    driver.AdvanceSeconds(1.9);
    EXPECT_NE(director->State(), engine::PlayState::Playing);
    driver.AdvanceSeconds(0.2);
    EXPECT_EQ(director->State(), engine::PlayState::Playing);
    const double started = director->Time();
    driver.AdvanceSeconds(1.5);
    EXPECT_GT(director->Time(), started + 1.4) << "the breaks in between did not restart it";
}

TEST_F(SmallComponentsTest, aLeftScrollingBackgroundWrapsItsElementsToTheRightEnd) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5);
    engine::GameObject* object = engine::GameObject::Create("Background");
    auto* background = object->AddComponent<EndlessBackground>();
    background->scrollingSpeed = -0.5f;
    background->overlap = 0;
    for (const char* name : {"A", "B", "C"}) {
        engine::GameObject* element = engine::GameObject::Create(name);
        element->AddComponent<engine::VectorRenderer>()->SetVectorImage(Svg(name, 1000, 100));
        background->elements.emplace_back(element);
    }
    driver.Step();
    ASSERT_EQ(background->scrolling.size(), 3u);
    EXPECT_FLOAT_EQ(background->allSizes, 30);
    const float halfView = 5 * camera->Aspect();
    float lastA = background->elements[0]->transform().Position().x;
    bool wrapped = false;
    driver.SetFrameStep(0.5);
    for (int i = 0; i < 200; ++i) {
        driver.Step();
        const float a = background->elements[0]->transform().Position().x;
        if (a > lastA) {
            wrapped = true;
            EXPECT_GT(a, halfView) << "it reappears beyond the right edge";
        }
        lastA = a;
    }
    EXPECT_TRUE(wrapped);
}

TEST_F(SmallComponentsTest, anchoringTakesTheAnchorsPlaceInTheRightSpace) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    anchor->transform().SetPosition({300, 200, 0});
    struct Case {
        AnchorUiToIngame::AnchorType type;
        engine::Vector3 expected;
    };
    for (Case c :
         {Case{AnchorUiToIngame::AnchorType::SAME, {300, 200, 0}},
          Case{AnchorUiToIngame::AnchorType::UI2INGAME, camera->ScreenToWorldPoint({300, 200, 0})},
          Case{AnchorUiToIngame::AnchorType::INGAME2UI,
               camera->WorldToScreenPoint({300, 200, 0})}}) {
        engine::GameObject* object = engine::GameObject::Create("Anchored");
        auto* anchored = object->AddComponent<AnchorUiToIngame>();
        anchored->anchor = anchor;
        anchored->anchorType = c.type;
        driver.Step();
        EXPECT_NEAR(object->transform().Position().x, c.expected.x, 1e-3)
            << engine::Enum<AnchorUiToIngame::AnchorType>::Name(c.type);
        EXPECT_NEAR(object->transform().Position().y, c.expected.y, 1e-3)
            << engine::Enum<AnchorUiToIngame::AnchorType>::Name(c.type);
    }
}

TEST_F(SmallComponentsTest, anAnimationEventFiresEveryEntryOfItsName) {
    auto* actions = engine::GameObject::Create("Animated")->AddComponent<AnimationActions>();
    actions->events.resize(3);
    actions->events[0].name = "Door";
    actions->events[1].name = "Bell";
    actions->events[2].name = "Door";
    int doors = 0, bells = 0;
    actions->events[0].actionEvent.Subscribe([&doors] { ++doors; });
    actions->events[1].actionEvent.Subscribe([&bells] { ++bells; });
    actions->events[2].actionEvent.Subscribe([&doors] { ++doors; });
    actions->gameObject().SendMessage("InvokeAnimationAction", std::string("Door"));
    EXPECT_EQ(doors, 2);
    EXPECT_EQ(bells, 0);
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

TEST_F(SmallComponentsTest, anAnimatedTextStartsItsEntryASecondAfterItIsShown) {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer layer;
    layer.name = "Base";
    layer.defaultState = "Idle";
    layer.states.resize(2);
    layer.states[0].name = "Idle";
    layer.states[1].name = "Entry";
    controller->layers.push_back(layer);
    engine::GameObject* object = engine::GameObject::Create("Text");
    object->SetActive(false);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(controller);
    object->AddComponent<AnimatedTextController>()->animator = animator;
    engine::LogCapture log;
    object->SetActive(true);
    EXPECT_TRUE(log.Contains("animated text enabled"));
    driver.AdvanceSeconds(0.9);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Entry"));
    driver.AdvanceSeconds(0.2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Entry"));
}

TEST_F(SmallComponentsTest, theSceneStateControllerShowsThenHidesAndSkipsMissingEntries) {
    engine::GameObject* shown = engine::GameObject::Create("Shown");
    shown->SetActive(false);
    engine::GameObject* both = engine::GameObject::Create("Both");
    engine::GameObject* object = engine::GameObject::Create("State");
    object->SetActive(false);
    auto* state = object->AddComponent<SceneObjectStateController>();
    state->visibleInGame = {shown, nullptr, both};
    state->hiddenInGame = {nullptr, both};
    object->SetActive(true);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(both->ActiveSelf()) << "hidden after being shown";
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
