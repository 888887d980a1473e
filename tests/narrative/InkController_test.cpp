#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NarrativeFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "narrative/InkAnimationController.h"
#include "narrative/NarrativeVariables.h"
#include "narrative/SoundEffectManager.h"
#include "narrative/VOVER_AudioTagCommander.h"

namespace {

using engine::LogLevel;

// What a scene offers the tags: a sound player with four clips and two regions, an audio
// tag commander, an animation player without directors, and five shots.
struct TagCase {
    const char* name;
    std::vector<std::string> tags;
    bool sounds;
    bool commander;
    bool animations;
    LogLevel level;
    const char* logged;
    int activeShot;
};

void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

class TagDispatchTest : public ::testing::TestWithParam<TagCase>, public NarrativeFixture {};

TEST_P(TagDispatchTest, EachRuleReachesItsComponentOrLogsItsAbsence) {
    const TagCase& c = GetParam();
    Build();
    auto* scene = engine::GameObject::Create("SceneSounds");
    if (c.sounds) {
        auto* sounds = scene->AddComponent<SoundEffectManager>();
        sounds->audioClips.assign(4, nullptr);
        sounds->atmoRegions.resize(2);
        runner->soundEffectManager = sounds;
    }
    if (c.commander) runner->audioTagCommander = scene->AddComponent<VOVER_AudioTagCommander>();
    if (c.animations) runner->animationController = scene->AddComponent<InkAnimationController>();
    for (int i = 0; i < 5; ++i) {
        auto* shot = engine::GameObject::Create("Shot" + std::to_string(i), scene);
        shot->SetActive(i == 0);
        runner->shots.emplace_back(shot);
    }
    runner->currentShot = runner->shots[0];
    runner->inkJSONAssetPath = "Stories/test";

    engine::LogCapture log;
    runner->CarryOutTags(c.tags);

    EXPECT_TRUE(log.Contains(c.level, c.logged)) << c.logged;
    int active = -1;
    for (int i = 0; i < 5; ++i)
        if (runner->shots[i]->ActiveSelf()) active = active == -1 ? i : 99;
    EXPECT_EQ(active, c.activeShot);
}

constexpr LogLevel I = LogLevel::Info;
constexpr LogLevel W = LogLevel::Warning;
constexpr LogLevel E = LogLevel::Error;

INSTANTIATE_TEST_SUITE_P(
    Tags, TagDispatchTest,
    ::testing::Values(
        TagCase{"NoTags", {}, true, true, true, I, "Parsed for tags, no tags were found.", 0},
        TagCase{"EffectNumber", {"sf3"}, true, false, false, I, "SEM play Effect 3", 0},
        TagCase{"EffectOutsideClips", {"sf9"}, true, false, false, W, "clip 9", 0},
        TagCase{"EffectNotANumber",
                {"sfx"},
                true,
                false,
                false,
                W,
                "No proper parsing of sound effect tag possible",
                0},
        TagCase{"EffectWithoutPlayer",
                {"sf1"},
                false,
                false,
                false,
                E,
                "sf tag but no soundmanager",
                0},
        TagCase{"AtmoNumber", {"sa1"}, true, false, false, I, "SEM play Atmo 1", 0},
        TagCase{"AtmoNotANumber",
                {"sax"},
                true,
                false,
                false,
                E,
                "No proper parsing of sound tag possible: x",
                0},
        TagCase{"MusicNumber", {"sm2"}, true, false, false, I, "SEM play Music 2", 0},
        TagCase{
            "MusicWithoutPlayer", {"sm2"}, false, false, false, E, "sm tag but no soundmanager", 0},
        TagCase{"AtmoRegionGoesWhole", {"als5"}, true, false, false, I, "SEM Activate Region 5", 0},
        TagCase{"AtmoRegionWithoutPlayer",
                {"als1"},
                false,
                false,
                false,
                E,
                "Atmo Tag, but no soundmanager",
                0},
        TagCase{"LayerWithoutCommander", {"el2"}, false, false, false, E, "Layer tag el2 in", 0},
        TagCase{"AudioWithoutCommander",
                {"fmLa1"},
                false,
                false,
                false,
                E,
                "Audio tag, but no audio tag commander",
                0},
        TagCase{"AnimationWithoutPlayer",
                {"ani0"},
                false,
                false,
                false,
                E,
                "Animation Tag, but no script!",
                0},
        TagCase{"AnimationNotANumber", {"anix"}, false, false, true, W, "undefined Animation", 0},
        TagCase{"AnimationMissingDirector",
                {"ani3"},
                false,
                false,
                true,
                W,
                "Animation/Director not present:",
                0},
        TagCase{"ShotSwitch", {"4"}, false, false, false, I, "Shot changed to 4", 4},
        TagCase{"ShotOutOfRange",
                {"7"},
                false,
                false,
                false,
                W,
                "inkJSONAsset(Stories/test) expects at least 8 scenes.",
                0},
        TagCase{
            "ShotNotANumber", {"dawn"}, false, false, false, W, "No proper parsing possible", 0},
        TagCase{"LaterTagsRunAfterAMissingComponent",
                {"sf1", "2"},
                false,
                false,
                false,
                I,
                "Shot changed to 2",
                2}),
    [](const auto& info) { return std::string(info.param.name); });

struct CommanderCase {
    const char* name;
    std::string tag;
    VOVER_AudioTagCommander::FmodCommand command;
};

void PrintTo(const CommanderCase& c, std::ostream* os) { *os << c.name; }

class AudioTagTest : public ::testing::TestWithParam<CommanderCase>, public NarrativeFixture {};

TEST_P(AudioTagTest, TagsChooseTheirParameter) {
    Build();
    auto* commander = engine::GameObject::Create("Score")->AddComponent<VOVER_AudioTagCommander>();
    runner->audioTagCommander = commander;
    runner->CarryOutTags({GetParam().tag});
    EXPECT_EQ(commander->lastCommand, GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, AudioTagTest,
    ::testing::Values(
        CommanderCase{"ElBecomesLayer", "el2", VOVER_AudioTagCommander::FmodCommand::Layer},
        CommanderCase{"Layer", "fmLa1", VOVER_AudioTagCommander::FmodCommand::Layer},
        CommanderCase{"Outro", "fmOt", VOVER_AudioTagCommander::FmodCommand::Layer},
        CommanderCase{"HeartBeat", "fmHb0.5", VOVER_AudioTagCommander::FmodCommand::HeartBeat},
        CommanderCase{"ChorusIn", "fmCi1", VOVER_AudioTagCommander::FmodCommand::ChorusIn},
        CommanderCase{"UnreadableValue", "fmHbloud",
                      VOVER_AudioTagCommander::FmodCommand::HeartBeat}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioTagCommanderTest, OutroSitsBetweenTheEighthAndTheNinthLayer) {
    VOVER_AudioTagCommander commander;
    EXPECT_EQ(commander.GetFMODValue("fmLa1"), 0);
    EXPECT_EQ(commander.GetFMODValue("fmLa8"), 7);
    EXPECT_EQ(commander.GetFMODValue("fmOt"), 8);
    EXPECT_EQ(commander.GetFMODValue("fmLa9"), 9);
}

class RunnerTest : public ::testing::Test, public NarrativeFixture {};

TEST_F(RunnerTest, LiteralNamesShowTheVariableOrTheStandInInTheirMarkup) {
    Build();
    auto story = TestStory("three_choices");
    runner->story = story;
    EXPECT_EQ(runner->ReplaceMemberPlaceholders("memberOnes_sur_name and memberTwos_full_name"),
              "<link=\"ID01\"><#1357f2>Dade</color></link> and "
              "<link=\"ID02\"><#f27213>Dizu Virev</color></link>");
    NarrativeVariables::SetString(*story, "memberOnes_sur_name", "Grete");
    EXPECT_EQ(runner->ReplaceMemberPlaceholders("Ask memberOnes_sur_name."),
              "Ask <link=\"ID01\"><#1357f2>Grete</color></link>.");
}

TEST_F(RunnerTest, ChoicesFadeInStaggeredAfterTheTextAndPressingOneChooses) {
    Build();
    world.driver.SetFrameStep(0.01);
    auto story = TestStory("three_choices");
    NarrativeVariables::SetString(*story, "memberOnes_sur_name", "Grete");
    Play(story);

    ASSERT_EQ(runner->currentChoices.size(), 3u);
    EXPECT_EQ(runner->currentChoices[1]->GetText(),
              "<link=\"ID01\"><#1357f2>Grete</color></link> waits");
    EXPECT_EQ(runner->choiceButtons[1]->gameObject().Name(),
              "Choice[<link=\"ID01\"><#1357f2>Grete</color></link> waits]");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Button(i)->Interactable());

    // The text asks for the choices once its fade nears the end; each label then starts at
    // length / 450 seconds, one seventh of a second apart.
    ASSERT_TRUE(world.driver.RunUntil([&] { return LabelFade(0)->IsFading(); }));
    const float first = engine::Time::time();
    ASSERT_TRUE(world.driver.RunUntil([&] { return LabelFade(1)->IsFading(); }));
    EXPECT_NEAR(engine::Time::time() - first, 1.0f / 7, 0.02f);
    ASSERT_TRUE(world.driver.RunUntil([&] { return LabelFade(2)->IsFading(); }));
    EXPECT_NEAR(engine::Time::time() - first, 2.0f / 7, 0.02f);

    ASSERT_TRUE(WaitForButtons());
    ASSERT_TRUE(world.driver.Click("Canvas/Story/Content/Choices/" +
                                   runner->choiceButtons[0]->gameObject().Name()));
    EXPECT_EQ(NarrativeVariables::GetInt(*story, "outcome"), 0);
    ASSERT_EQ(runner->choiceButtons.size(), 1u);
    EXPECT_EQ(runner->choiceButtons[0]->gameObject().Name(), "Choice[End of scene]");
}

TEST_F(RunnerTest, AClickCompletesTheFadeAndTheReleaseShowsTheChoicesAtOnce) {
    Build();
    world.driver.SetFrameStep(0.01);
    Play(TestStory("three_choices"));
    world.driver.Step(3);
    ContentFade* text = LastBlockFade();
    ASSERT_TRUE(text->IsFading());
    world.driver.MouseButton(0, true);
    EXPECT_TRUE(text->FadingDone());
    EXPECT_FALSE(LabelFade(0)->FadingDone());
    world.driver.MouseButton(0, false);
    world.driver.AdvanceSeconds(0.12);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(LabelFade(i)->FadingDone()) << i;
    world.driver.AdvanceSeconds(0.12);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Button(i)->Interactable()) << i;
}

TEST_F(RunnerTest, AShortTextCompletesWithoutAClick) {
    Build();
    Play(TestStory("one_line"));
    ASSERT_TRUE(world.driver.RunUntil([&] { return LastBlockFade()->FadingDone(); }, 200));
    EXPECT_TRUE(WaitForButtons(200));
}

TEST_F(RunnerTest, AnEmptyTextCompletesAtOnce) {
    Build();
    auto* block = engine::Instantiate(kBlock, content);
    block->GetComponent<engine::Text>()->SetText("");
    auto* fade = block->GetComponent<ContentFade>();
    world.driver.Step();
    fade->Fade();
    world.driver.Step(2);
    EXPECT_TRUE(fade->FadingDone());
    EXPECT_FALSE(fade->IsFading());
}

TEST_F(RunnerTest, ASecondFadeWhileFadingOnlyLogs) {
    Build();
    Play(TestStory("three_choices"));
    ContentFade* text = LastBlockFade();
    ASSERT_TRUE(text->IsFading());
    engine::LogCapture log;
    text->Fade();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Double FadeIn"));
    EXPECT_TRUE(text->IsFading());
}

TEST_F(RunnerTest, AStoryWithoutChoicesReadsItsOutcomeWhenTheEndButtonAppears) {
    Build();
    auto story = TestStory("three_choices");
    ASSERT_TRUE(story->CanContinue());
    story->ContinueMaximally();
    story->ChooseChoiceIndex(1);
    runner->story = story;
    runner->StartStory();
    // Reading once: the token is there before the button is pressed, and only once.
    ASSERT_EQ(controller->actionTokens.size(), 1u);
    EXPECT_EQ(controller->actionTokens[0], keys::ActionKey::CONFRONT_SNITCH);
    runner->CheckOutcome();
    EXPECT_EQ(controller->actionTokens.size(), 1u);
}

TEST_F(RunnerTest, PressingTheEndButtonTwiceCallsTheOwnerOnce) {
    Build();
    Play(TestStory("one_line"));
    ASSERT_TRUE(WaitForButtons(400));
    const std::string path =
        "Canvas/Story/Content/Choices/" + runner->choiceButtons[0]->gameObject().Name();
    ASSERT_TRUE(world.driver.Click(path));
    world.driver.Click(path);
    runner->EndStory();
    EXPECT_EQ(owner->ended, 1);
    EXPECT_FALSE(Button(0)->Interactable());
}

TEST_F(RunnerTest, WithoutAScriptTheSceneStillOffersItsEndButton) {
    Build();
    engine::LogCapture log;
    runner->StartStory();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No script for the story"));
    ASSERT_EQ(runner->choiceButtons.size(), 1u);
    world.driver.AdvanceSeconds(1);
    ASSERT_TRUE(ChoicesReady(*runner)) << "the end of the scene waits on the text's reveal";
    runner->choiceButtons[0]->OnSubmit();
    EXPECT_EQ(owner->ended, 1);
}

// Regression: the runtime stopped a knot that diverts back to itself after megabytes of text,
// and the view then laid all of it out, holding the scene for minutes.
TEST_F(RunnerTest, AStoryThatRunsAwayOffersTheEndOfTheSceneAtOnceWithOnlyTheStartOfItsText) {
    Build();
    auto story = TestStory("endless_loop");
    Play(story);
    EXPECT_TRUE(story->HasError());
    ASSERT_NE(runner->lastTextBlock.Get(), nullptr);
    const std::string& shown = runner->lastTextBlock->GetText();
    EXPECT_LE(shown.size(), 600u);
    EXPECT_EQ(shown.rfind("Round and round it goes.", 0), 0u);
    ASSERT_EQ(runner->choiceButtons.size(), 1u);
    world.driver.AdvanceSeconds(1);
    ASSERT_TRUE(ChoicesReady(*runner)) << "the end of the scene waits on the text's reveal";
    runner->choiceButtons[0]->OnSubmit();
    EXPECT_EQ(owner->ended, 1);
}

TEST_F(RunnerTest, AMissingTemplateIsNamedAndLeavesTheRunnerUsable) {
    Build();
    runner->storyTemplateName = "nowhere_prefab";
    engine::LogCapture log;
    runner->PrepareInk();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Story template nowhere_prefab is missing"));
    Play(TestStory("one_line"));
    EXPECT_EQ(runner->choiceButtons.size(), 1u);
}

TEST_F(RunnerTest, TheHorizontalLayoutReplacesTheTextOnEachRefresh) {
    Build(false);
    Play(TestStory("three_choices"));
    ASSERT_TRUE(WaitForButtons());
    runner->choiceButtons[2]->OnSubmit();
    world.driver.Step();
    int blocks = 0;
    for (int i = 0; i < content->transform().ChildCount(); ++i)
        if (content->transform().GetChild(i)->gameObject().GetComponent<ContentFade>()) ++blocks;
    EXPECT_EQ(blocks, 1);
}

TEST_F(RunnerTest, OlderBlocksFadeBackInTheColumn) {
    Build();
    Play(TestStory("three_choices"));
    ASSERT_TRUE(WaitForButtons());
    engine::Ref<engine::Text> first = runner->lastTextBlock;
    runner->choiceButtons[0]->OnSubmit();
    world.driver.AdvanceSeconds(0.7);
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->GetColor().a, runner->oldTextOpacity);
    EXPECT_NE(first.Get(), runner->lastTextBlock.Get());
}

struct OutcomeCase {
    const char* name;
    int choice;
    std::vector<keys::MemberEventKey> narrative;
    std::vector<keys::ActionKey> actions;
    const char* warning;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class OutcomeTokenTest : public ::testing::TestWithParam<OutcomeCase>, public NarrativeFixture {};

TEST_P(OutcomeTokenTest, TheTokenGoesToItsList) {
    const OutcomeCase& c = GetParam();
    Build();
    auto story = TestStory("three_choices");
    story->ContinueMaximally();
    story->ChooseChoiceIndex(c.choice);
    story->ContinueMaximally();
    runner->story = story;
    engine::LogCapture log;
    runner->CheckOutcome();
    EXPECT_EQ(controller->narrativeOutcomes, c.narrative);
    EXPECT_EQ(controller->actionTokens, c.actions);
    if (*c.warning) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, OutcomeTokenTest,
    ::testing::Values(OutcomeCase{"NoneIsAMemberEventKey", 0, {keys::MemberEventKey::NONE}, {}, ""},
                      OutcomeCase{"ActionKey", 1, {}, {keys::ActionKey::CONFRONT_SNITCH}, ""},
                      OutcomeCase{
                          "UnknownToken", 2, {}, {}, "No matching MemberEventkey nor Actionkey"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerTest, AScriptWithoutTheTokenVariableWarnsAndAddsNothing) {
    Build();
    runner->story = TestStory("one_line");
    engine::LogCapture log;
    runner->CheckOutcome();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "narrativeOutcome does not exist"));
    EXPECT_TRUE(controller->narrativeOutcomes.empty());
}

TEST(NarrativeVariablesTest, MissingOrWrongTypedVariablesReadEmptyAndUndeclaredOnesAreSkipped) {
    engine::Log::SetEcho(false);
    auto story = engine::ink::Story::FromJson(NarrativeFixture::TestStoryJson("empty_outcome"));
    EXPECT_EQ(NarrativeVariables::GetInt(*story, "outcome"), 0);
    EXPECT_EQ(NarrativeVariables::GetString(*story, "count"), "");
    EXPECT_FALSE(NarrativeVariables::GetBool(*story, "missing"));
    EXPECT_TRUE(NarrativeVariables::GetBool(*story, "flag"));
    EXPECT_EQ(NarrativeVariables::GetInt(*story, "count"), 4);

    engine::LogCapture log;
    EXPECT_FALSE(NarrativeVariables::SetInt(*story, "money", 3));
    EXPECT_TRUE(log.Contains("Story has no variable money, not set"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(NarrativeVariables::SetString(*story, "narrativeOutcome", "NONE"));
    EXPECT_EQ(NarrativeVariables::GetString(*story, "narrativeOutcome"), "NONE");
}

}  // namespace

namespace {

TEST(InkControllerStartTest, OnlyAHistoricRunnerAsksForSilence) {
    TestWorld world;
    int silenced = 0;
    InkController::HistoricStoryStarting.Subscribe([&silenced] { ++silenced; });
    engine::GameObject::Create("Daily")->AddComponent<InkController>();
    auto* object = engine::GameObject::Create("Historic");
    object->SetActive(false);
    object->AddComponent<InkController>()->isHistoricalEvent = true;
    object->SetActive(true);
    world.driver.Step();
    EXPECT_EQ(silenced, 1);
}

}  // namespace
