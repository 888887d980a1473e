#include <string>

#include "MenuFixture.h"
#include "engine/io/Files.h"
#include "engine/io/TextTools.h"
#include "engine/ui/RectTransform.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"
#include "ui/StartMenueGameProfile.h"

namespace {

using Language = Localisation::Language;
using Start = LocalisationUI::Start;

// A profile card put on the main menu the way a start card would hold it, its buttons wired
// to the card's own operations.
class ProfileCardTest : public MenuFixture {
protected:
    static constexpr const char* kCard = "MenuScreenCanvas/Profile/";
    static constexpr const char* kNo =
        "ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/NoButton";

    StartMenueGameProfile& Build(int profileID, const std::string& inGameDate = {}) {
        engine::GameObject& canvas = *driver.Find("MenuScreenCanvas");
        engine::GameObject& box =
            MenuWidgets::Box("Profile", canvas, {1, 0.5f}, {-300, 0}, {480, 420})->gameObject();
        box.SetActive(false);
        auto* card = box.AddComponent<StartMenueGameProfile>();
        engine::Ref<StartMenueGameProfile> self(card);
        auto button = [&](const char* name, float y, void (StartMenueGameProfile::*op)()) {
            engine::Button* made = MenuWidgets::TextButton(box, name, {0.5f, 0.5f}, {0, y},
                                                           {440, 78}, ShellLook::kMuted);
            made->onClick.AddListener([self, op] {
                if (self) ((*self).*op)();
            });
            return made;
        };
        engine::Button* start =
            button("LoadOrStart", 150, &StartMenueGameProfile::Button_LoadOrStartGame);
        card->loadButtonText =
            engine::Ref<engine::Text>(MenuWidgets::FirstText(&start->gameObject()));
        card->deleteProfile = engine::Ref<engine::Button>(
            button("Clear", -150, &StartMenueGameProfile::Button_ClearProfile));
        card->openSaveMenue = engine::Ref<engine::Button>(MenuWidgets::TextButton(
            box, "OpenSaves", {0.5f, 0.5f}, {0, -60}, {440, 78}, ShellLook::kMuted));
        for (const char* name : {"Round", "SaveDate"}) {
            engine::GameObject& row = MenuWidgets::Box(name, box, {0.5f, 0.5f},
                                                       {0, name[0] == 'R' ? 80.f : 30.f}, {440, 40})
                                          ->gameObject();
            engine::Text* text =
                MenuWidgets::Label(row, "Text", ShellLook::kBodyFontSize, ShellLook::kPaper);
            (name[0] == 'R' ? card->roundText : card->saveDateText) =
                engine::Ref<engine::Text>(text);
        }
        card->roundText->SetText(inGameDate);
        box.SetActive(true);
        card->Initialise(profileID);
        driver.Step(2);
        return *card;
    }
    std::string Card(const std::string& part) const { return Label(kCard + part); }
    bool CharacterCreationOpened() {
        return Until([] {
            return engine::SceneManager::GetSceneByName("CharacterCreationMenu").IsLoaded();
        });
    }
};

TEST_F(ProfileCardTest, aProfileWithoutASaveStartsANewGameFromTheFirstDayAndOffersNothingToClear) {
    StartMenueGameProfile& card = Build(2, "kept only while there is a save");
    EXPECT_FALSE(card.hasSaveGame);
    EXPECT_EQ(Card("LoadOrStart"), Localisation::ui().StartText(Start::NewGame));
    EXPECT_EQ(Card("Round"), "1 February 1933");
    EXPECT_EQ(Card("SaveDate"), "");
    EXPECT_FALSE(card.deleteProfile->Interactable());
    EXPECT_FALSE(card.openSaveMenue->Interactable());

    ASSERT_TRUE(Click(std::string(kCard) + "LoadOrStart"));
    ASSERT_TRUE(CharacterCreationOpened());
    EXPECT_EQ(DataController::instance->ProfileID(), 2);
}

TEST_F(ProfileCardTest, theCardSpeaksTheNewLanguageAtOnceAndCatchesUpOnAChangeWhileHidden) {
    StartMenueGameProfile& card = Build(1);
    struct Case {
        Language language;
        const char* firstDay;
    };
    for (const Case& c :
         {Case{Language::German, "1. Februar 1933"}, Case{Language::Russian, "1 февраля 1933 г."},
          Case{Language::Japanese, "1933年2月1日"}}) {
        Localisation::ChangeLanguage(c.language);
        driver.Step(3);
        EXPECT_EQ(Card("Round"), c.firstDay) << engine::Enum<Language>::Name(c.language);
        EXPECT_EQ(Card("LoadOrStart"), Localisation::ui().StartText(Start::NewGame));
    }
    const std::string japaneseLabel = Card("LoadOrStart");

    card.gameObject().SetActive(false);
    Localisation::ChangeLanguage(Language::French);
    driver.Step(3);
    EXPECT_EQ(Card("Round"), "1933年2月1日") << "a hidden card does not listen";
    card.gameObject().SetActive(true);
    driver.Step(1);
    EXPECT_EQ(Card("Round"), "1er février 1933");
    EXPECT_EQ(Card("LoadOrStart"), Localisation::ui().StartText(Start::NewGame));
    EXPECT_NE(Card("LoadOrStart"), japaneseLabel);
    EXPECT_EQ(card.usedLanguage, Language::French);
}

TEST_F(ProfileCardTest, aProfileWithASaveShowsWhenItWasWrittenAndContinuesIt) {
    const std::string file = SaveRun("Rote Kapelle Nord");
    Restart();
    StartMenueGameProfile& card = Build(0, "13. März 1933");
    const auto written = engine::Files::LastWriteTime(SaveGameSerialiser::SlotFolderPath(0) + file);
    ASSERT_TRUE(written);
    EXPECT_TRUE(card.hasSaveGame);
    EXPECT_EQ(Card("LoadOrStart"), Localisation::ui().StartText(Start::LoadGame));
    EXPECT_EQ(Card("SaveDate"),
              engine::TextTools::FormatLocalTime(*written, "yyyy-MM-dd  HH : mm"));
    EXPECT_EQ(Card("Round"), "13. März 1933");
    EXPECT_TRUE(card.deleteProfile->Interactable());
    EXPECT_TRUE(card.openSaveMenue->Interactable());

    DataController::instance->gameSystemData.groupName = "not loaded yet";
    ASSERT_TRUE(Click(std::string(kCard) + "LoadOrStart"));
    ASSERT_TRUE(Until(
        [] { return DataController::instance->gameSystemData.groupName == "Rote Kapelle Nord"; }));
}

TEST_F(ProfileCardTest, aDamagedLatestSaveIsNotCountedAsLoaded) {
    const std::string file = SaveRun("Rote Kapelle Nord");
    Restart();
    StartMenueGameProfile& card = Build(0);
    ASSERT_TRUE(card.hasSaveGame);
    ASSERT_TRUE(
        engine::Files::WriteText(SaveGameSerialiser::SlotFolderPath(0) + file, "version: 1\n"));
    card.Button_LoadOrStartGame();
    EXPECT_FALSE(card.hasSaveGame);
}

TEST_F(ProfileCardTest, clearingAsksFirstKeepsTheSaveOnNoAndOnYesLeavesAFreshProfileWithItsFiles) {
    const std::string file = SaveRun("Rote Kapelle Nord");
    Restart();
    StartMenueGameProfile& card = Build(0, "13. März 1933");
    const std::string clear = std::string(kCard) + "Clear";

    ASSERT_TRUE(Click(clear));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    EXPECT_EQ(ConfirmWindow::instance->proposition->GetText(),
              Localisation::texts().ShortUItext(VOVER::ShortUItext::Confirm_DeleteSaveData));
    EXPECT_FALSE(card.deleteProfile->Interactable());
    ASSERT_TRUE(Click(kNo));
    EXPECT_TRUE(card.hasSaveGame);
    EXPECT_TRUE(card.deleteProfile->Interactable());
    EXPECT_EQ(Card("LoadOrStart"), Localisation::ui().StartText(Start::LoadGame));

    ASSERT_TRUE(Click(clear));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    ASSERT_TRUE(Click(kYes));
    EXPECT_FALSE(card.hasSaveGame);
    EXPECT_EQ(Card("LoadOrStart"), Localisation::ui().StartText(Start::NewGame));
    EXPECT_EQ(Card("SaveDate"), "");
    EXPECT_EQ(Card("Round"), "1 February 1933");
    EXPECT_TRUE(engine::Files::Exists(SaveGameSerialiser::SlotFolderPath(0) + file));
    EXPECT_FALSE(ConfirmWindow::QuestionAnswer.HasSubscribers())
        << "a later question must not reach the card";

    ASSERT_TRUE(Click(std::string(kCard) + "LoadOrStart"));
    ASSERT_TRUE(CharacterCreationOpened());
}

TEST_F(ProfileCardTest, anotherProfileCountsTheNewestSaveInItsOwnFolder) {
    const std::string folder = SaveGameSerialiser::SlotFolderPath(3);
    ASSERT_TRUE(engine::Files::CreateDirectory(folder));
    for (const char* name :
         {"autosave_19330301_2512171830.yaml", "autosave_19330308_2512171845.yaml",
          "autosave_19330222_2512171800.yaml"})
        ASSERT_TRUE(engine::Files::WriteText(folder + name, "version: 1\n"));
    EXPECT_EQ(StartMenueGameProfile::LatestSave(3), "autosave_19330308_2512171845.yaml");
    EXPECT_EQ(StartMenueGameProfile::LatestSave(4), "");
    EXPECT_TRUE(Build(3).hasSaveGame);
}

TEST_F(ProfileCardTest, continuingAnotherProfileLoadsTheNewestSaveOfItsFolder) {
    const std::string file = SaveRun("Rote Kapelle Nord");
    const std::string other = SaveGameSerialiser::SlotFolderPath(3);
    ASSERT_TRUE(engine::Files::CreateDirectory(other));
    // Under a name of its own, so neither the stored last save nor the index leads to it.
    ASSERT_TRUE(engine::Files::WriteText(
        other + "autosave_19330308_2512171845.yaml",
        *engine::Files::ReadText(SaveGameSerialiser::SlotFolderPath(0) + file)));
    ASSERT_TRUE(engine::Files::Delete(SaveGameSerialiser::SlotFolderPath(0) + file));
    Restart();
    StartMenueGameProfile& card = Build(3);
    ASSERT_TRUE(card.hasSaveGame);
    DataController::instance->gameSystemData.groupName = "not loaded yet";
    ASSERT_TRUE(Click(std::string(kCard) + "LoadOrStart"));
    EXPECT_EQ(DataController::instance->ProfileID(), 3);
    ASSERT_TRUE(Until(
        [] { return DataController::instance->gameSystemData.groupName == "Rote Kapelle Nord"; }));
}

}  // namespace
