#include <string>

#include "MenuFixture.h"
#include "base/VOVER_Scene.h"
#include "engine/core/SceneManager.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "scenes/StandInScene.h"
#include "ui/GameModeMenu.h"

namespace {

using Language = Localisation::Language;

class StandInTest : public MenuFixture {
protected:
    // The way back of whatever stand-in the player faces now.
    std::string BackButton() const {
        return engine::SceneManager::GetActiveScene().Name() + "/Card/BackButton";
    }
    bool FacingAStandIn() {
        return Until([&] { return driver.Find(BackButton()) != nullptr; });
    }
};

// Regression: continuing a save whose chapter scene was not built yet left the player in front
// of a black screen with only the settings button.
TEST_F(StandInTest, aSceneNotBuiltYetSaysSoAndLeadsBackToTheMainMenu) {
    struct Case {
        Language language;
        const char* title;
        const char* back;
    };
    for (const Case& c : {Case{Language::English, "Not built yet", "Back"},
                          Case{Language::German, "Noch nicht gebaut", "Zurück"}}) {
        const std::string name = engine::Enum<Language>::Name(c.language);
        Localisation::ChangeLanguage(c.language);
        driver.Step(3);
        // A name whose screen is not built: it stands for any screen still missing.
        engine::SceneManager::Register("UnbuiltScreen", StandInScene::Build);
        ASSERT_TRUE(VOVER_Scene::Load("UnbuiltScreen")) << name;
        ASSERT_TRUE(FacingAStandIn()) << name;
        const std::string scene = engine::SceneManager::GetActiveScene().Name();
        const std::string card = scene + "/Card/";
        EXPECT_EQ(Label(card + "Title"), c.title);
        EXPECT_NE(Label(card + "Body").find(scene), std::string::npos)
            << "the screen does not say which part is missing";
        EXPECT_EQ(Label(BackButton()), c.back);
        ASSERT_TRUE(Click(BackButton()));
        ASSERT_TRUE(OnMainMenu()) << name << ": the way back does not reach the main menu";
        driver.Step(3);
    }
}

TEST_F(StandInTest, aStandInOverTheMainMenuClosesAndLeavesTheMenuAsItWas) {
    engine::SceneManager::Register("UnbuiltOverlay",
                                   [](engine::Scene scene) { StandInScene::Build(scene); });
    engine::SceneManager::LoadScene("UnbuiltOverlay", engine::LoadSceneMode::Additive);
    driver.Step(2);
    ASSERT_NE(driver.Find("UnbuiltOverlay/Card/BackButton"), nullptr);
    ASSERT_TRUE(Click("UnbuiltOverlay/Card/BackButton"));
    driver.Step(3);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("UnbuiltOverlay").IsLoaded());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("MenuScreen").IsLoaded());
    EXPECT_NE(MenuScreenController::instance.Get(), nullptr);
}

}  // namespace
