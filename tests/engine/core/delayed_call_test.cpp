#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Log.h"

using engine::GameObject;
using testing::ElementsAre;

namespace {

class Caller : public engine::Behaviour {
public:
    static inline std::vector<std::string> calls;
    const engine::MethodTable* GetMethods() const override {
        static const engine::MethodTable table{
            engine::Method("First", &Caller::First),
            engine::Method("Second", &Caller::Second),
            engine::Method("Tick", &Caller::Tick),
        };
        return &table;
    }
    void First() { calls.push_back("First"); }
    void Second() { calls.push_back("Second"); }
    void Tick() {
        calls.push_back("Tick");
        if (++ticks == 3) CancelInvoke("Tick");
    }
    int ticks = 0;
};

class DelayedCallTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Caller::calls.clear();
        caller = GameObject::Create("Caller")->AddComponent<Caller>();
        driver.Step();
    }
    engine::headless::TestDriver driver;
    Caller* caller = nullptr;
};

TEST_F(DelayedCallTest, FireInDueOrderWithTiesInCallOrder) {
    caller->Invoke("Second", 0.5f);
    caller->Invoke("First", 0.2f);
    caller->Invoke("Second", 0.2f);
    driver.AdvanceSeconds(1);
    EXPECT_THAT(Caller::calls, ElementsAre("First", "Second", "Second"));
}

TEST_F(DelayedCallTest, FireOnInactiveObjectsAndDisabledComponents) {
    caller->Invoke("First", 0.1f);
    caller->SetEnabled(false);
    caller->gameObject().SetActive(false);
    driver.AdvanceSeconds(0.5);
    EXPECT_THAT(Caller::calls, ElementsAre("First"));
}

TEST_F(DelayedCallTest, NeverFireAfterDestroy) {
    caller->Invoke("First", 0.5f);
    engine::Destroy(&caller->gameObject());
    driver.AdvanceSeconds(1);
    EXPECT_TRUE(Caller::calls.empty());
}

TEST_F(DelayedCallTest, RepeatingUntilCancelledFromInside) {
    caller->InvokeRepeating("Tick", 0.1f, 0.1f);
    EXPECT_TRUE(caller->IsInvoking("Tick"));
    driver.AdvanceSeconds(2);
    EXPECT_THAT(Caller::calls, ElementsAre("Tick", "Tick", "Tick"));
    EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(DelayedCallTest, CancelByNameLeavesTheOthers) {
    caller->Invoke("First", 0.1f);
    caller->Invoke("Second", 0.1f);
    caller->CancelInvoke("First");
    EXPECT_FALSE(caller->IsInvoking("First"));
    EXPECT_TRUE(caller->IsInvoking("Second"));
    driver.AdvanceSeconds(0.5);
    EXPECT_THAT(Caller::calls, ElementsAre("Second"));
}

TEST_F(DelayedCallTest, UnknownMethodNameIsLogged) {
    engine::LogCapture log;
    caller->Invoke("Missing", 0.1f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing"));
    EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(DelayedCallTest, SendMessageReachesListedMethodsAndBroadcastReachesActiveDescendants) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Probe>();
    GameObject* child = GameObject::Create("Child", root);
    child->AddComponent<Probe>();
    GameObject* hidden = GameObject::Create("Hidden", root);
    hidden->AddComponent<Probe>();
    hidden->SetActive(false);
    Probe::journal.clear();
    root->SendMessage("Say", std::string("hello"));
    EXPECT_THAT(Probe::journal, ElementsAre("Root:Say hello"));
    Probe::journal.clear();
    root->BroadcastMessage("Ping");
    EXPECT_THAT(Probe::journal, ElementsAre("Root:Ping", "Child:Ping"));

    engine::LogCapture log;
    root->SendMessage("Nothing");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nothing"));
}

}  // namespace
