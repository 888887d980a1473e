/*
 * Checks the unlock card on the bare screen fixture, without the real map: how story tokens turn
 * into names, pronouns and portraits, what stays when a token cannot be resolved, that filling the
 * card logs the unlock, and how closing it leads to the action screen. The constructor loads two
 * small language tables and then registers the card on the fixture's canvas. Most tests write a
 * story into a row with Story, fill the card with Prepare and read back its text and the active
 * flags of its portraits.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenFixture.h"
#include "base/actions/ActionTextData.h"
#include "citymap/CityMapController.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "engine/io/VectorImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AssetBundleManager.h"
#include "interface/IconManager.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "members/CharacterGeneratorSVG.h"
#include "members/PortraitContainer.h"
#include "planning/CM_UnlockActionScreen.h"
#include "planning/UnlockCardBuilder.h"
#include "scenes/PersistentInterface.h"
#include "ui/GameMessageLog.h"
#include "ui/LogMessage.h"

namespace {

using Key = keys::ActionKey;
constexpr Key kAction = static_cast<Key>(1);

// ScreenFixture is a base class, so its canvas and city map registry exist before the constructor
// body below hands them to the card's builder.
class UnlockCardTest : public ::testing::Test, public ScreenFixture {
protected:
    UnlockCardTest() {
        // The tables are tab-separated with a header line. Gender tokens have a male and a female
        // column, so {he1} becomes "he" or "she". The character table holds just else and kurt,
        // and the cases below count on anna and paul being absent.
        world.PutLanguageTable("en", "GenderTextTokens_en",
                               "ID\tEnglish(m)\tEnglish(f)\n{he1}\the\tshe\n{his1}\this\ther\n");
        world.PutLanguageTable("en", "FixedCharacters_en",
                               "ID\tEnglish\nelse\tElse Brandt\nkurt\tKurt Lemke\n");
        // The gender tokens are static, so they are emptied before loading, to start from this
        // test's table, and again in the destructor, to leave none of it behind.
        Localisation::genderToken = {};
        world.AddLoader()->LoadLanguageAssetBundle(Localisation::Language::English);
        Localisation::vars().Initialise(Localisation::Language::English);
        unlock = UnlockCardBuilder::Register(*canvas->GetComponent<engine::RectTransform>(),
                                             *canvas->GetComponent<UI_CityMap>());
    }
    ~UnlockCardTest() override { Localisation::genderToken = {}; }

    CM_UnlockActionScreen* unlock = nullptr;
    CM_UnlockActionScreen& card() { return *unlock; }

    // Each call appends a row under the same key, and Prepare finds its row by that key, so a test
    // that tells several stories clears the rows in between.
    ActionData& Story(const std::string& unlock) {
        ActionData& row = Row(kAction);
        ActionTextData texts;
        texts.unlock = unlock;
        row.SetActionTexts(texts);
        return row;
    }
    void Prepare() { card().PrepareScreen(run->FindActionData(kAction), keys::DistrictKey{}); }
    std::string Story() const { return unlock->m_ActionText->GetText(); }
    // A missing object counts as not shown. ActiveSelf reads the object's own flag, so the
    // portraits can be checked even though Prepare is called without opening the card.
    bool Shown(engine::GameObject* object) const { return object && object->ActiveSelf(); }
    bool FirstShown() { return Shown(&card().fixedPortrait->gameObject()); }
    bool SecondShown() { return Shown(card().fixedPortrait_2->gameObject().Parent()); }
    bool GeneratedShown() { return Shown(&card().m_portraitContainer->gameObject()); }
    bool FrameShown() { return Shown(card().portraitframe.Get()); }
    // Registers a tiny drawing under the prefix joined with the character's ID. A character
    // without such an entry can still be named in the story, but gets no portrait.
    static void Picture(const std::string& id) {
        IconManager::AddUngroupedSVG(
            CM_UnlockActionScreen::kUniquePicturePrefix + id,
            engine::VectorImage::FromMemory(id,
                                            "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                            "width=\"8\" height=\"8\"/>"));
    }
};

struct TokenCase {
    const char* name;
    const char* story;
    MemberData::Gender contact;
    const char* shown;
    bool first, second, frame;
};

TEST_F(UnlockCardTest, StoryTokensBecomeNamesAndPortraits) {
    Picture("else");
    Picture("kurt");
    // A known ID becomes the character's name, an unknown one stays as its token in round
    // brackets, even when the closing brace is missing. Portraits follow the order of the
    // characters: kurt then anna fills the first place and leaves the second hidden, as anna has
    // no picture. Naming else twice does not take up another place. The frame is expected as soon
    // as one portrait is shown.
    const TokenCase cases[] = {
        {"two characters, the first mid-text",
         "At the bakery {character_else} met {character_kurt}; {character_else} stayed.",
         MemberData::Gender::male, "At the bakery Else Brandt met Kurt Lemke; Else Brandt stayed.",
         true, true, true},
        {"second without picture", "{character_kurt} and {character_anna}",
         MemberData::Gender::male, "Kurt Lemke and (character_anna)", true, false, true},
        {"first without picture, unclosed", "Only {character_paul", MemberData::Gender::male,
         "Only (character_paul)", false, false, false},
        {"gender only", "A courier: {he1} hides {his1} papers.", MemberData::Gender::female,
         "A courier: she hides her papers.", false, false, false},
        {"empty", "", MemberData::Gender::male, "", false, false, false},
    };
    for (const TokenCase& c : cases) {
        // The contact's gender has to be set before the card is filled, since it picks the
        // pronouns: with a female contact, {he1} and {his1} become "she" and "her".
        Story(c.story).SetSupporter(c.contact);
        Prepare();
        EXPECT_EQ(Story(), c.shown) << c.name;
        EXPECT_EQ(FirstShown(), c.first) << c.name;
        EXPECT_EQ(SecondShown(), c.second) << c.name;
        EXPECT_EQ(FrameShown(), c.frame) << c.name;
        EXPECT_FALSE(GeneratedShown()) << c.name;
        // Without this the next round would have two rows under one key, and the lookup could
        // return the story of the case before.
        run->allActionData.clear();
    }
}

TEST_F(UnlockCardTest, MemberTokenGeneratesANamedSupporterEachTime) {
    auto* generator = run->gameObject().AddComponent<CharacterGeneratorSVG>();
    run->charGen = engine::Ref<CharacterGeneratorSVG>(generator);
    ActionData& row = Story("{memberOnes_full_name} knows the janitor; {he1} will talk.");
    // Emptied first, so that the front entry after Prepare is a person this card generated.
    run->namedSupporters.clear();
    Prepare();
    ASSERT_FALSE(run->namedSupporters.empty());
    const auto person = run->namedSupporters.front();
    EXPECT_EQ(row.Supporter(), person->gender);
    // The test does not fix the generated person's gender, so the expected pronoun is derived from
    // it. The row's supporter has to take the same gender, or name and pronoun would disagree.
    const std::string pronoun = person->gender == MemberData::Gender::female ? "she" : "he";
    EXPECT_EQ(Story(), person->fullName() + " knows the janitor; " + pronoun + " will talk.");
    EXPECT_TRUE(GeneratedShown());
    EXPECT_TRUE(FrameShown());
    EXPECT_FALSE(FirstShown());
    EXPECT_FALSE(SecondShown());
    const std::size_t afterFirst = run->namedSupporters.size();
    // The same row is prepared again without any reset, and the list still has to grow: the person
    // is not kept for the next filling.
    Prepare();
    EXPECT_GT(run->namedSupporters.size(), afterFirst);
}

TEST_F(UnlockCardTest, WithoutMarkerTheInvolvedTokensStayAndTheCardStillFills) {
    // No marker is created in this test, so there is nobody to take the name from. The token stays
    // in the text as written and a warning is logged.
    Story("{involved_name1} knows a printer.");
    Prepare();
    EXPECT_EQ(Story(), "{involved_name1} knows a printer.");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No marker names the persons involved"));
}

TEST_F(UnlockCardTest, PreparingTheCardLogsTheUnlock) {
    // The message log has to exist and have had a step before the card is filled, so that it is
    // there to receive the line.
    GameMessageLog& messages = CreateMessageLog(engine::SceneManager::GetActiveScene());
    world.driver.Step();
    Story("A first story.");
    Prepare();
    world.driver.Step();
    const std::string expected = Localisation::ui().LogText(LocalisationUI::Log::MissionUnlocked);
    int found = 0;
    // After one step the line may be on display or still waiting, so both lists are searched and
    // their hits added. A sum of 1 also rules out a line that was logged twice. Empty entries are
    // skipped by the null check.
    for (const auto& line : messages.currentLog) found += line && line->message == expected;
    for (const auto& line : messages.waitingLine) found += line && line->message == expected;
    EXPECT_EQ(found, 1);
}

// The card stands over the action screen the marker opens with it; the action screen shows
// once the card is gone, however it was closed.
TEST_F(UnlockCardTest, CardComesFirstAndTheActionScreenFollowsOnClose) {
    enum class Exit { Button, Return, Escape };
    for (Exit exit : {Exit::Button, Exit::Return, Exit::Escape}) {
        Story("A first story.");
        CM_ActionMarker& marker = Marker(kAction);
        // The fixture's marker never wakes, so its row is assigned by hand before the menu is
        // opened.
        marker.actionData = run->FindActionData(kAction);
        // OpenMenu brings up the card only for an action not yet seen, so each round starts with
        // the flag cleared.
        run->FindActionData(kAction)->unlockedSeen = false;
        marker.OpenMenu(false);
        world.driver.Step();
        EXPECT_TRUE(card().IsVisible());
        EXPECT_FALSE(screens.action->IsVisible());
        switch (exit) {
            case Exit::Button:
                card().closeButton->GetComponent<engine::Button>()->onClick.Invoke();
                break;
            case Exit::Return:
                world.driver.PressKey(engine::KeyCode::Return);
                break;
            case Exit::Escape:
                world.driver.PressKey(engine::KeyCode::Escape);
                break;
        }
        world.driver.Step();
        EXPECT_FALSE(card().IsVisible()) << static_cast<int>(exit);
        EXPECT_TRUE(screens.action->IsVisible()) << static_cast<int>(exit);
        EXPECT_TRUE(run->FindActionData(kAction)->unlockedSeen);
        // The action screen is closed and the rows are cleared, so that the next way out starts
        // with neither screen visible and with a single row for the key.
        screens.action->ClickCancelButton();
        world.driver.Step();
        run->allActionData.clear();
    }
}

}  // namespace
