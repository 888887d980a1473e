/*
 * Checks the screen on which a new member is chosen: what candidates say about their skills, how
 * the buttons show filled and empty places, and how a hire is offered, withdrawn and carried out.
 * Choosing and hiring are two steps: a click on a candidate makes them speak and shows the hire
 * button, and only that button changes the group. The screen fills its buttons from the
 * controller's candidate list, so the tests change that list and then open or update the screen.
 * The last tests cover the keyboard and the ties to the mission results.
 */
#include <gtest/gtest.h>

#include <string>

#include "HireTestWorld.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "recruitment/CandidateScreenBuilder.h"
#include "recruitment/PickMemberScreenController.h"
#include "recruitment/PotentialMemberButtonData.h"
#include "resolution/MissionController.h"
#include "support/RealShortTexts.h"

namespace {

// Three ratings and the whole speech they should give, one sentence per skill in the order of the
// fields.
struct SpeechCase {
    int conspiracy, empathy, propaganda;
    const char* expected;
};

// GoogleTest finds this by its name and prints a failing case as 2/5/7 instead of as raw bytes.
void PrintTo(const SpeechCase& c, std::ostream* os) {
    *os << c.conspiracy << "/" << c.empathy << "/" << c.propaganda;
}

class SkillSpeechTest : public ::testing::TestWithParam<SpeechCase> {
protected:
    TestWorld world;
};

TEST_P(SkillSpeechTest, theCandidateSpeaksOneSentencePerSkillByItsRating) {
    // The expected speeches are the game's real sentences, so the real texts have to be loaded
    // first.
    ASSERT_TRUE(UseRealShortTexts(world));
    const SpeechCase c = GetParam();
    auto person = HireTestWorld::Person("Speaker", 1, c.conspiracy, c.empathy, c.propaganda);
    EXPECT_EQ(PotentialMemberButtonData::GenerateSpeechAboutOwnSkills(*person), c.expected);
}

// Over the five cases each skill takes five different ratings, so every sentence in the table is a
// different one. The space after the last sentence is part of the expected speech, since each
// sentence brings its own.
INSTANTIATE_TEST_SUITE_P(
    Ratings, SkillSpeechTest,
    ::testing::Values(
        SpeechCase{2, 5, 7,
                   "I am not very good at hiding or covering my tracks. I am really good with "
                   "people. I am a propaganda expert. "},
        SpeechCase{3, 4, 2,
                   "I am okay at hiding and covering my tracks. I am pretty good at reading and "
                   "talking to people. Propaganda is not my thing. "},
        SpeechCase{4, 3, 5,
                   "I am good at hiding and covering my tracks. Sometimes I get other people - "
                   "sometimes I don't. I am very good when it comes to propaganda. "},
        SpeechCase{5, 6, 4,
                   "I am very good at hiding. No one will know I was there. I am a people person. "
                   "Everybody likes me. Making up slogans, writing leaflets - all things I am good "
                   "at. "},
        SpeechCase{6, 1, 3,
                   "I am like a shadow. No one is finding my tracks. I don't get other people. Why "
                   "aren't they all like me? I can write a leaflet or come up with a slogan if I "
                   "have to. "}),
    [](const auto& info) {
        // Gives names such as C2E5P7; a test name may not hold the slashes that PrintTo uses.
        return "C" + std::to_string(info.param.conspiracy) + "E" +
               std::to_string(info.param.empathy) + "P" + std::to_string(info.param.propaganda);
    });

// In Japanese and Chinese the sentences follow each other without a space, as those languages
// write them; elsewhere a space parts them. Either way the candidate speaks the language chosen.
TEST(SkillSpeechLanguages, theCandidateSpeaksThePlayersLanguageWithItsOwnSpacing) {
    struct Case {
        keys::Language language;
        const char* expected;
    };
    // All languages use the ratings 2, 5 and 7, so only the texts and their spacing differ. German
    // ends with a space like English, the other two do not.
    const Case cases[] = {
        {keys::Language::German,
         "Im Verstecken und Spurenverwischen bin ich nicht besonders gut. Ich kann wirklich gut "
         "mit Menschen. Propaganda ist mein Fach. "},
        {keys::Language::Japanese,
         "身を隠したり足跡を消したりするのは、あまり得意じゃない。人と接するのは本当に得意だ。"
         "宣伝なら任せてほしい。"},
        {keys::Language::SimplifiedChinese,
         "我不太会隐蔽，也不太会掩盖行踪。我跟人打交道真的很在行。我是宣传的行家。"},
    };
    for (const Case& c : cases) {
        // A new world for each language, so no texts of the language before remain in use.
        TestWorld world;
        ASSERT_TRUE(UseRealShortTexts(world, c.language));
        auto person = HireTestWorld::Person("Speaker", 1, 2, 5, 7);
        EXPECT_EQ(PotentialMemberButtonData::GenerateSpeechAboutOwnSkills(*person), c.expected)
            << engine::Enum<keys::Language>::Name(c.language);
    }
}

class CandidateButtonsTest : public ::testing::Test {
protected:
    // The step after opening gives the screen a frame to settle before a test reads or clicks it.
    void Open() {
        PickMemberScreenController::Open();
        run.world.driver.Step();
    }
    // The index counts from 0 and is not checked, so it must be one of the screen's places.
    engine::Button* ButtonAt(int i) {
        return screen->potentialMemberButtons[static_cast<std::size_t>(i)].Get();
    }
    PotentialMemberButtonData* DataAt(int i) {
        return ButtonAt(i)->gameObject().GetComponent<PotentialMemberButtonData>();
    }
    // Goes through the driver by the object's path, as a player's click would, instead of calling
    // the screen's handler.
    void Click(int i) {
        ASSERT_TRUE(run.world.driver.Click("HireCanvas/CandidateScreen/Card/Candidates/Candidate" +
                                           std::to_string(i)));
    }
    void ClickHire() {
        ASSERT_TRUE(run.world.driver.Click("HireCanvas/CandidateScreen/Card/Hire"));
    }
    // Asks for the whole hierarchy, so a closed screen offers no hire even if the button itself is
    // switched on.
    bool HireOffered() const { return screen->hireButton->gameObject().ActiveInHierarchy(); }
    std::string Description() const { return screen->description->GetText(); }
    static std::string Short(VOVER::ShortUItext key) {
        return Localisation::texts().ShortUItext(key);
    }

    // Has to be declared before the screen: members are built in this order, and the screen is
    // built onto this world's canvas.
    HireTestWorld run;
    engine::LogCapture log;
    PickMemberScreenController* screen = CandidateScreenBuilder::Build(run.canvas->gameObject());
};

TEST_F(CandidateButtonsTest, placesWithoutACandidateShowTheSilhouetteAndCannotBePressed) {
    run.Candidates(2);
    Open();
    ASSERT_TRUE(screen->gameObject().ActiveSelf());
    EXPECT_EQ(Description(), Short(VOVER::ShortUItext::Hiring_Choose));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(ButtonAt(i)->Interactable());
        // Place i shows entry i of the candidate list; later tests rely on this when they change
        // the list.
        EXPECT_EQ(DataAt(i)->memberData,
                  run.controller->memberCandidates[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(DataAt(i)->emptySilouhette->gameObject().ActiveSelf());
        EXPECT_TRUE(DataAt(i)->statFrame->ActiveSelf());
    }
    // With two candidates, index 2 is the first place without one.
    PotentialMemberButtonData* empty = DataAt(2);
    EXPECT_FALSE(ButtonAt(2)->Interactable());
    EXPECT_TRUE(empty->emptySilouhette->gameObject().ActiveSelf());
    EXPECT_FALSE(empty->statFrame->ActiveSelf());
    EXPECT_FALSE(empty->ageJobsPolitics->ActiveSelf());
    EXPECT_EQ(empty->memberNameText->GetText(),
              Localisation::ui().HQText(LocalisationUI::HQ::HireMemberNoCandidate));
}

TEST_F(CandidateButtonsTest, theFirstClickSpeaksAndOffersTheHireWhichOnlyTheHireButtonCarriesOut) {
    run.Candidates(3);
    run.controller->memberCandidates[1]->conspiracy = 2;
    Open();
    // A copy of the list's entry, because the entry itself leaves the list when this person is
    // hired.
    const auto b = run.controller->memberCandidates[1];
    Click(0);
    EXPECT_TRUE(DataAt(0)->firstSelected);
    Click(1);
    // Only one candidate can be chosen at a time: the second click silences the first as well as
    // choosing anew.
    EXPECT_FALSE(DataAt(0)->firstSelected) << "another click forgets the first one";
    EXPECT_FALSE(DataAt(0)->speechBubble->ActiveSelf());
    // Green is enough to tell the two grounds apart, because the red one has less green than red
    // while white has it in full.
    EXPECT_EQ(DataAt(0)->dropArea->GetColor().g, 1.f) << "the silent one's ground is white again";
    EXPECT_TRUE(DataAt(1)->speechBubble->ActiveSelf());
    EXPECT_EQ(DataAt(1)->speechText->GetText(),
              PotentialMemberButtonData::GenerateSpeechAboutOwnSkills(*b));
    const engine::Color speaking = DataAt(1)->dropArea->GetColor();
    EXPECT_GT(speaking.r, speaking.g) << "the speaker's ground turns red";
    // The group starts with 3 members, and two clicks on candidates have not changed that.
    EXPECT_EQ(run.controller->GroupSize(), 3);

    // Shown again, the screen starts silent: the first click speaks again instead of hushing.
    screen->gameObject().SetActive(false);
    Open();
    EXPECT_FALSE(HireOffered()) << "nobody is chosen yet";
    Click(1);
    EXPECT_TRUE(DataAt(1)->speechBubble->ActiveSelf());
    EXPECT_TRUE(HireOffered());
    EXPECT_EQ(screen->hireButton->GetComponentInChildren<engine::Text>()->GetText(),
              Localisation::ui().HQText(LocalisationUI::HQ::HireMemberConfirm));
    // A second click on the same person, as a hasty double click gives, withdraws the offer.
    Click(1);
    EXPECT_EQ(run.controller->GroupSize(), 3);
    EXPECT_FALSE(DataAt(1)->speechBubble->ActiveSelf());
    EXPECT_FALSE(HireOffered());
    // The third click on the same person chooses them again, so the offer goes on and off with
    // each click.
    Click(1);
    ASSERT_TRUE(HireOffered());
    ClickHire();
    EXPECT_EQ(run.controller->GroupSize(), 4);
    EXPECT_EQ(run.controller->allMemberData.back(), b);
    // The hired person moves from one list to the other: the group grows from 3 to 4 and the
    // candidates shrink from 3 to 2. Place 1 then shows whoever stood behind them.
    EXPECT_EQ(run.controller->memberCandidates.size(), 2u);
    EXPECT_TRUE(screen->gameObject().ActiveSelf()) << "without vanishing the screen stays";
    EXPECT_NE(DataAt(1)->memberData, b) << "the buttons are drawn anew";
    EXPECT_FALSE(HireOffered()) << "the drawn buttons start unchosen";
}

TEST_F(CandidateButtonsTest, aFullGroupSaysSoAndNoButtonCanBePressed) {
    run.Candidates(2);
    run.FillGroup();
    Open();
    EXPECT_EQ(Description(), Short(VOVER::ShortUItext::Hiring_GroupFull));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ButtonAt(i)->Interactable());
    // The handlers are called directly, since a button that cannot be pressed would never reach
    // them. They have to refuse a full group by themselves.
    screen->OnMemberClick(ButtonAt(0));
    EXPECT_FALSE(HireOffered());
    screen->HireChosen();
    EXPECT_EQ(run.controller->memberCandidates.size(), 2u);
}

TEST_F(CandidateButtonsTest, aButtonWhoseCandidateIsGoneStandsEmptyAndHiresNobody) {
    run.Candidates(2);
    Open();
    Click(1);
    // The chosen candidate disappears while the screen still shows them. Hiring then has to notice
    // this, log a warning and leave the group at 3.
    run.controller->memberCandidates.pop_back();
    screen->HireChosen();
    EXPECT_EQ(run.controller->GroupSize(), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no longer waiting"));
    // Until this update the button still shows the candidate who is gone.
    screen->UpdateMemberButtons();
    EXPECT_FALSE(ButtonAt(1)->Interactable());
    EXPECT_TRUE(DataAt(1)->emptySilouhette->gameObject().ActiveSelf());
    // kNoButton is the answer for null as well as for a button that is not on the screen.
    EXPECT_EQ(screen->GetMemberButtonIndex(nullptr), PickMemberScreenController::kNoButton);
    // A button from elsewhere counts as none of the screen's places and hires nobody.
    auto* foreign = engine::GameObject::Create("Foreign")->AddComponent<engine::Button>();
    EXPECT_EQ(screen->GetMemberButtonIndex(foreign), PickMemberScreenController::kNoButton);
    screen->AddPotentialMemberToGroup(foreign);
    EXPECT_EQ(run.controller->GroupSize(), 3);
    EXPECT_EQ(run.controller->memberCandidates.size(), 1u);
    // The list now has an entry for place 1, but it is null, so counting the entries is not enough
    // to tell whether a place is filled.
    run.controller->memberCandidates.push_back(nullptr);
    screen->UpdateMemberButtons();
    EXPECT_FALSE(ButtonAt(1)->Interactable()) << "an empty entry of the list is no candidate";
}

TEST_F(CandidateButtonsTest, theHireThatFillsTheGroupEndsFindMemberActionsAndTheResultsSkipThem) {
    run.Candidates(2);
    // Stops one short of the limit, so that the single hire below fills the group. The size grows
    // with each filler and gives each a different number: 63 for the first, then 64.
    while (run.controller->GroupSize() < run.controller->maxMember - 1)
        run.controller->allMemberData.push_back(
            HireTestWorld::Person("Filler", 60 + run.controller->GroupSize()));
    auto findRow = std::make_shared<ActionData>();
    findRow->actionKey = keys::ActionKey::FIND_MEMBER;
    findRow->actionType = keys::ActionType::FIND_MEMBER;
    auto otherRow = std::make_shared<ActionData>();
    otherRow->actionKey = keys::ActionKey::PRINT_FLYER;
    otherRow->actionType = keys::ActionType::PRINT_FLYER;
    // Makes an action below the controller's object with the given row, and returns a Ref, which
    // turns false once the action is destroyed. The checks at the end read it that way.
    auto action = [&](const ActionData::Ref& row) {
        engine::GameObject* object =
            engine::GameObject::Create("Action", &run.controller->gameObject());
        auto* made = object->AddComponent<ActionObject>();
        made->actionData = row;
        made->actionKey = row->actionKey;
        return engine::Ref<ActionObject>(made);
    };
    engine::Ref<ActionObject> finding = action(findRow);
    engine::Ref<ActionObject> printing = action(otherRow);
    auto* results = engine::GameObject::Create("Results")->AddComponent<MissionController>();
    // The order matters for the indices below: outcome 0 belongs to the find-member action,
    // outcome 1 to the printing.
    for (const auto& each : {finding, printing}) {
        auto outcome = std::make_shared<MissionOutcome>();
        outcome->mission = each;
        results->missionOutcomes.push_back(outcome);
    }
    Open();
    Click(0);
    ClickHire();
    EXPECT_EQ(run.controller->GroupSize(), run.controller->maxMember);
    EXPECT_FALSE(finding) << "the find-member action is over";
    EXPECT_TRUE(printing);
    // Outcome 0 has lost its action, so the search from 0 stops at 1.
    EXPECT_EQ(results->NextStandingOutcome(0), 1) << "the results walk steps over it";
    // A start past the last outcome comes back unchanged, which tells the caller that none is
    // left.
    EXPECT_EQ(results->NextStandingOutcome(2), 2);
}

TEST_F(CandidateButtonsTest, theKeysReachTheCandidatesAndEscapeLeavesWithoutHiring) {
    run.Candidates(2);
    Open();
    auto* events = engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->CurrentSelectedGameObject(), &ButtonAt(0)->gameObject())
        << "the first candidate has the keys' focus";
    // Return presses the focused candidate just as a click would, and the focus then moves to the
    // hire button.
    run.world.driver.PressKey(engine::KeyCode::Return);
    run.world.driver.Step(2);
    EXPECT_TRUE(DataAt(0)->firstSelected);
    EXPECT_EQ(events->CurrentSelectedGameObject(), &screen->hireButton->gameObject())
        << "the keys go on to the offer";
    run.world.driver.PressKey(engine::KeyCode::Escape);
    run.world.driver.Step(2);
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
    // Somebody was chosen and the hire was on offer, yet leaving with Escape drops it.
    EXPECT_EQ(run.controller->GroupSize(), 3);
}

TEST_F(CandidateButtonsTest, vanishingAfterOneHireClosesAndHandsBackToTheResults) {
    // The fixture's own screen has to go first; otherwise two screens would answer to the same
    // path when the driver clicks. The new one is built to vanish after a hire.
    engine::DestroyImmediate(&screen->gameObject());
    screen = CandidateScreenBuilder::Build(run.canvas->gameObject(), true);
    auto* results = engine::GameObject::Create("Results")->AddComponent<MissionController>();
    // Counts the calls instead of noting that one came, so handing back twice would fail as well.
    int continued = 0;
    results->afterHireScreen = [&continued] { ++continued; };
    run.Candidates(1);
    Open();
    Click(0);
    ClickHire();
    EXPECT_EQ(run.controller->GroupSize(), 4);
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
    EXPECT_EQ(continued, 1);
}

}  // namespace
