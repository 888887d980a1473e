/*
 * Opens the level-up dialog over the real chapter map and, for each language, checks that its
 * texts fit and saves a picture of it. The suite runs once per screen size. The run is prepared in
 * SetUp, the test then loads the chapter scene and walks to the map, and only after that is there
 * a dialog instance to fetch. The pictures are saved but not compared with anything; the checks
 * are on text height, visibility and keyboard focus.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OffscreenScreens.h"
#include "base/GameIO.h"
#include "base/GlobalEvent.h"
#include "base/VOVER_Scene.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "members/LevelCheck.h"
#include "recruitment/LevelUp.h"
#include "support/RealContentFixture.h"
#include "ui/TutorialManager.h"

namespace {

using Language = Localisation::Language;

// The level-up dialog over the real chapter map, drawn offscreen in every language.
class LevelUpScreenshotTest : public RealContentFixture,
                              public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        RealContentFixture::SetUp();
        // Saved data goes to a temporary folder while content is still read from the real one.
        // contentData was filled when the fixture was constructed, before this override could
        // change what DataPath returns.
        engine::Paths::SetOverrides(paths.Root() + "/persistent", contentData);
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        ASSERT_TRUE(StartPersistent(120));
        TutorialManager::SetTutorialsOn(false);
        run = DataController::instance.Get();
        run->PrepareChapter(GameSystemData::Chapter::Chapter1);
        run->SetFirstAsFounder();
    }
    void TearDown() override {
        RealContentFixture::TearDown();
        GameIO::DeleteAll();
    }
    bool SwitchTo(Language language) {
        if (Localisation::CurrentLanguage() == language) return true;
        bool updated = false;
        // Subscribing before the change means an event raised inside ChangeLanguage itself is not
        // missed.
        const engine::SubscriptionId id =
            GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
        Localisation::ChangeLanguage(language);
        const bool done = driver.RunUntil([&updated] { return updated; }, 300);
        // Needed on a timeout too: the handler holds a reference to the local flag, which is gone
        // once this method returns.
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
        return done;
    }
    void ExpectTextsFit(const engine::GameObject& root, Language language) {
        for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(false)) {
            ASSERT_FALSE(text->GetText().empty()) << text->gameObject().Name();
            const engine::Rect box =
                text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
            // One unit of slack for rounding: in a box 40 high a text that wants 41 passes and one
            // that wants 42 fails.
            EXPECT_LE(text->PreferredHeight(), box.height + 1)
                << engine::Enum<Language>::Name(language) << " " << GetParam().name << " "
                << text->gameObject().Name() << ": \"" << text->GetText() << "\"";
        }
    }

    std::string contentData = engine::Paths::DataPath();
    engine::TemporaryPaths paths;
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    DataController* run = nullptr;
};

TEST_P(LevelUpScreenshotTest, theDialogFitsInEveryLanguageWithItsFocusMarked) {
    ASSERT_GE(run->GroupSize(), 2);
    MemberData& member = *run->allMemberData[1];
    member.surName = "Friederike-Luise";
    member.xp = LevelCheck::NextTreshhold(member.level);
    // Puts one skill at the top, so the pictures also show a button that cannot be used.
    member.strength = LevelCheck::kMaxSkill;
    ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter()));
    ASSERT_TRUE(driver.RunUntil(
        [] { return engine::SceneManager::GetActiveScene().Name() == "Game_Ch01"; }, 60));
    driver.Step(2);
    ASSERT_TRUE(driver.Click("ChapterCanvas/NewsPaper/Continue"));
    ASSERT_TRUE(driver.Click("ChapterCanvas/Headquarter/ToCityMap"));
    driver.Step(2);
    // Asks for the dialog directly rather than through the member's icon, so nothing here depends
    // on the member bar.
    LevelUp::LevelUpMember(member);
    LevelUp* dialog = LevelUp::instance.Get();
    ASSERT_TRUE(dialog && dialog->IsVisible());
    // The keys lead, so the mark of the selected skill is drawn as a keyboard player sees it.
    driver.PressKey(engine::KeyCode::DownArrow);
    driver.Step(2);
    for (Language language : kEveryLanguage) {
        ASSERT_TRUE(SwitchTo(language)) << engine::Enum<Language>::Name(language);
        driver.Step();
        ASSERT_TRUE(dialog->IsVisible());
        // The selection has to survive the change of language, or the picture would lack the focus
        // mark.
        ASSERT_NE(engine::EventSystem::Current()->KeyboardSelection(), nullptr);
        ExpectTextsFit(*dialog->levelUpCard.Get(), language);
        // The frame is drawn after the switch and the checks, so the saved picture shows the
        // language in its file name, such as one ending in _phone.png for the small screen.
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("levelup_" + engine::Enum<Language>::Name(language) + "_" +
                                      GetParam().name + ".png"));
    }
}

// The size's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, LevelUpScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "desktop"},
                                           ScreenSize{720, 1560, "phone"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
