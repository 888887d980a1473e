#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/audio/AudioCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/PersistentInterface.h"
#include "ui/TextMeshTyper.h"
#include "ui/TextMeshTyperFollowUp.h"

namespace {

class TextRevealTest : public ShellFixture {
protected:
    void SetUp() override {
        // Short frames, so a 0.05 s step is five frames rather than two rounded-up ones.
        driver.SetFrameStep(0.01);
        CreateSoundManager(Scene());
        auto* canvas = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvas->gameObject().AddComponent<engine::Canvas>();
        auto* field = engine::RectTransform::CreateObject("Story", &canvas->gameObject());
        field->SetSizeDelta({1600, 400});
        text = field->gameObject().AddComponent<engine::Text>();
        typer = field->gameObject().AddComponent<TextMeshTyper>();
        typer->m_TextComponent = engine::Ref<engine::Text>(text);
        continueButton = engine::GameObject::Create("Continue", &field->gameObject());
        continueButton->SetActive(false);
        auto* followUp = engine::GameObject::Create("FollowUp", &field->gameObject())
                             ->AddComponent<TextMeshTyperFollowUp>();
        followUp->objectToActivate = engine::Ref<engine::GameObject>(continueButton);
        driver.Step();
    }

    // Every visible limit the typer sets, in order, until it logs the end.
    std::vector<int> RevealUntilEnd(engine::LogCapture& capture, int maxFrames = 400) {
        std::vector<int> limits{text->MaxVisibleCharacters()};
        for (int frame = 0; frame < maxFrames && !capture.Contains("end of story"); ++frame) {
            driver.Step();
            if (text->MaxVisibleCharacters() != limits.back())
                limits.push_back(text->MaxVisibleCharacters());
        }
        return limits;
    }

    engine::AudioSource& TypingSource() { return *SoundManager::instance->sfxAudioSource; }

    engine::Text* text = nullptr;
    TextMeshTyper* typer = nullptr;
    engine::GameObject* continueButton = nullptr;
};

std::vector<int> Count(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

}  // namespace

TEST_F(TextRevealTest, charactersAppearOneStepAtATimeThenTheTyperFinishes) {
    engine::LogCapture capture;
    engine::AudioCapture audio;
    typer->StartPrintingStory("Ten chars!");
    EXPECT_TRUE(TypingSource().IsPlaying());
    EXPECT_TRUE(TypingSource().Loop());
    const double start = engine::Time::timeAsDouble();
    EXPECT_EQ(RevealUntilEnd(capture), Count(0, 10));
    // Eleven steps of at least 0.05 s each (a wait ends on the first frame at or past it).
    const double elapsed = engine::Time::timeAsDouble() - start;
    EXPECT_GE(elapsed, 11 * 0.05 - 1e-6);
    EXPECT_LE(elapsed, 11 * 0.06 + 1e-6) << "the end comes one step after the last character";
    EXPECT_FALSE(TypingSource().IsPlaying());
    EXPECT_TRUE(capture.Contains("FollowUp received message."));
    EXPECT_TRUE(continueButton->ActiveSelf());
}

TEST_F(TextRevealTest, wordsAppearWholeUpToTheEndOfEachWord) {
    engine::LogCapture capture;
    typer->revealWordByWord = true;
    typer->StartPrintingStory("one two three");
    EXPECT_EQ(RevealUntilEnd(capture), (std::vector<int>{0, 3, 7, 13}));
}

TEST_F(TextRevealTest, anEmptyStoryRevealsTheTextAlreadyThere) {
    engine::LogCapture capture;
    text->SetText("abc");
    typer->StartPrintingStory("");
    EXPECT_EQ(RevealUntilEnd(capture), Count(0, 3));
}

TEST_F(TextRevealTest, holdingTheLeftButtonHurriesToOneStepPerFrameAtAHigherPitch) {
    engine::LogCapture capture;
    typer->StartPrintingStory(std::string(40, 'x'));
    driver.Step(3);
    driver.MouseButton(0, true);
    EXPECT_FLOAT_EQ(TypingSource().Pitch(), 1.2f);
    int before = text->MaxVisibleCharacters();
    driver.Step(10);
    // The wait already running ends first; from then on one character per frame.
    EXPECT_GE(text->MaxVisibleCharacters(), before + 9) << "one character per frame";
    EXPECT_LE(text->MaxVisibleCharacters(), before + 10);
    driver.MouseButton(0, false);
    EXPECT_FLOAT_EQ(TypingSource().Pitch(), 1.f);
    EXPECT_FLOAT_EQ(typer->timeBetweenCharactersUsed, 0.05f);
    before = text->MaxVisibleCharacters();
    driver.AdvanceSeconds(0.5);
    EXPECT_GE(text->MaxVisibleCharacters() - before, 8) << "back to one character per 0.05 s";
    EXPECT_LE(text->MaxVisibleCharacters() - before, 10);
}

TEST_F(TextRevealTest, aRightClickBeforeOrAfterTheRevealLeavesTheWholeTextShown) {
    text->SetText(std::string(200, 'x'));
    const int whole = text->MaxVisibleCharacters();
    driver.ClickAt({10, 10}, 1);
    EXPECT_EQ(text->MaxVisibleCharacters(), whole) << "not started";
    engine::LogCapture capture;
    typer->StartPrintingStory("");
    typer->EndOfStory();
    const int shown = text->MaxVisibleCharacters();
    EXPECT_GE(shown, 200);
    driver.ClickAt({10, 10}, 1);
    EXPECT_EQ(text->MaxVisibleCharacters(), shown) << "ended";
}

TEST_F(TextRevealTest, aTyperSwitchedOffMidStoryStopsTheTypewriter) {
    typer->StartPrintingStory(std::string(200, 'x'));
    driver.Step(3);
    ASSERT_TRUE(TypingSource().IsPlaying());
    typer->gameObject().SetActive(false);
    EXPECT_FALSE(TypingSource().IsPlaying());
}

TEST_F(TextRevealTest, aRightClickJumpsAheadAndTheRevealGoesOnFromThere) {
    engine::LogCapture capture;
    typer->StartPrintingStory(std::string(200, 'x'));
    ASSERT_TRUE(driver.RunUntil([&] { return text->MaxVisibleCharacters() == 5; }));
    driver.ClickAt({10, 10}, 1);
    EXPECT_GE(text->MaxVisibleCharacters(), 55);
    EXPECT_LE(text->MaxVisibleCharacters(), 57);
    const int after = text->MaxVisibleCharacters();
    driver.AdvanceSeconds(0.2);
    EXPECT_GT(text->MaxVisibleCharacters(), after);
}
