/*
 * Starts the game on its real content, plays short stretches of it and checks the sound, log
 * lines, ages and risk words that come out. Every test calls StartPersistent first, because the
 * controller, the message log and the localisation are reached through static instances that are
 * read only after it. Effects that take several frames are waited for by stepping the fixture's
 * driver, either a fixed number of times or until a condition holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/VOVER_Scene.h"
#include "engine/audio/AudioCapture.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/VexaLocalisation.h"
#include "support/RealContentFixture.h"
#include "ui/GameMessageLog.h"

namespace {

using Chapter = GameSystemData::Chapter;

class PersistentPlayTest : public RealContentFixture {
protected:
    static std::shared_ptr<MemberData> Person(const std::string& first, const std::string& last) {
        // Initialize runs before the names are set, so nothing it fills in can overwrite them.
        auto person = std::make_shared<MemberData>();
        person->Initialize();
        person->surName = first;
        person->lastName = last;
        return person;
    }

    std::vector<std::string> ShownLines() const {
        std::vector<std::string> shown;
        // Empty entries of the log are skipped, so the count waited for below is of real lines
        // only.
        for (const auto& line : GameMessageLog::instance->currentLog)
            if (line) shown.push_back(line->message);
        return shown;
    }
};

TEST_F(PersistentPlayTest, theControllersFirstFramePlaysTheNewRoundSound) {
    // Has to exist before the start, since the sound belongs to the very first frame and would
    // otherwise go unrecorded.
    engine::AudioCapture capture;
    ASSERT_TRUE(StartPersistent());
    const auto plays = capture.Of(engine::AudioRecordKind::Play);
    EXPECT_TRUE(std::any_of(plays.begin(), plays.end(),
                            [](const engine::AudioRecord& r) { return r.clip == "sfx_NewRound"; }));
}

// Regression: every return to the main menu built a second framework-text keeper, which
// logged an error and destroyed itself.
TEST_F(PersistentPlayTest, aReturnToTheMainMenuKeepsTheOneLocalisationItHas) {
    ASSERT_TRUE(StartPersistent());
    Localisation* kept = Localisation::instance.Get();
    ASSERT_NE(kept, nullptr);
    engine::LogCapture log;
    bool loaded = false;
    // Subscribed before the load is asked for, so that an early finish is not missed.
    DataController::LoadFinished.Subscribe([&loaded] { loaded = true; });
    VOVER_Scene::Load_Persistent_DeleteDataController();
    ASSERT_TRUE(driver.RunUntil([&] { return loaded; }, 60));
    EXPECT_FALSE(log.Contains("Multiple VexaLocalisation Found"));
    EXPECT_EQ(Localisation::instance.Get(), kept);
    EXPECT_NE(VexaLocalisation::instance.Get(), nullptr);
}

TEST_F(PersistentPlayTest, aMembersInjuryDeathAndEnergyShowInTheMessageLog) {
    ASSERT_TRUE(StartPersistent());
    ASSERT_TRUE(GameMessageLog::instance);
    DataController& controller = *DataController::instance.Get();
    auto ida = Person("Ida", "Brenner");
    controller.allMemberData = {ida};
    ida->energy = 50;
    controller.ChangeEnergy(*ida, -20);
    // Two injuries in a row: the first gives the line about being injured, the second the one
    // about her death.
    ida->Injure(2);
    ida->Injure(1);
    ASSERT_TRUE(driver.RunUntil([&] { return ShownLines().size() == 3; }, 600));
    EXPECT_EQ(ShownLines(),
              (std::vector<std::string>{"Ida Brenner: Energy", "Ida Brenner was injured.",
                                        "Ida Brenner has died."}));
}

// Born so as to be 30 in the first week of the first chapter, and older in every later one.
TEST_F(PersistentPlayTest, aPersonAgesWithTheDatesOfTheChapters) {
    ASSERT_TRUE(StartPersistent());
    DataController& controller = *DataController::instance.Get();
    auto ida = Person("Ida", "Brenner");
    controller.PrepareChapter(Chapter::Chapter1);
    controller.allMemberData = {ida};
    // Set once chapter 1 is prepared, because the birth year is worked out from the current date:
    // 1933 less 30 gives 1903.
    ida->SetAge(30);
    EXPECT_EQ(ida->birthyear, 1903);
    struct Case {
        Chapter chapter;
        int week;
        int age;
    };
    // Chapters 3 and 4 come twice since the age also rises inside them, from 38 to 39 and from 41
    // to 42.
    for (const Case& c : {Case{Chapter::Chapter1, 20, 30}, Case{Chapter::Chapter2, 1, 33},
                          Case{Chapter::Chapter3, 1, 38}, Case{Chapter::Chapter3, 20, 39},
                          Case{Chapter::Chapter4, 1, 41}, Case{Chapter::Chapter4, 21, 42}}) {
        if (controller.Chapter() != c.chapter) controller.PrepareChapter(c.chapter);
        controller.week = c.week;
        EXPECT_EQ(ida->age(), c.age)
            << engine::Enum<Chapter>::Name(c.chapter) << " week " << c.week;
    }
}

// Shown in capitals by the rules of the language, so accents and other scripts survive.
TEST_F(PersistentPlayTest, riskWordsAreCapitalisedInEveryScript) {
    ASSERT_TRUE(StartPersistent());
    using Language = Localisation::Language;
    struct Case {
        Language language;
        int risk;
        const char* shown;
    };
    // Capitalising byte by byte would miss é and the Cyrillic letters, which take two bytes each
    // in UTF-8.
    for (const Case& c :
         {Case{Language::French, 6, "ÉLEVÉ"}, Case{Language::French, 1, "TRÈS FAIBLE"},
          Case{Language::Russian, 6, "ВЫСОКИЙ"}, Case{Language::German, 1, "SEHR GERING"},
          Case{Language::English, 6, "HIGH"}}) {
        Localisation::ChangeLanguage(c.language);
        driver.Step(3);
        EXPECT_EQ(ActionData::GetRisk(c.risk), c.shown) << engine::Enum<Language>::Name(c.language);
    }
}

}  // namespace
