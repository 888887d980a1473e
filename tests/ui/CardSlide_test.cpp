#include "ui/CardSlide.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr engine::Vector2 kRest{40, -120};
constexpr float kOffset = -500;
constexpr float kDuration = 0.5f;

class CardSlideTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        driver.SetFrameStep(0.05);
        runner = engine::GameObject::Create("Runner")->AddComponent<engine::Behaviour>();
        rect = engine::RectTransform::CreateObject("Card", nullptr);
        rect->SetAnchoredPosition(kRest);
        card = &rect->gameObject();
    }

    void Slide(bool enter) {
        runner->StopCoroutine(slide);
        slide = runner->StartCoroutine(SlideCard(card, kRest, kOffset, kDuration, enter));
    }

    // The card's x from now on, one value a frame, for the given number of frames.
    std::vector<float> Track(int frames) {
        std::vector<float> xs{rect->AnchoredPosition().x};
        for (int i = 0; i < frames; ++i) {
            driver.Step();
            xs.push_back(rect->AnchoredPosition().x);
        }
        return xs;
    }

    engine::headless::TestDriver driver;
    engine::Behaviour* runner = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Ref<engine::GameObject> card;
    engine::Coroutine slide;
};

TEST_F(CardSlideTest, enteringEasesFromBesideToTheRestingPlaceAndStopsThere) {
    Slide(true);
    const std::vector<float> xs = Track(14);
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_GE(xs[i], kRest.x + kOffset) << i;
        EXPECT_LE(xs[i], kRest.x) << i;
        if (i > 0) {
            EXPECT_GE(xs[i], xs[i - 1]) << i;
        }
    }
    EXPECT_LT(xs[0], kRest.x + kOffset / 2);
    // Slow at the start, fastest in the middle.
    EXPECT_LT((xs[3] - xs[2]) * 1.5f, xs[7] - xs[6]);
    EXPECT_FLOAT_EQ(xs.back(), kRest.x);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, kRest.y);
}

TEST_F(CardSlideTest, leavingASlideCutShortStartsWhereTheCardIsAndEndsBeside) {
    Slide(true);
    driver.Step(4);
    const float stopped = rect->AnchoredPosition().x;
    ASSERT_LT(stopped, kRest.x);
    ASSERT_GT(stopped, kRest.x + kOffset);
    Slide(false);
    const std::vector<float> xs = Track(14);
    EXPECT_LE(xs[0], stopped);
    EXPECT_GT(xs[0], stopped + kOffset / 10);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_LE(xs[i], xs[i - 1]) << i;
    EXPECT_FLOAT_EQ(xs.back(), kRest.x + kOffset);
}

TEST_F(CardSlideTest, aCardDestroyedOnTheWayIsLetGo) {
    Slide(true);
    driver.Step(3);
    engine::Destroy(card.Get());
    driver.Step(14);
    EXPECT_EQ(card.Get(), nullptr);
    EXPECT_FALSE(slide.IsRunning());
}

}  // namespace
