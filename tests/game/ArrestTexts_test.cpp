/*
 * Checks the lines the heat screen shows for an arrest, first as texts in each language's bundle
 * and then as the finished screen of a running game. The first case needs only a bundle loader,
 * while the others start the persistent scene. The last one drives a real arrest through the
 * week's preparation and compares the display's text with the morale and action name taken from
 * the run.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/AssetBundleManager.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationVariables.h"
#include "localisation/ShortUItext.h"
#include "resolution/ArrestController.h"
#include "results/HeatEventResultDisplay.h"
#include "support/RealContentFixture.h"

namespace {

// The heat screen fills these tokens; a language whose line lacks one would show the arrest
// without the morale it cost, or the aborted action without its name.
struct ArrestText {
    // The token is searched for literally, braces included, so a translated or misspelt token
    // counts as missing.
    VOVER::ShortUItext key;
    const char* token;
};

constexpr ArrestText kArrestTexts[] = {
    {VOVER::ShortUItext::Arrest_CharacterArrest, "{memberOnes_full_name}"},
    {VOVER::ShortUItext::Arrest_MoralDecrease, "{amount}"},
    {VOVER::ShortUItext::Arrest_MissionAborted, "{mission_name}"},
};

class ArrestTextsTest : public RealContentFixture {};

TEST_F(ArrestTextsTest, EveryLanguageWritesTheArrestLinesInItsOwnWordsWithTheirTokens) {
    // This case does not start the persistent scene, so it creates the loader itself.
    engine::GameObject::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
    AssetBundleManager* loader = AssetBundleManager::assetBundleManagerInstance.Get();
    ASSERT_NE(loader, nullptr);
    LocalisationTexts& texts = Localisation::texts();
    // The bundle has to be loaded before the update, which fills the short texts for that
    // language.
    ASSERT_TRUE(loader->LoadLanguageAssetBundle(Localisation::Language::English));
    texts.UpdateShortUITexts(Localisation::Language::English);
    // Copies in the order of kArrestTexts, because the updates in the loop below go to the same
    // texts object.
    std::string english[std::size(kArrestTexts)];
    for (size_t i = 0; i < std::size(kArrestTexts); ++i)
        english[i] = texts.ShortUItext(kArrestTexts[i].key);

    // English is part of the loop so that its tokens are checked as well; only the comparison with
    // itself is left out.
    for (auto language : {Localisation::Language::English, Localisation::Language::German,
                          Localisation::Language::French, Localisation::Language::Spanish,
                          Localisation::Language::Russian, Localisation::Language::Japanese,
                          Localisation::Language::SimplifiedChinese}) {
        const std::string name = engine::Enum<Localisation::Language>::Name(language);
        ASSERT_TRUE(loader->LoadLanguageAssetBundle(language)) << name;
        texts.UpdateShortUITexts(language);
        for (size_t i = 0; i < std::size(kArrestTexts); ++i) {
            const ArrestText& wanted = kArrestTexts[i];
            const std::string text = texts.ShortUItext(wanted.key);
            const std::string key = engine::Enum<VOVER::ShortUItext>::Name(wanted.key);
            EXPECT_NE(text.find(wanted.token), std::string::npos)
                << name << " " << key << ": " << text;
            EXPECT_NE(text.front(), '(') << name << " " << key;
            if (language != Localisation::Language::English) {
                EXPECT_NE(text, english[i]) << name << " " << key << " is the English line";
            }
        }
    }
}

// The arrest rules sit below the interface; the run is what asks for the arrest tutorial.
TEST_F(ArrestTextsTest, TheRunAnswersAnArrestWithTheTutorialRequest) {
    // Checked before the start as well, so the subscriber found afterwards must have been added by
    // starting the game.
    EXPECT_FALSE(ArrestController::MemberArrested.HasSubscribers());
    ASSERT_TRUE(StartPersistent());
    EXPECT_TRUE(ArrestController::MemberArrested.HasSubscribers());
}

// The heat screen on the real texts: the arrest's line tells what it cost the group and the
// action left without enough people is named.
TEST_F(ArrestTextsTest, TheHeatScreenTellsTheMoraleLostAndNamesTheAbortedAction) {
    ASSERT_TRUE(StartPersistent());
    ASSERT_TRUE(driver.RunUntil(
        [] { return engine::SceneManager::GetActiveScene().Name() == "MenuScreen"; }, 60));
    DataController& controller = *DataController::instance.Get();
    controller.PrepareChapter(GameSystemData::Chapter::Chapter1);
    controller.SetFirstAsFounder();
    // Members 1 and 2 are used below, so the group needs at least three.
    ASSERT_GE(controller.GroupSize(), 3);
    const auto suspect = controller.allMemberData[1];
    ActionObject* protest = ActionObject::Create(keys::ActionKey::JOIN_PROTEST);
    ASSERT_TRUE(protest->Initialise(keys::ActionKey::JOIN_PROTEST));
    // The action needs two people and gets exactly two. Arresting one leaves a single member,
    // below the minimum, which is what makes the screen report it as called off.
    ASSERT_EQ(protest->minMember, 2);
    suspect->AddMemberToAction(*protest);
    controller.allMemberData[2]->AddMemberToAction(*protest);
    // One above the individual threshold, so that the coming week's preparation arrests this
    // member.
    suspect->individualHeat = controller.HeatThresholdIndividual + 1;
    // Must be read before the week is prepared, since the loss is worked out below as the
    // difference.
    const int morale = controller.GetMoraleValue();

    controller.NewWeekPreparation();
    ASSERT_TRUE(driver.RunUntil(
        [] { return engine::SceneManager::GetActiveScene().Name() == "HeatEventScreen"; }, 10));
    // Gives the screen time to write its result text before it is read.
    driver.AdvanceSeconds(6);
    auto* display = engine::FindObjectOfType<HeatEventResultDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(suspect->status, MemberData::Status::arrested);
    // The loss is taken from the run and not fixed, so retuned morale values do not break the
    // case. A fall from 50 to 45 would look for "morale falls by 5."; the full stop keeps 5 from
    // matching 50.
    const std::string loss = std::to_string(morale - controller.GetMoraleValue());
    EXPECT_NE(display->resultText.find("morale falls by " + loss + "."), std::string::npos)
        << display->resultText;
    const std::string name = Localisation::vars().ActionName(keys::ActionKey::JOIN_PROTEST);
    // With an empty name the search below would accept a screen that shows nothing between the
    // quotes.
    ASSERT_FALSE(name.empty());
    EXPECT_NE(display->resultText.find("The action \"" + name + "\" was called off"),
              std::string::npos)
        << display->resultText;
}

}  // namespace
