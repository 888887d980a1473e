#include "engine/core/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Log.h"

using testing::ElementsAre;

namespace {

struct Listener {
    std::vector<int>* seen;
    void OnValue(int v) { seen->push_back(v); }
};

class EventTest : public testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    engine::headless::TestDriver driver;
    engine::Event<int> event;
    std::vector<int> seen;
};

TEST_F(EventTest, UnsubscribingDuringRaiseDoesNotChangeTheCurrentRaise) {
    engine::SubscriptionId second = 0;
    event.Subscribe([&](int v) {
        seen.push_back(v);
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](int v) { seen.push_back(v * 10); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(seen, ElementsAre(1, 10, 2));
}

TEST_F(EventTest, SubscribingDuringRaiseTakesEffectNextRaise) {
    event.Subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1) event.Subscribe([&](int w) { seen.push_back(-w); });
    });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(seen, ElementsAre(1, 2, -2));
}

TEST_F(EventTest, MemberPairUnsubscribesOneOccurrenceLikeADelegate) {
    Listener l{&seen};
    event.Subscribe(&l, &Listener::OnValue);
    event.Subscribe(&l, &Listener::OnValue);
    event.Unsubscribe(&l, &Listener::OnValue);
    event.Raise(5);
    EXPECT_THAT(seen, ElementsAre(5));
}

TEST_F(EventTest, OwnerTiedSubscriptionIsDroppedWhenOwnerDies) {
    Probe* owner = AddProbe("Owner");
    event.Subscribe(owner, [&](int v) { seen.push_back(v); });
    EXPECT_TRUE(event.HasSubscribers());
    event.Raise(1);
    engine::DestroyImmediate(&owner->gameObject());
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise(2);
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventTest, OwnerDestroyedByAnEarlierHandlerIsSkippedInTheSameRaise) {
    Probe* owner = AddProbe("Owner");
    event.Subscribe([&](int) { engine::DestroyImmediate(&owner->gameObject()); });
    event.Subscribe(owner, [&](int v) { seen.push_back(v); });
    event.Raise(1);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
