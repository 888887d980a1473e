/*
 * Runs the epilogue scene from its first page to its last button, without a scene file: the
 * fixture writes a story table and puts pages, group text and buttons together by hand. A test
 * first sets the outcome on the shared controller (chapter won or not, chapter, arrests) and then
 * calls Open, whose one frame lets the scene choose its scripts and show the first page. From
 * there a broadcast turns the pages, and the button callbacks carry the group story to the main
 * menu. The last test needs none of this and checks the text spacing alone.
 */
#include "game/EpilogueSceneController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WeekFixture.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/AssetBundleManager.h"
#include "localisation/LocalisationTexts.h"
#include "narrative/StoryText.h"
#include "support/PlainStoryFixture.h"

namespace {

using Part = keys::EpiloguePartKey;

// Every life-story part with two variants that say which part and which variant they are,
// and the tokens a page fills.
std::string EpilogueTable() {
    // Six tab-separated columns. Each row below ends in three tabs after the B variant, so that
    // variations 3 to 5 are present but empty and only A or B has text to show.
    std::string table = "ID\tVariation1\tVariation2\tVariation3\tVariation4\tVariation5\n";
    for (Part part : engine::Enum<Part>::Values()) {
        // NONE is a value of the enum but no part of a story, so it gets no row.
        if (part == Part::NONE) continue;
        const std::string name = engine::Enum<Part>::Name(part);
        table += name + "\t" + name + "/A at {age} in {group_name}.\t" + name +
                 "/B, {group_name}.\t\t\t\n";
    }
    return table;
}

// Paula, Emil and Lotte at the end of the first chapter, with a page for each.
class EpilogueSceneControllerTest : public WeekFixture {
protected:
    EpilogueSceneController* scene = nullptr;
    engine::GameObject* buttons = nullptr;

    void SetUp() override {
        // The table has to be in the world before Open loads the English bundle, so it goes in
        // first.
        world.PutLanguageTable("en", "IndividualEpilogue_en", EpilogueTable());
        WeekFixture::SetUp();
        // Lotte is the third member after Paula and Emil, which matches the three page objects
        // that Open makes.
        controller->allMemberData.push_back(Person("Lotte", "Kaiser", 3));
        controller->gameSystemData.groupName = "Rote Kapelle Nord";
        PlainStoryFixture::RegisterTemplates();
    }

    // The variations are static and would outlive this fixture, so they are emptied for the tests
    // that follow.
    void TearDown() override { LocalisationTexts::epilogueVariations.clear(); }

    // Call this after the test has set the controller's state: the script choice, the log lines
    // and the change in supporters are all there when it returns, so later changes come too late
    // for them.
    void Open() {
        auto* loader = engine::FindObjectOfType<AssetBundleManager>();
        ASSERT_TRUE(loader && loader->LoadLanguageAssetBundle(Localisation::Language::English));
        auto* root = engine::GameObject::Create("OlderEpilogue");
        scene = root->AddComponent<EpilogueSceneController>();
        scene->epilogueGenerator = root->AddComponent<EpilogueGenerator>();
        for (int i = 0; i < 3; ++i) {
            auto* page = engine::RectTransform::CreateObject("Page" + std::to_string(i), root);
            scene->textObjects.emplace_back(page->gameObject().AddComponent<engine::Text>());
            // Pages and group text start hidden, so a page that is active later was shown by the
            // scene itself.
            page->gameObject().SetActive(false);
        }
        auto* group = engine::RectTransform::CreateObject("Group", root);
        scene->groupTextObject = group->gameObject().AddComponent<engine::Text>();
        group->gameObject().SetActive(false);
        buttons = &engine::RectTransform::CreateObject("Buttons", root)->gameObject();
        scene->canvas = buttons;
        scene->choiceButtonTemplate = PlainStoryFixture::kButton;
        // Builds the resource name from the ending and the reader, for example
        // "Epilogue/Ch1_Ending_Group".
        const auto script = [](const std::string& name) {
            return engine::Resources::Load<engine::TextAsset>("Epilogue/Ch1_" + name);
        };
        scene->endingChapter1IndividualJSON = script("Ending_Individual");
        scene->endingChapter1GroupJSON = script("Ending_Group");
        scene->intermediateChapter1IndividualJSON = script("Intermediate_Individual");
        scene->intermediateChapter1GroupJSON = script("Intermediate_Group");
        // The scene's fields must all be set before this frame, in which the new component does
        // its opening work.
        world.driver.Step(1);
    }

    // Takes an index from 0 to 2 without checking it, and reads the page object's own active flag.
    bool PageShown(int index) const {
        return scene->textObjects[static_cast<size_t>(index)]->gameObject().ActiveSelf();
    }
};

TEST_F(EpilogueSceneControllerTest, showsEveryMemberInTurnThenTheGroupStoryThenLeaves) {
    Open();
    auto* next = engine::GameObject::Create("Next")->AddComponent<FollowUpEpilogue>();
    next->epilogueController = scene;
    // Both scripts must have loaded: with two null assets the comparison of the chosen script
    // below would pass without proving anything.
    ASSERT_TRUE(scene->intermediateChapter1GroupJSON && scene->endingChapter1GroupJSON);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Chapter LOST!"));
    EXPECT_EQ(scene->inkGroupJSONAsset, scene->endingChapter1GroupJSON);
    // On pass 0 Paula's page is up, and the broadcast at the end of the pass brings Emil's for
    // pass 1. The third broadcast finds no member left and starts the group story, which is why
    // groupStoryStarted is still false inside the loop.
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(PageShown(page));
        const std::string& text = scene->PageText();
        const std::string name = controller->allMemberData[static_cast<size_t>(page)]->fullName();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Epilogue\t" + name));
        EXPECT_NE(text.find("Rote Kapelle Nord"), std::string::npos) << text;
        // A brace left in the text would be a token such as {age} that nobody filled.
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
        EXPECT_EQ(scene->textObjects[static_cast<size_t>(page)]->GetText(), text);
        EXPECT_FALSE(scene->groupStoryStarted);
        // The page's control moves on by name, as the scene calls it.
        next->gameObject().BroadcastMessage("EndOfEpilogue");
    }
    EXPECT_TRUE(scene->groupStoryStarted);
    EXPECT_FALSE(scene->personalEpilogues);
    for (int page = 0; page < 3; ++page) EXPECT_FALSE(PageShown(page));
    ASSERT_TRUE(scene->groupTextObject->gameObject().ActiveSelf());
    EXPECT_NE(scene->GroupText().find("Rote Kapelle Nord"), std::string::npos);
    EXPECT_NE(scene->GroupText().find('\n'), std::string::npos);

    // The group story plays to its end through its choices.
    for (int step = 0; step < 10; ++step) {
        // Read anew on each step, because a choice changes which buttons stand under the canvas.
        const auto shown = PlainStoryFixture::Read(*buttons);
        ASSERT_FALSE(shown.buttons.empty());
        // A lone "End" button marks the last passage. It is left unpressed here so that the full
        // text can be checked before the scene goes away. If ten steps don't reach it, the label
        // check after the loop fails.
        if (shown.labels == std::vector<std::string>{"End"}) break;
        shown.buttons[0]->onClick.Invoke();
    }
    EXPECT_NE(scene->GroupText().find("landlord"), std::string::npos) << scene->GroupText();
    const auto shown = PlainStoryFixture::Read(*buttons);
    ASSERT_EQ(shown.labels, std::vector<std::string>{"End"});
    shown.buttons[0]->onClick.Invoke();
    // Back at the main menu with a fresh central controller.
    const DataController* old = controller;
    // Settle lets the scene change finish. The old pointer is only compared by address afterwards,
    // never followed.
    EXPECT_EQ(Settle(), "MenuScreen");
    EXPECT_NE(DataController::instance.Get(), old);
}

// Chapter2 has no scripts of its own in this scene, so a won chapter there logs a warning and
// takes both intermediate scripts of chapter 1, the member's and the group's.
TEST_F(EpilogueSceneControllerTest, aWonLaterChapterFallsBackOnTheFirstChaptersScripts) {
    controller->chapterWon = true;
    controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter2;
    Open();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Chapter Intermediate missing: Chapter2"));
    EXPECT_EQ(scene->inkGroupJSONAsset, scene->intermediateChapter1GroupJSON);
    EXPECT_EQ(scene->inkMemberJSONAsset, scene->intermediateChapter1IndividualJSON);
}

TEST_F(EpilogueSceneControllerTest, aPlayerArrestedThreeTimesIsInTheCampAndTheGroupGainsSupport) {
    player->timesCharacterGotArrested = 3;
    const int before = controller->gameSystemData.Supporter();
    Open();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Player in concentration camp"));
    // rfind with position 0 matches only at the very start, so the camp part must open the page.
    // The search from position 1 then shows that the part isn't told a second time.
    EXPECT_EQ(scene->PageText().rfind("IS_IN_CONCENTRATION_CAMP_ORANIENBURG/", 0), 0u)
        << scene->PageText();
    EXPECT_EQ(scene->PageText().find("IS_IN_CONCENTRATION_CAMP_ORANIENBURG/", 1),
              std::string::npos);
    EXPECT_EQ(controller->gameSystemData.Supporter(), before + 5);
}

TEST(OlderStoryText, setsBlanksAfterStopsAndBreaksAtDoubleQuestionMarks) {
    const std::pair<std::string, std::string> cases[] = {
        {"One.Two,three:four", "One. Two, three: four"},
        {"Already. spaced", "Already.  spaced"},
        {"Line??Next", "Line\nNext"},
        {"Why???", "Why\n?"},
        {"", ""},
    };
    for (const auto& [given, expected] : cases) EXPECT_EQ(StoryText::Spaced(given), expected);
}

}  // namespace
