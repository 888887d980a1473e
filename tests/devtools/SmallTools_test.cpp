#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/ComponentFinder.h"
#include "devtools/EpilogueTester.h"
#include "devtools/ScriptComponentFinder.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

struct Marker : engine::Behaviour {};
struct Other : engine::Behaviour {};
struct PortraitSVG : engine::Behaviour {};

class SmallToolsTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;

    engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent);
    }
    static std::vector<std::string> Names(
        const std::vector<engine::Ref<engine::GameObject>>& list) {
        std::vector<std::string> names;
        for (const auto& object : list)
            if (object) names.push_back(object->Name());
        return names;
    }
};

TEST_F(SmallToolsTest, TheFinderListsTheObjectsWithThePickedComponentBesideItsOwn) {
    engine::GameObject* holder = Object("Finder");
    auto* finder = holder->AddComponent<ComponentFinder>();
    Object("OwnChild", holder)->AddComponent<Marker>();
    holder->AddComponent<Other>();
    Object("First")->AddComponent<Marker>();
    engine::GameObject* hidden = Object("Hidden");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    Object("Unrelated")->AddComponent<Other>();

    // The finder's own list: Other on its object, then Marker below it.
    ASSERT_EQ(finder->seekedElement, 0);
    finder->Find();
    ASSERT_EQ(finder->components.size(), 2u);
    EXPECT_EQ(Names(finder->found), (std::vector<std::string>{"Unrelated"}));
    finder->seekedElement = 7;
    finder->Find();
    EXPECT_EQ(finder->seekedElement, 1);
    EXPECT_EQ(Names(finder->found), (std::vector<std::string>{"First", "Hidden"}));

    finder->ignoreSelf = false;
    finder->seekedElement = 2;
    finder->Find();
    ASSERT_EQ(finder->components.size(), 3u);
    EXPECT_EQ(finder->seeked.Get(),
              static_cast<engine::Component*>(
                  holder->transform().GetChild(0)->gameObject().GetComponent<Marker>()));
    EXPECT_EQ(Names(finder->found), (std::vector<std::string>{"OwnChild", "First", "Hidden"}));
}

TEST_F(SmallToolsTest, SeekingTransformsFindsEveryOtherPlainObjectOnce) {
    engine::GameObject* holder = Object("Finder");
    auto* finder = holder->AddComponent<ComponentFinder>();
    Object("A");
    Object("B", Object("C"));
    finder->seekTransforms = true;
    finder->Find();
    EXPECT_FALSE(finder->seekTransforms);
    ASSERT_EQ(finder->components.size(), 1u);
    const auto names = Names(finder->found);
    for (const char* name : {"A", "B", "C"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(std::find(names.begin(), names.end(), "Finder"), names.end());
}

TEST_F(SmallToolsTest, TheScriptFinderLeavesOutPictureHelpersAndCountsFromTheBack) {
    engine::GameObject* holder = Object("Finder");
    auto* finder = holder->AddComponent<ScriptComponentFinder>();
    holder->AddComponent<Marker>();
    holder->AddComponent<PortraitSVG>();
    holder->AddComponent<Other>();
    Object("WithMarker")->AddComponent<Marker>();
    Object("WithOther")->AddComponent<Other>();
    Object("WithPicture")->AddComponent<PortraitSVG>();
    finder->seeked = 0;
    finder->Find();
    ASSERT_EQ(finder->scripts.size(), 2u);
    EXPECT_EQ(Names(finder->found), (std::vector<std::string>{"WithOther"}));
    finder->seeked = 1;
    finder->Find();
    EXPECT_EQ(Names(finder->found), (std::vector<std::string>{"WithMarker"}));
    finder->seeked = 2;
    finder->Find();
    EXPECT_TRUE(finder->found.empty());
}

TEST_F(SmallToolsTest, TheEpilogueTesterWalksEveryChapterThroughItsEndings) {
    DataController* controller = world.AddController();
    engine::GameObject* holder = Object("Epilogues");
    auto* generator = holder->AddComponent<EpilogueGenerator>();
    generator->member = std::make_shared<MemberData>();
    auto* tester = holder->AddComponent<EpilogueTester>();
    EXPECT_EQ(tester->endingsCh1.size(), 18u);
    EXPECT_EQ(tester->endingsCh2.size(), 17u);
    EXPECT_EQ(tester->endingsCh3.size(), 17u);
    EXPECT_EQ(std::count(tester->endingsCh3.begin(), tester->endingsCh3.end(),
                         EpilogueTester::Key::DIES_IN_SPANISH_CIVIL_WAR),
              0);
    world.driver.Step(2);
    EXPECT_EQ(tester->eg.Get(), generator);
    std::vector<std::string> marks;
    for (const auto& entry : log.Entries())
        if (entry.text.rfind("Setting Chapter ", 0) == 0) {
            marks.push_back(entry.text);
            EXPECT_EQ(entry.level, engine::LogLevel::Error);
        }
    EXPECT_EQ(marks, (std::vector<std::string>{"Setting Chapter 1", "Setting Chapter 2",
                                               "Setting Chapter 3", "Setting Chapter 4"}));
    EXPECT_EQ(controller->Chapter(), GameSystemData::Chapter::Chapter4);
    EXPECT_EQ(generator->eEnding, EpilogueTester::Key::SURVIVES_IN_HIDING);
}

}  // namespace
