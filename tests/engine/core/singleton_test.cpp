#include "engine/core/Singleton.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Log.h"

using engine::GameObject;
using engine::Ref;
using engine::SingletonPolicy;

namespace {

template <SingletonPolicy P>
class Manager : public engine::Behaviour {
public:
    static inline Ref<Manager> instance;
    bool claimed = false;

protected:
    void Awake() override {
        claimed = engine::ClaimSingleton(instance, this, P, "Multiple Manager Found");
    }
    void OnDestroy() override { engine::ReleaseSingleton(instance, this); }
};

class SingletonTest : public testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    engine::headless::TestDriver driver;
};

TEST_F(SingletonTest, FirstWinsAndNewcomerDestroysItsWholeObject) {
    using M = Manager<SingletonPolicy::DestroyNewcomerObject>;
    auto* first = GameObject::Create("First")->AddComponent<M>();
    engine::LogCapture log;
    auto* second = GameObject::Create("Second")->AddComponent<M>();
    Ref<GameObject> secondObject(&second->gameObject());
    EXPECT_FALSE(second->claimed);
    driver.Step();
    EXPECT_EQ(M::instance.Get(), first);
    EXPECT_FALSE(secondObject);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Multiple Manager Found"));
}

TEST_F(SingletonTest, FirstWinsAndNewcomerDestroysOnlyItself) {
    using M = Manager<SingletonPolicy::DestroyNewcomerComponent>;
    GameObject::Create("First")->AddComponent<M>();
    auto* second = GameObject::Create("Second")->AddComponent<M>();
    Ref<GameObject> secondObject(&second->gameObject());
    driver.Step();
    EXPECT_TRUE(secondObject);
    EXPECT_EQ(secondObject->GetComponent<M>(), nullptr);
}

TEST_F(SingletonTest, NewestReplacesAndDestroyedInstanceClearsIt) {
    using M = Manager<SingletonPolicy::ReplaceWithNewest>;
    auto* first = GameObject::Create("First")->AddComponent<M>();
    auto* second = GameObject::Create("Second")->AddComponent<M>();
    EXPECT_EQ(M::instance.Get(), second);
    engine::DestroyImmediate(&second->gameObject());
    EXPECT_FALSE(M::instance);
    EXPECT_TRUE(first->claimed);
}

}  // namespace
