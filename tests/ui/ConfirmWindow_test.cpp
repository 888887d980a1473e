#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "scenes/PersistentInterface.h"

namespace {

constexpr const char* kYes = "ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/YesButton";
constexpr const char* kNo = "ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/NoButton";

class ConfirmWindowTest : public ShellFixture {
protected:
    void SetUp() override {
        window = &CreateConfirmWindow(Scene());
        driver.Step();
    }
    std::string CardText() const { return window->proposition->GetText(); }
    bool NoButtonShown() const { return window->noButton->ActiveSelf(); }

    ConfirmWindow* window = nullptr;
};

}  // namespace

TEST_F(ConfirmWindowTest, aTitleStandsABlankLineAboveTheQuestion) {
    const std::string question = Localisation::ui().BaseText(LocalisationUI::Base::ConfirmText);
    ASSERT_TRUE(ConfirmWindow::Instantiate(ConfirmWindow::Type::LoadSaveGame, ""));
    EXPECT_EQ(CardText(), question);
    ASSERT_TRUE(ConfirmWindow::Instantiate(ConfirmWindow::Type::LoadSaveGame, "Load saved game"));
    EXPECT_EQ(CardText(), "Load saved game\n\n" + question);
    EXPECT_TRUE(ConfirmWindow::IsVisible());
    EXPECT_TRUE(NoButtonShown());
}

TEST_F(ConfirmWindowTest, anUndefinedKindAsksGenericallyAndWarns) {
    engine::LogCapture capture;
    ConfirmWindow::Instantiate(ConfirmWindow::Type::NONE, "");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Confirm Window undefined for NONE"));
    ConfirmWindow::Instantiate(static_cast<ConfirmWindow::Type>(42), "");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Confirm Window undefined for 42"));
    EXPECT_EQ(CardText(), Localisation::ui().BaseText(LocalisationUI::Base::ConfirmText));
}

TEST_F(ShellFixture, withoutADialogQuestionsAreRefused) {
    engine::LogCapture capture;
    EXPECT_FALSE(ConfirmWindow::Instantiate(ConfirmWindow::Type::DeleteSaveGame, "slot"));
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Warning,
                         "Confirm\tCalled Initialise without instance!\n\tDeleteSaveGame slot"));
    bool called = false;
    EXPECT_FALSE(ConfirmWindow::InstantiateVexa(
        "body", [&](bool) { called = true; }, true));
    EXPECT_TRUE(ConfirmWindow::vexaQuestions.empty());
    EXPECT_FALSE(called);
}

TEST_F(ConfirmWindowTest, theYesButtonReachesEveryListenerInOrderThenHidesTheCard) {
    std::vector<std::string> heard;
    ConfirmWindow::Instantiate(ConfirmWindow::Type::ReturnToMain, "");
    ConfirmWindow::QuestionAnswer.Subscribe(
        [&](bool a) { heard.push_back(a ? "first yes" : "first no"); });
    ConfirmWindow::QuestionAnswer.Subscribe(
        [&](bool a) { heard.push_back(a ? "second yes" : "second no"); });
    ASSERT_TRUE(driver.Click(kYes));
    EXPECT_EQ(heard, (std::vector<std::string>{"first yes", "second yes"}));
    EXPECT_FALSE(ConfirmWindow::IsVisible());
}

// Regression: the dialog kept one answer action, so a second free-text question asked before
// the first was answered took the first one's action, and the first answer ran it twice.
TEST_F(ConfirmWindowTest,
       twoFreeTextQuestionsAskedBeforeEitherIsAnsweredEachReachTheirOwnActionOnce) {
    std::vector<std::string> answers;
    ASSERT_TRUE(ConfirmWindow::InstantiateVexa(
        "First question", [&](bool a) { answers.push_back(a ? "1 yes" : "1 no"); }, true));
    ASSERT_TRUE(ConfirmWindow::InstantiateVexa(
        "Second question", [&](bool a) { answers.push_back(a ? "2 yes" : "2 no"); }, false));
    EXPECT_EQ(CardText(), "First question");
    EXPECT_TRUE(NoButtonShown());

    ASSERT_TRUE(driver.Click(kNo));
    EXPECT_EQ(answers, std::vector<std::string>{"1 no"});
    EXPECT_TRUE(ConfirmWindow::IsVisible());
    EXPECT_EQ(CardText(), "Second question");
    EXPECT_FALSE(NoButtonShown()) << "the second question offers only yes";

    ASSERT_TRUE(driver.Click(kYes));
    EXPECT_EQ(answers, (std::vector<std::string>{"1 no", "2 yes"}));
    EXPECT_FALSE(ConfirmWindow::IsVisible());

    ConfirmWindow::Instantiate(ConfirmWindow::Type::LoadSaveGame, "");
    ASSERT_TRUE(driver.Click(kYes));
    EXPECT_EQ(answers.size(), 2u) << "an answered question never hears a later answer";
}

TEST_F(ConfirmWindowTest, aQuestionKindAskedOverAWaitingFreeTextQuestionKeepsTheAnswersApart) {
    std::vector<std::string> answers;
    ConfirmWindow::InstantiateVexa(
        "Cloud save", [&](bool a) { answers.push_back(a ? "cloud yes" : "cloud no"); }, true);
    ConfirmWindow::Instantiate(ConfirmWindow::Type::DeleteSaveGame, "");
    auto id = ConfirmWindow::QuestionAnswer.Subscribe(
        [&](bool a) { answers.push_back(a ? "delete yes" : "delete no"); });
    ASSERT_TRUE(driver.Click(kNo));
    ConfirmWindow::QuestionAnswer.Unsubscribe(id);
    EXPECT_EQ(answers, std::vector<std::string>{"delete no"});
    EXPECT_EQ(CardText(), "Cloud save") << "the waiting question gets the card back";
    ASSERT_TRUE(driver.Click(kYes));
    EXPECT_EQ(answers, (std::vector<std::string>{"delete no", "cloud yes"}));
}

TEST_F(ConfirmWindowTest, anAnswerActionMayAskTheNextQuestion) {
    std::vector<std::string> answers;
    ConfirmWindow::InstantiateVexa(
        "Overwrite?",
        [&](bool) {
            answers.push_back("overwrite");
            ConfirmWindow::InstantiateVexa(
                "Done.", [&](bool) { answers.push_back("done"); }, false);
        },
        true);
    ASSERT_TRUE(driver.Click(kYes));
    EXPECT_TRUE(ConfirmWindow::IsVisible());
    EXPECT_EQ(CardText(), "Done.");
    ASSERT_TRUE(driver.Click(kYes));
    EXPECT_EQ(answers, (std::vector<std::string>{"overwrite", "done"}));
}

TEST_F(ConfirmWindowTest, aNewDialogReplacesTheOldOneAtOnce) {
    ConfirmWindow& second = CreateConfirmWindow(Scene());
    driver.Step();
    EXPECT_EQ(ConfirmWindow::instance.Get(), &second);
    EXPECT_EQ(engine::FindObjectsOfType<ConfirmWindow>(true).size(), 1u);
}
