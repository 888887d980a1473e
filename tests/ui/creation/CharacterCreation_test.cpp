#include <string>
#include <vector>

#include "CreationFixture.h"
#include "KeyboardPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/PrologueSceneController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "members/PortraitContainer.h"
#include "ui/TextMeshTyper.h"
#include "ui/TutorialManager.h"
#include "ui/UserInput.h"

namespace {

using Language = Localisation::Language;
using Selection = LocalisationUI::CharacterSelection;

// What the player does on the screen before the two presses on the portrait.
enum class Act { Generate, BackAndAgain, PressOnce };

struct Flow {
    const char* name;
    std::vector<Act> acts;
};

void PrintTo(const Flow& flow, std::ostream* os) { *os << flow.name; }

class CreationFlowTest : public CreationFixture, public ::testing::WithParamInterface<Flow> {};

// Regression: the confirming control made the shown person the player on the first press, so
// after a first press and a new person the first one's spouse stayed a named supporter for
// good; and going back to the mode choice and again left discarded persons' spouses behind.
TEST_P(CreationFlowTest, theConfirmedPersonLeadsTheGroupAndOnlyItsSpouseIsASupporter) {
    ChooseMode();
    DataController& run = Run();
    const MemberRef startPlayer = run.Player();
    ASSERT_EQ(Shown(), startPlayer) << "the screen opens on the start group's player";
    std::vector<MemberRef> seen = {startPlayer};
    for (Act act : GetParam().acts) {
        switch (act) {
            case Act::Generate:
                seen.push_back(GenerateMarried());
                break;
            case Act::BackAndAgain:
                BackToModes();
                ASSERT_EQ(Shown(), run.Player()) << "coming back shows the group's player again";
                break;
            case Act::PressOnce:
                ASSERT_TRUE(PressPortrait());
                break;
        }
    }
    const MemberRef chosen = Shown();
    ASSERT_TRUE(chosen);
    auto* button = engine::FindObjectOfType<CharacterCreatorPortraitButton>();
    ASSERT_NE(button, nullptr);
    if (!button->speechBubble->ActiveSelf()) {
        ASSERT_TRUE(PressPortrait());
    }
    ASSERT_TRUE(PressPortrait());
    ASSERT_TRUE(
        Until([] { return engine::SceneManager::GetActiveScene().Name() == "ChapterScreen"; }));

    ASSERT_EQ(run.Player(), chosen);
    EXPECT_TRUE(chosen->isPlayerCharacter);
    EXPECT_EQ(chosen->characterQuirk, keys::QuirkKey::You);
    EXPECT_EQ(run.gameSystemData.groupName, GroupNameFor(run));
    if (auto spouse = chosen->spouse.lock()) {
        EXPECT_EQ(Supporting(spouse), 1);
    }
    for (const MemberRef& person : seen) {
        if (person == chosen) continue;
        EXPECT_EQ(std::find(run.allMemberData.begin(), run.allMemberData.end(), person),
                  run.allMemberData.end())
            << "a discarded person joined the group";
        if (auto spouse = person->spouse.lock()) {
            EXPECT_EQ(Supporting(spouse), 0) << "the spouse of " << person->fullName();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flows, CreationFlowTest,
    ::testing::Values(Flow{"confirmAtOnce", {}},
                      Flow{"generateTwiceThenConfirm", {Act::Generate, Act::Generate}},
                      Flow{"backAndAgain", {Act::Generate, Act::BackAndAgain}},
                      Flow{"backAndAgainTwice", {Act::BackAndAgain, Act::BackAndAgain}},
                      Flow{"pressOnceThenANewPerson",
                           {Act::Generate, Act::PressOnce, Act::Generate}}),
    [](const auto& info) { return std::string(info.param.name); });

class CreationScreenTest : public CreationFixture {};

TEST_F(CreationScreenTest, theFirstPressLetsThePersonSpeakAndNeverStarts) {
    ChooseMode();
    const MemberRef startPlayer = Run().Player();
    const MemberRef other = GenerateMarried();
    ASSERT_NE(other, startPlayer);
    auto* button = engine::FindObjectOfType<CharacterCreatorPortraitButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->startButton->GetText(),
              Localisation::ui().BaseText(LocalisationUI::Base::Confirm));

    ASSERT_TRUE(PressPortrait());
    driver.Step(120);
    EXPECT_TRUE(OnCreation());
    EXPECT_EQ(Run().Player(), startPlayer) << "the first press must not finalise anybody";
    EXPECT_EQ(Supporting(other->spouse.lock()), 0);
    ASSERT_TRUE(button->speechBubble->ActiveSelf());
    const auto& lines = Localisation::texts().charcreationSpeech;
    EXPECT_GE(lines.size(), 12u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), button->speechText->GetText()), lines.end());
    const engine::Color frame = button->frame->GetColor();
    EXPECT_GT(frame.r, 0.5f) << "the frame turns red";
    EXPECT_LT(frame.g, 0.5f) << "the frame turns red";
    EXPECT_EQ(button->startButton->GetText(),
              Localisation::ui().CharSelection(Selection::StartGame));
}

TEST_F(CreationScreenTest, aWomansBeardSliderIsLockedAtZeroAndAMansWalksHisBeards) {
    ChooseMode();
    GenerateUntil(MemberData::Gender::female);
    engine::Slider* beard = SliderOf(BodyPart::beard);
    ASSERT_NE(beard, nullptr);
    EXPECT_FALSE(beard->Interactable());
    EXPECT_EQ(beard->MaxValue(), 0);
    EXPECT_EQ(beard->Value(), 0);
    const std::string before = Shown()->portraitDataSVG.beard;
    PressSliderAt(BodyPart::beard, 0);
    EXPECT_EQ(Shown()->portraitDataSVG.beard, before);

    GenerateUntil(MemberData::Gender::male);
    EXPECT_TRUE(beard->Interactable());
    EXPECT_EQ(beard->MaxValue(),
              static_cast<float>(Creation()->characterGenerator->generated_beards.size() - 1));
}

TEST_F(CreationScreenTest, sliderPositionNShowsEntryNOfThePersonsOwnList) {
    ChooseMode();
    const MemberRef man = GenerateUntil(MemberData::Gender::male);
    TestCharacterCreationSVG& creation = *Creation();
    for (BodyPart part : engine::Enum<BodyPart>::Values()) {
        const std::vector<std::string>& list = *creation.WorkingList(part);
        ASSERT_FALSE(list.empty());
        for (int index : {static_cast<int>(list.size()) - 1, 0}) {
            PressSliderAt(part, index);
            EXPECT_EQ(SliderOf(part)->Value(), static_cast<float>(index));
            EXPECT_EQ(PartOf(*man, part), list[static_cast<size_t>(index)])
                << engine::Enum<BodyPart>::Name(part) << " " << index;
            EXPECT_EQ(PartOf(*man, part).find("_f"), std::string::npos);
        }
    }
    const engine::Ref<engine::Image>& hair = creation.portrait->hair;
    ASSERT_TRUE(hair && hair->VectorImage());
    EXPECT_EQ(hair->VectorImage()->Name(), man->portraitDataSVG.hair) << "the portrait follows";
}

// Regression: the lists were taken as the latest generation left them, which may have been a
// candidate's or a spouse's of another gender; and a part the latest rare draw left out gave
// the position -1 and a face that changed without the player touching it.
TEST_F(CreationScreenTest, theSlidersWalkTheShownPersonsListsAndKeepAPartLeftOutOfThem) {
    DataController& run = Run();
    const MemberData::Gender other = run.Player()->gender == MemberData::Gender::male
                                         ? MemberData::Gender::female
                                         : MemberData::Gender::male;
    run.charGen->GenerateCharacter(false, false, other, 30,
                                   MemberData::SexualOrientation::homosexual,
                                   MemberData::MaritalStatus::none, 0, MemberData::Occupation::NONE,
                                   MemberData::PoliticalView::NONE);
    ChooseMode();
    const MemberRef player = Shown();
    const char* foreign = player->gender == MemberData::Gender::male ? "_f" : "_m";
    for (const std::string& hair : Creation()->characterGenerator->generated_hairs)
        EXPECT_EQ(hair.find(foreign), std::string::npos) << hair;

    auto& hairs = Creation()->characterGenerator->generated_hairs;
    const std::string kept = player->portraitDataSVG.hair;
    std::erase(hairs, kept);
    ASSERT_FALSE(hairs.empty());
    Creation()->SetSlider();
    EXPECT_EQ(SliderOf(BodyPart::hair)->Value(), 0);
    driver.Step(3);
    EXPECT_EQ(player->portraitDataSVG.hair, kept) << "the face keeps its part until moved";
    if (hairs.size() > 1) PressSliderAt(BodyPart::hair, 1);
    PressSliderAt(BodyPart::hair, 0);
    EXPECT_EQ(player->portraitDataSVG.hair, hairs[0]);
}

TEST_F(CreationScreenTest, anEmptyPartListLocksItsSliderAndSaysSo) {
    ChooseMode();
    Creation()->characterGenerator->generated_noses.clear();
    engine::LogCapture log;
    Creation()->SetSlider();
    engine::Slider* nose = SliderOf(BodyPart::nose);
    EXPECT_FALSE(nose->Interactable());
    EXPECT_EQ(nose->MaxValue(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No nose part to choose"));
}

TEST_F(CreationScreenTest, theKeysWalkTheControlsMoveASliderByOnePartPressAndGoBack) {
    ChooseMode();
    KeyboardPlayer keys{driver};
    const std::string slider = SliderPath(BodyPart::eye);
    ASSERT_TRUE(keys.TabTo(slider));
    engine::Slider* eye = SliderOf(BodyPart::eye);
    const std::vector<std::string>& eyes = *Creation()->WorkingList(BodyPart::eye);
    ASSERT_GE(eyes.size(), 2u);
    PressSliderAt(BodyPart::eye, 0);
    ASSERT_TRUE(keys.TabTo(slider));
    keys.Key(engine::KeyCode::RightArrow);
    EXPECT_EQ(eye->Value(), 1);
    EXPECT_EQ(Shown()->portraitDataSVG.eye, eyes[1]);
    keys.Key(engine::KeyCode::LeftArrow);
    EXPECT_EQ(Shown()->portraitDataSVG.eye, eyes[0]);

    ASSERT_TRUE(keys.Use(kPortrait));
    auto* button = engine::FindObjectOfType<CharacterCreatorPortraitButton>();
    EXPECT_TRUE(button->speechBubble->ActiveSelf());

    // A tutorial on screen takes the first back press.
    TutorialManager::SetTutorialsOn(true);
    ASSERT_TRUE(TutorialManager::Call(VOVER::Tutorial::Character_Creation));
    driver.Step(2);
    ASSERT_TRUE(TutorialManager::Showing());
    keys.Key(engine::KeyCode::Escape);
    EXPECT_TRUE(OnCreation());
    ASSERT_TRUE(Until([] { return !TutorialManager::Showing(); }));
    keys.Key(engine::KeyCode::Escape);
    ASSERT_TRUE(Until([] { return GameModeMenu::IsActive; }));
    EXPECT_FALSE(CharacterCreatorPortraitButton::IsActive);
}

TEST_F(CreationScreenTest, aFingerWorksEveryControl) {
    ChooseMode();
    const MemberRef first = Shown();
    ASSERT_TRUE(driver.Tap(std::string(kCard) + "NewCharacterButton"));
    driver.Step(2);
    ASSERT_NE(Shown(), first);
    engine::Slider* eye = SliderOf(BodyPart::eye);
    engine::Vector3 corners[4];
    eye->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    driver.TapAt({corners[2].x - 2, (corners[0].y + corners[2].y) / 2});
    driver.Step(2);
    EXPECT_EQ(eye->Value(), eye->MaxValue());
    EXPECT_EQ(Shown()->portraitDataSVG.eye, Creation()->WorkingList(BodyPart::eye)->back());
    ASSERT_TRUE(driver.Tap(kPortrait));
    driver.Step(2);
    auto* button = engine::FindObjectOfType<CharacterCreatorPortraitButton>();
    EXPECT_TRUE(button->speechBubble->ActiveSelf());
    ASSERT_TRUE(driver.Tap(std::string(kCanvas) + "BackButton"));
    ASSERT_TRUE(Until([] { return GameModeMenu::IsActive; }));
}

TEST_F(CreationScreenTest, theTextsFollowALanguageChange) {
    ChooseMode();
    const std::string hair = Label(SliderPath(BodyPart::hair) + "/Label");
    const std::string name = Label(std::string(kCard) + "CharacterName");
    Localisation::ChangeLanguage(Language::German);
    driver.Step(3);
    EXPECT_EQ(Label(SliderPath(BodyPart::hair) + "/Label"), "Haare");
    EXPECT_NE(Label(SliderPath(BodyPart::hair) + "/Label"), hair);
    EXPECT_EQ(Label(std::string(kCanvas) + "BackButton"), "Zurück");
    EXPECT_EQ(Label(std::string(kPortrait) + "/StartLabel"),
              Localisation::ui().BaseText(LocalisationUI::Base::Confirm));
    EXPECT_EQ(Label(std::string(kCard) + "NewCharacterButton"),
              Localisation::ui().CharSelection(Selection::NewCharacter));
    EXPECT_EQ(Label(std::string(kCard) + "CharacterName").substr(0, Shown()->fullName().size()),
              Shown()->fullName());
    Localisation::ChangeLanguage(Language::English);
    driver.Step(3);
    EXPECT_EQ(Label(std::string(kCard) + "CharacterName"), name);
}

// A new player's way into the first week, with the mouse only.
TEST_F(CreationScreenTest,
       aNewGameThroughCreationReachesTheFirstWeekWithTheGroupNamedAfterThePlayer) {
    ChooseMode();
    PressSliderAt(BodyPart::hair, 1);
    const MemberRef chosen = GenerateMarried();
    PressSliderAt(BodyPart::dress, 0);
    const std::string dress = chosen->portraitDataSVG.dress;
    ASSERT_TRUE(PressPortrait());
    ASSERT_TRUE(PressPortrait());
    ASSERT_TRUE(
        Until([] { return engine::SceneManager::GetActiveScene().Name() == "ChapterScreen"; }));
    ASSERT_TRUE(driver.RunUntil(
        [] { return engine::SceneManager::GetActiveScene().Name() == "PrologueScene"; }, 3000));
    auto* prologue = engine::FindObjectOfType<PrologueSceneController>();
    ASSERT_NE(prologue, nullptr);
    prologue->LoadGame();
    ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveScene().Name() == "Game_Ch01"; }));
    DataController& run = Run();
    EXPECT_EQ(run.Player(), chosen);
    EXPECT_EQ(run.Player()->portraitDataSVG.dress, dress);
    EXPECT_EQ(run.gameSystemData.groupName.rfind(chosen->lastName + "-", 0), 0u)
        << run.gameSystemData.groupName;
    EXPECT_EQ(Supporting(chosen->spouse.lock()), 1);
}

// The typer tells the end of the prologue to what follows it; once a story with nobody to hear
// its end logged an error on every new game.
TEST_F(CreationScreenTest, theProloguesTypedStoryEndsWithItsWayOnShownAndNoError) {
    ChooseMode();
    ASSERT_TRUE(PressPortrait());
    ASSERT_TRUE(PressPortrait());
    ASSERT_TRUE(driver.RunUntil(
        [] { return engine::SceneManager::GetActiveScene().Name() == "PrologueScene"; }, 3000));
    auto* prologue = engine::FindObjectOfType<PrologueSceneController>();
    ASSERT_NE(prologue, nullptr);
    ASSERT_TRUE(prologue->typer);
    engine::LogCapture log;
    prologue->typer->EndOfStory();
    driver.Step();
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    engine::GameObject* next = driver.Find("Prologue/Continue");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->ActiveInHierarchy());
}

}  // namespace
