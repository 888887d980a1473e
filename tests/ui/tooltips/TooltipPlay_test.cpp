/*
 * Drives the game's tooltip card from the main menu and checks what a player would read on it. The
 * fixture adds a help icon on a canvas of its own; one test hovers it with the mouse, the others
 * call the static Tooltip functions and read the texts back from the card. Show delay and language
 * are static state shared between tests, so a test that changes one of them sets it back to half a
 * second or to English at its end. With the delay at zero a shown card is up after one frame.
 */
#include <regex>
#include <string>

#include "MenuFixture.h"
#include "ShownTexts.h"
#include "TooltipTerms.h"
#include "base/VOVER_Const.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interface/miniTooltip.h"
#include "localisation/LocalisationVariables.h"
#include "ui/TooltipCard.h"

namespace {

using Language = Localisation::Language;
using Type = Tooltip::TooltipType;

constexpr const char* kCard = "TooltipCanvas/Tooltip";

// The game at its main menu, with the card "Persistent" built and a help icon of the kind the
// member and mission displays carry, on a canvas of its own in the middle of the screen.
class TooltipPlayTest : public MenuFixture {
protected:
    // The base fixture is constructed first, so the driver is ready for use here. The two frames
    // at the end let the new objects join the running game before a test body starts.
    TooltipPlayTest() {
        auto* canvas = engine::RectTransform::CreateObject("HelpCanvas", nullptr);
        auto* layer = canvas->gameObject().AddComponent<engine::Canvas>();
        // Over the menu, under the card, as a member bar lies over its scene.
        layer->SetSortingLayerName(std::string(VOVER_Const::UILAYER_Foreground));
        layer->SetSortingOrder(95);
        auto* rect = engine::RectTransform::CreateObject("HelpIcon", &canvas->gameObject());
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta({64, 64});
        icon = rect->gameObject().AddComponent<engine::Image>();
        rect->gameObject().AddComponent<miniTooltip>();
        driver.Step(2);
    }

    Tooltip& Card() const { return *Tooltip::instance.Get(); }
    // The card has one layout with an icon and one without, each with text objects of its own. The
    // icon's enabled flag tells which is in use; reading a fixed field could return the text of
    // the other layout.
    engine::Text* ShownTitle() const {
        return Card().icon->Enabled() ? Card().titleWithIcon.Get() : Card().titleNoIcon.Get();
    }
    engine::Text* ShownDescription() const {
        return Card().icon->Enabled() ? Card().description.Get() : Card().descriptionNoIcon.Get();
    }
    // A failed ASSERT returns from this helper alone, so the calling test runs on in whatever
    // language is current.
    void Choose(Language language) {
        Localisation::ChangeLanguage(language);
        driver.Step(3);
        ASSERT_EQ(Localisation::CurrentLanguage(), language);
    }

    // Borrowed from its game object; the fixture does not delete it.
    engine::Image* icon = nullptr;
    ShownTexts shownTexts;
};

TEST_F(TooltipPlayTest, hoveringAHelpIconShowsTheCardAfterTheDelayAndLeavingTakesItAway) {
    ASSERT_NE(driver.Find(kCard), nullptr);
    ASSERT_EQ(Tooltip::instance.Get(), driver.FindComponent<Tooltip>(kCard));
    EXPECT_FLOAT_EQ(Tooltip::delayToShow, 0.5f);
    miniTooltip::Set(*icon, MemberData::Status::arrested, MemberData::Gender::female);
    // The first check follows the move directly. The 0.6 seconds after it then exceed the delay of
    // 0.5.
    driver.MoveMouse(*driver.ScreenPointOf("HelpCanvas/HelpIcon"));
    EXPECT_FALSE(Card().Visible()) << "not before the delay";
    driver.AdvanceSeconds(0.6);
    ASSERT_TRUE(Card().Visible());
    // The comparison is exact, so the trailing space belongs to the expected title.
    EXPECT_EQ(ShownTitle()->GetText(), "In Custody ");
    EXPECT_EQ(ShownDescription()->GetText(), Tooltip::Description("MemberStatus_arrested"));
    EXPECT_EQ(Card().usedGender, MemberData::Gender::female);

    // This corner lies far outside the 64 by 64 icon in the middle of the screen, so the pointer
    // leaves it.
    driver.MoveMouse({5, 5});
    EXPECT_FALSE(Card().Visible());
}

TEST_F(TooltipPlayTest, aSceneLoadTakesTheCardAwayAndTheCardOutlivesIt) {
    Tooltip::delayToShow = 0;
    Tooltip::ShowElement(static_cast<int>(Tooltip::Unsorted::Heat), Type::Unsorted);
    driver.Step(2);
    ASSERT_TRUE(Card().Visible());
    // The card is up when the load begins and the test does not call Hide, so its absence three
    // frames later is the work of the load.
    engine::SceneManager::LoadScene("GameModeMenu");
    driver.Step(3);
    ASSERT_NE(Tooltip::instance.Get(), nullptr);
    EXPECT_FALSE(Card().Visible());
    Tooltip::delayToShow = 0.5f;
}

TEST_F(TooltipPlayTest, everyTranslatedTermShowsItsOwnWordsInEveryLanguage) {
    Tooltip::delayToShow = 0;
    for (Language language :
         {Language::English, Language::German, Language::French, Language::Spanish,
          Language::Russian, Language::Japanese, Language::SimplifiedChinese}) {
        // The language is the outer loop, so the frames a switch costs are spent once per language
        // and not once per term.
        Choose(language);
        const std::string name = engine::Enum<Language>::Name(language);
        for (const TooltipTerm& term : TranslatedTerms()) {
            Tooltip::ShowElement(term.id, term.type);
            driver.Step();
            // Fatal, because the reads below would say nothing about this term if its card were
            // not up.
            ASSERT_TRUE(Card().Visible()) << term.Name();
            EXPECT_FALSE(ShownTitle()->GetText().empty()) << name << " " << term.Name();
            EXPECT_FALSE(ShownDescription()->GetText().empty()) << name << " " << term.Name();
            // Each problem becomes a failure that does not stop the test, so one run lists them
            // for all terms and languages.
            for (const std::string& problem : shownTexts.Problems(*driver.Find(kCard), language))
                ADD_FAILURE() << name << " " << term.Name() << ": " << problem;
            // Without this the card of one term would still be up for the next, whose visibility
            // check would then prove nothing.
            Tooltip::Hide();
        }
    }
    Choose(Language::English);
    Tooltip::delayToShow = 0.5f;
}

TEST_F(TooltipPlayTest, theTermsOfTheOtherTablesShowTheirNamesAndDescriptionsInEnglish) {
    Tooltip::delayToShow = 0;
    // Matches a bracketed run of letters, digits, spaces, underscores and colons. "(Item_5)" is
    // found, while "(50%)" is not, since the percent sign is outside the set.
    const std::regex placeholder(R"(\([A-Za-z_:0-9 ]+\))");
    struct Case {
        Type type;
        int id;
    };
    for (const Case& c : {Case{Type::Item, static_cast<int>(ItemData::ItemKey::MONEY)},
                          Case{Type::Ability, static_cast<int>(MemberData::Ability::empathy)},
                          Case{Type::District, static_cast<int>(keys::DistrictKey::MITTE)},
                          Case{Type::Quirk, static_cast<int>(keys::QuirkKey::Leader)}}) {
        Tooltip::ShowElement(c.id, c.type);
        driver.Step();
        const std::string label = engine::Enum<Type>::Name(c.type);
        EXPECT_FALSE(std::regex_search(ShownTitle()->GetText(), placeholder))
            << label << ": " << ShownTitle()->GetText();
        EXPECT_FALSE(std::regex_search(ShownDescription()->GetText(), placeholder))
            << label << ": " << ShownDescription()->GetText();
        EXPECT_FALSE(ShownDescription()->GetText().empty()) << label;
    }
    Tooltip::delayToShow = 0.5f;
}

// Action names carry their own case and no gender forms: the card shows them as the name
// table gives them, in both layouts.
TEST_F(TooltipPlayTest, anActionCardShowsItsNameAsTheTableWritesIt) {
    DataController* controller = DataController::instance.Get();
    ASSERT_NE(controller, nullptr);
    // Calling front() on an empty vector is undefined, so the test stops here if no actions were
    // loaded.
    ASSERT_FALSE(controller->allActionData.empty());
    const ActionData& row = *controller->allActionData.front();
    // The fields are read straight after this call with no frame between, so it has to fill both
    // layouts at once, whether or not the card is visible yet.
    Tooltip::ShowAction(row.actionKey, keys::DistrictKey::MITTE);
    const std::string name = Localisation::vars().ActionName(row.actionKey, row.chapterDistrict,
                                                             MemberData::Gender::none);
    EXPECT_EQ(Card().titleWithIcon->GetText(), name);
    EXPECT_EQ(Card().titleNoIcon->GetText(), name);
    EXPECT_EQ(Card().descriptionNoIcon->GetText(), Card().description->GetText());
    EXPECT_EQ(Card().descriptionID, "Action_" + engine::Enum<keys::ActionKey>::Name(row.actionKey));
}

// Only French, Spanish and Russian write gender forms into titles.
TEST_F(TooltipPlayTest, titleGenderTokensAreReplacedOnlyInTheLanguagesThatUseThem) {
    struct Case {
        Language language;
        bool replaced;
    };
    for (const Case& c : {Case{Language::German, false}, Case{Language::French, true},
                          Case{Language::English, false}}) {
        Choose(c.language);
        Tooltip::titles["MemberStatus_arrested"] = "{He1} taken";
        // Set before ShowElement, because the title is written during that call and read right
        // after it. The female form is what the token has to be resolved for.
        Card().usedGender = MemberData::Gender::female;
        Tooltip::ShowElement(static_cast<int>(MemberData::Status::arrested), Type::MemberStatus);
        const std::string title = Card().titleNoIcon->GetText();
        // The left side is true when the token is gone. In German "{He1} taken" has to stay as it
        // is, giving false on both sides; in French the token has to vanish, giving true on both.
        EXPECT_EQ(title.find("{He1}") == std::string::npos, c.replaced)
            << engine::Enum<Language>::Name(c.language) << ": " << title;
        Tooltip::Hide();
    }
    Choose(Language::English);
}

}  // namespace
