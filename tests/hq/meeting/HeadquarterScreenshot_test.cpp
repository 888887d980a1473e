/*
 * Walks through the headquarters at a desktop and a phone size, checks that the texts fit their
 * boxes and saves pictures. For each language it switches first, enters the chapter scene anew,
 * and measures and shoots twice: at the meeting's first choices and in the room after the meeting.
 * A last picture shows the keyboard focus on the way out to the city map.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadquarterFixture.h"
#include "KeyboardPlayer.h"
#include "OffscreenScreens.h"
#include "base/GlobalEvent.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/ui/Text.h"
#include "hq/HQ_ClickablesController.h"
#include "localisation/Localisation.h"

namespace {

using Language = Localisation::Language;

// The headquarters and its meeting on the real content, drawn offscreen in every language.
class HeadquarterScreenshotTest : public HeadquarterFixture,
                                  public ::testing::WithParamInterface<ScreenSize> {
protected:
    std::unique_ptr<engine::sdl::SdlPlatform> platform;

    void SetUp() override {
        HeadquarterFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
    }
    // Steps once before drawing, so changes made just before the call reach the picture. What,
    // language and screen size all go into the file name, so no picture of a run overwrites
    // another.
    void Shoot(const std::string& what, Language language) {
        driver.Step();
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("hq_" + what + "_" + engine::Enum<Language>::Name(language) +
                                      "_" + GetParam().name + ".png"));
    }
    bool SwitchTo(Language language) { return SwitchLanguage(driver, language); }
    // Compares heights only, with one unit of tolerance: a box 40 high accepts a text of 41 but
    // not of 41.5.
    static bool Fits(const engine::Text& text) {
        const engine::Rect box = text.gameObject().GetComponent<engine::RectTransform>()->GetRect();
        return text.PreferredHeight() <= box.height + 1;
    }
    // Every caption and label on screen fits its box.
    void ExpectShownTextsFit(Language language, int atLeast) {
        // A failed assertion leaves only this helper; the calling test goes on.
        engine::GameObject* room = driver.Find("ChapterCanvas/Headquarter");
        ASSERT_NE(room, nullptr);
        int shown = 0;
        for (engine::Text* text : room->GetComponentsInChildren<engine::Text>()) {
            if (text->GetText().empty()) continue;
            ++shown;
            EXPECT_TRUE(Fits(*text))
                << text->gameObject().Parent()->Name() << " \"" << text->GetText()
                << "\" overflows in " << engine::Enum<Language>::Name(language);
        }
        // The minimum keeps the check from passing merely because few or no texts were found.
        EXPECT_GE(shown, atLeast) << engine::Enum<Language>::Name(language);
    }
};

}  // namespace

TEST_P(HeadquarterScreenshotTest, theRoomAndItsMeetingFitInEveryLanguage) {
    DataController& run = StartRun(3, true);
    run.memberCandidates.push_back(
        run.GeneratePerson(MemberData::Gender::female, 30, 0, MemberData::SexualOrientation::none));
    // A copy, put back before each scene entry, so a meeting played in one language cannot change
    // the events the next one has to choose from.
    const auto pool = MemberEventController::instance->potencialMemberEvents;
    for (Language language : kEveryLanguage) {
        ASSERT_TRUE(SwitchTo(language)) << engine::Enum<Language>::Name(language);
        MemberEventController::instance->potencialMemberEvents = pool;
        ASSERT_TRUE(EnterChapterScene());
        ASSERT_TRUE(ToHeadquarter());
        HQ_HeadQuarterController* hq = Headquarter();
        ASSERT_TRUE(hq && hq->InkActive()) << engine::Enum<Language>::Name(language);
        ASSERT_TRUE(driver.RunUntil([&] { return ChoicesReady(*hq->inkSequence.Get()); }, 3000));
        driver.AdvanceSeconds(1);
        ExpectShownTextsFit(language, 2);
        Shoot("meeting", language);
        ASSERT_TRUE(PlayMeetingThrough());
        // Opens the labels of another member and of the player, so that their texts are measured
        // too; the room must then show at least five texts.
        HQ_ClickablesController::instance->Show(1);
        HQ_ClickablesController::instance->Show(0);
        driver.Step(2);
        ExpectShownTextsFit(language, 5);
        Shoot("room", language);
    }
    // Runs once after the loop, so this picture is in the last language only.
    KeyboardPlayer keys(driver);
    EXPECT_TRUE(keys.TabTo("ChapterCanvas/Headquarter/ToCityMap"));
    Shoot("focus", Localisation::CurrentLanguage());
}

INSTANTIATE_TEST_SUITE_P(Screens, HeadquarterScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "desktop"},
                                           ScreenSize{720, 1560, "phone"}),
                         [](const auto& info) { return std::string(info.param.name); });
