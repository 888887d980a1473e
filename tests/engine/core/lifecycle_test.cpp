#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;

namespace {

class LifecycleTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Probe::journal.clear();
    }
    engine::headless::TestDriver driver;
};

TEST_F(LifecycleTest, AwakeAndEnableRunOnAddStartBeforeFirstUpdateThenUpdateAndLateUpdate) {
    AddProbe("A");
    EXPECT_THAT(Probe::journal, ElementsAre("A:Awake", "A:OnEnable"));
    driver.Step();
    EXPECT_THAT(Probe::journal,
                ElementsAre("A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:LateUpdate"));
}

TEST_F(LifecycleTest, EveryStartRunsBeforeAnyUpdateAndObjectsUpdateInCreationOrder) {
    AddProbe("A");
    AddProbe("B");
    Probe::journal.clear();
    driver.Step();
    EXPECT_THAT(Probe::journal, ElementsAre("A:Start", "B:Start", "A:Update", "B:Update",
                                            "A:LateUpdate", "B:LateUpdate"));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    Probe* spawner = AddProbe("Spawner");
    bool spawned = false;
    spawner->onUpdate = [&](Probe&) {
        if (!spawned) {
            spawned = true;
            AddProbe("Child");
        }
    };
    driver.Step();
    Probe::journal.clear();
    driver.Step();
    EXPECT_THAT(Probe::journal, ElementsAre("Child:Start", "Spawner:Update", "Child:Update",
                                            "Spawner:LateUpdate", "Child:LateUpdate"));
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwakeButNotEnabledNorStartedUntilEnabled) {
    GameObject* o = GameObject::Create("A");
    Probe* p = o->AddComponent<Probe>();
    p->SetEnabled(false);
    driver.Step();
    EXPECT_THAT(Probe::journal, ElementsAre("A:Awake", "A:OnEnable", "A:OnDisable"));
    Probe::journal.clear();
    p->SetEnabled(true);
    driver.Step();
    EXPECT_THAT(Probe::journal, ElementsAre("A:OnEnable", "A:Start", "A:Update", "A:LateUpdate"));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReactivatingEnablesThem) {
    GameObject* parent = GameObject::Create("P");
    AddProbe("C", parent);
    driver.Step();
    Probe::journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(parent->Children()[0]->ActiveInHierarchy());
    driver.Step();
    parent->SetActive(true);
    EXPECT_THAT(Probe::journal, ElementsAre("C:OnDisable", "C:OnEnable"));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnlyWhenFirstActivated) {
    GameObject* o = GameObject::Create("A");
    o->SetActive(false);
    o->AddComponent<Probe>();
    EXPECT_TRUE(Probe::journal.empty());
    o->SetActive(true);
    EXPECT_THAT(Probe::journal, ElementsAre("A:Awake", "A:OnEnable"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRefReadsEmptyAfterwards) {
    Probe* p = AddProbe("A");
    Ref<GameObject> ref(&p->gameObject());
    Ref<Probe> probeRef(p);
    driver.Step();
    p->onUpdate = [](Probe& self) { engine::Destroy(&self.gameObject()); };
    Probe::journal.clear();
    driver.Step();
    EXPECT_THAT(Probe::journal,
                ElementsAre("A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(ref, nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForItsTime) {
    Probe* p = AddProbe("A");
    Ref<Probe> ref(p);
    engine::Destroy(&p->gameObject(), 1.0f);
    driver.AdvanceSeconds(0.5);
    EXPECT_TRUE(ref);
    driver.AdvanceSeconds(0.6);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateDisablesThenDestroysWholeTree) {
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Probe>();
    AddProbe("C", parent);
    Probe::journal.clear();
    Ref<GameObject> child(parent->Children()[0].get());
    engine::DestroyImmediate(parent);
    EXPECT_THAT(Probe::journal,
                ElementsAre("P:OnDisable", "C:OnDisable", "P:OnDestroy", "C:OnDestroy"));
    EXPECT_FALSE(child);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    Probe* p = AddProbe("A");
    GameObject* o = &p->gameObject();
    engine::Destroy(p);
    driver.Step();
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(GameObject::Find("A"), o);
}

TEST_F(LifecycleTest, ThrowingUpdateIsLoggedAndOtherBehavioursStillRun) {
    engine::LogCapture log;
    Probe* bad = AddProbe("Bad");
    bad->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    AddProbe("Good");
    driver.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_THAT(Probe::journal, testing::Contains("Good:Update"));
}

TEST_F(LifecycleTest, TemplateBuilderWiresBeforeAwakeAndInstantiateOfCopyRebuilds) {
    engine::RegisterTemplate("Card", [](GameObject& root) {
        auto* p = root.AddComponent<Probe>();
        p->label = "card";
        GameObject::Create("Face", &root);
    });
    GameObject* card = engine::Instantiate("Card");
    ASSERT_NE(card, nullptr);
    EXPECT_THAT(Probe::journal, ElementsAre("card:Awake", "card:OnEnable"));
    EXPECT_NE(card->transform().Find("Face"), nullptr);
    GameObject* copy = engine::Instantiate(*card);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->TemplateName(), "Card");
    EXPECT_NE(copy->transform().Find("Face"), nullptr);
}

TEST_F(LifecycleTest, UnknownTemplateIsLoggedAndGivesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Instantiate("NoSuchThing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchThing"));
}

TEST_F(LifecycleTest, ComponentLookupsRespectInactiveFlag) {
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", root);
    hidden->AddComponent<Probe>();
    hidden->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Probe>(true), nullptr);
    EXPECT_EQ(hidden->GetComponentInParent<Probe>(true), hidden->GetComponent<Probe>());
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), nullptr);
    AddProbe("Later");
    engine::DontDestroyOnLoad(&AddProbe("Kept")->gameObject());
    auto all = engine::FindObjectsOfType<Probe>(true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(&all[0]->gameObject(), hidden);
    EXPECT_EQ(all[2]->gameObject().Name(), "Kept");
    EXPECT_EQ(driver.Find("Root/Hidden"), hidden);
}

TEST_F(LifecycleTest, TransformHierarchyKeepsWorldPositionWhenReparented) {
    GameObject* a = GameObject::Create("A");
    a->transform().SetLocalPosition({10, 0});
    a->transform().SetLocalScale({2, 2, 1});
    GameObject* b = GameObject::Create("B");
    b->transform().SetLocalPosition({14, 4});
    b->transform().SetParent(&a->transform());
    EXPECT_EQ(b->transform().LocalPosition(), engine::Vector3(2, 2));
    EXPECT_EQ(b->transform().Position(), engine::Vector3(14, 4));
    b->transform().SetSiblingIndex(0);
    EXPECT_EQ(a->transform().GetChild(0), &b->transform());
}

}  // namespace
