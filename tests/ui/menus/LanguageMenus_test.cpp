/*
 * Tests how the language is chosen in the options menu and how texts and fonts follow it. The
 * row's arrows and the language list both change the one current language of Localisation, which
 * the tests read back together with the row's label and, for the arrows, the stored option. A
 * change needs a few driver steps before its effects are checked, and the arrows also need a pause
 * between presses. The tests that build their own list or text do so on an inactive object, fill
 * in the fields and only then activate it.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "OffscreenScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "ui/LanguageChanger.h"
#include "ui/LanguageSubMenue.h"
#include "ui/LocalisationTextFontSwapper.h"
#include "ui/MenuScreenController.h"
#include "ui/MenuWidgets.h"

namespace {

using Language = Localisation::Language;

class LanguageMenusTest : public MenuFixture {
protected:
    static constexpr const char* kRow = "OptionsMenueCanvas/OptionsMenue/OptionsPanel/LanguageRow/";

    LanguageChanger* Changer() { return driver.FindComponent<LanguageChanger>(kRow); }
    // Lets slightly more than the arrows' pause go by after the click, so that the next press is
    // not ignored, and then steps twice for the change to take effect. The result tells only
    // whether the click succeeded, not whether the language changed.
    bool Arrow(const char* side) {
        const bool clicked = Click(std::string(kRow) + "Language" + side + "Button");
        driver.AdvanceSeconds(LanguageChanger::kStepPause + 0.05);
        driver.Step(2);
        return clicked;
    }
    std::string Shown() { return Label(std::string(kRow) + "LanguageButton"); }
};

TEST_F(LanguageMenusTest, theArrowsWrapAtBothEndsAndTheChoiceIsStored) {
    OpenOptions();
    ASSERT_NE(Changer(), nullptr);
    EXPECT_EQ(Changer()->CurrentLanguageIdx(), 0);
    EXPECT_EQ(Shown(), "English");
    // From index 0 the left arrow wraps to the last entry, Japanese. One press to the right
    // returns to English and the next reaches German at index 1.
    ASSERT_TRUE(Arrow("Left"));
    EXPECT_EQ(Localisation::CurrentLanguage(), Language::Japanese);
    EXPECT_EQ(Shown(), "日本語");
    // What is stored is the language's English name, not the label shown in the row.
    EXPECT_EQ(GameIO::GetString("Option_Language"), "Japanese");
    ASSERT_TRUE(Arrow("Right"));
    EXPECT_EQ(Localisation::CurrentLanguage(), Language::English);
    ASSERT_TRUE(Arrow("Right"));
    EXPECT_EQ(Localisation::CurrentLanguage(), Language::German);
    EXPECT_EQ(GameIO::GetString("Option_Language"), "German");
    EXPECT_EQ(Label(std::string(kOptions) + "LanguageLabel"), "Sprache");
}

TEST_F(LanguageMenusTest, aSecondPressWithinAQuarterSecondIsIgnored) {
    OpenOptions();
    ASSERT_TRUE(Click(std::string(kRow) + "LanguageRightButton"));
    // This click succeeds too, but no time has passed since the first, so the index stays at 1.
    // Only the third click, after the pause, takes it to 2.
    ASSERT_TRUE(Click(std::string(kRow) + "LanguageRightButton"));
    EXPECT_EQ(Changer()->CurrentLanguageIdx(), 1);
    driver.AdvanceSeconds(LanguageChanger::kStepPause);
    driver.Step(2);
    ASSERT_TRUE(Click(std::string(kRow) + "LanguageRightButton"));
    EXPECT_EQ(Changer()->CurrentLanguageIdx(), 2);
}

// An index from outside the list never reaches the list: it wraps to the nearer end.
TEST_F(LanguageMenusTest, anIndexOutsideTheListWrapsInsteadOfReadingPastIt) {
    OpenOptions();
    struct Case {
        int index;
        int expected;
        Language language;
    };
    // Going past an end is not a remainder by the list's seven entries: 12 gives 0, not 5, and -4
    // gives 6, not 3. An index too high goes to the first entry and a negative one to the last.
    for (const Case& c : {Case{12, 0, Language::English}, Case{-4, 6, Language::Japanese},
                          Case{7, 0, Language::English}, Case{-1, 6, Language::Japanese}}) {
        // Each case starts from 3, which is no expected result, so a call that did nothing would
        // be noticed.
        Changer()->SetCurrentLanguageIdx(3);
        Changer()->SetCurrentLanguageIdx(c.index);
        EXPECT_EQ(Changer()->CurrentLanguageIdx(), c.expected) << c.index;
        // The index changes at once, but the language is read only after some steps.
        driver.Step(3);
        EXPECT_EQ(Localisation::CurrentLanguage(), c.language) << c.index;
    }
}

TEST_F(LanguageMenusTest, outsideTheMainMenuTheHintStandsWhereTheArrowsWere) {
    OpenOptions();
    engine::GameObject* row = driver.Find(kRow);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(driver.Find(std::string(kRow) + "LanguageHint")->ActiveSelf());
    const engine::Ref<MenuScreenController> mainMenu = MenuScreenController::instance;
    // Stands in for being outside the main menu without leaving the scene. The row is switched off
    // and on so that it looks at the missing instance, and the instance is put back before the
    // checks.
    MenuScreenController::instance.Reset();
    row->SetActive(false);
    row->SetActive(true);
    MenuScreenController::instance = mainMenu;
    for (const char* arrow : {"LanguageLeftButton", "LanguageRightButton", "LanguageButton"})
        EXPECT_FALSE(driver.Find(std::string(kRow) + arrow)->ActiveSelf()) << arrow;
    EXPECT_TRUE(driver.Find(std::string(kRow) + "LanguageHint")->ActiveSelf());
    EXPECT_EQ(Label(std::string(kRow) + "LanguageHint"), "Change the language in the main menu");
}

TEST_F(LanguageMenusTest, theListOffersEachLanguageAndItsButtonChangesTheLanguage) {
    OpenOptions();
    ASSERT_TRUE(Click(std::string(kRow) + "LanguageButton"));
    const std::string list = "OptionsMenueCanvas/OptionsMenue/LanguageSubMenue/";
    ASSERT_TRUE(driver.Find(list)->ActiveSelf());
    auto* menu = driver.FindComponent<LanguageSubMenue>(list);
    ASSERT_EQ(menu->buttons.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        engine::GameObject& button = menu->buttons[i]->gameObject();
        EXPECT_EQ(button.Name(), "OptionsLanguageButton (" + std::to_string(i) + ")");
        // Of the nine buttons seven are offered; (3) and (8) stay hidden.
        EXPECT_EQ(button.ActiveSelf(), i != 3 && i != 8) << i;
    }
    // Button numbers are not the arrows' indexes: (7) is SimplifiedChinese, while the arrows end
    // at 6 with Japanese.
    EXPECT_EQ(Label(list + "OptionsLanguageButton (7)"), "SimplifiedChinese");
    engine::LogCapture log;
    ASSERT_TRUE(Click(list + "OptionsLanguageButton (5)"));
    driver.Step(3);
    EXPECT_EQ(Localisation::CurrentLanguage(), Language::Russian);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Clicked Language Button:Russian"));
    EXPECT_FALSE(driver.Find(list)->ActiveSelf());
    EXPECT_EQ(Shown(), "РУССКИЙ");
    ASSERT_TRUE(Arrow("Right"));
    EXPECT_EQ(Localisation::CurrentLanguage(), Language::Japanese);
}

TEST_F(LanguageMenusTest, aListWithThreeButtonsOfItsOwnGetsSixMoreFromItsTemplate) {
    OpenOptions();
    engine::GameObject* holder = engine::GameObject::Create("List");
    // The holder stays inactive until its own buttons and the template are in place, because
    // activating it is what fills the list up to nine.
    holder->SetActive(false);
    for (int i = 0; i < 3; ++i)
        MenuWidgets::TextButton(*holder, "Own", {0.5f, 0.5f}, {0, 0}, {100, 40}, {});
    // The template is not put under the holder, so it does not count among the holder's buttons
    // below.
    engine::GameObject* source = engine::Instantiate("OptionsLanguageButton");
    ASSERT_NE(source, nullptr);
    source->SetActive(false);
    auto* menu = holder->AddComponent<LanguageSubMenue>();
    menu->buttonTemplate = engine::Ref<engine::Button>(source->GetComponent<engine::Button>());
    holder->SetActive(true);
    ASSERT_EQ(menu->buttons.size(), 9u);
    // The list's own buttons keep places 0 to 2, and the copies are named after their places 3 to
    // 8. The hidden places 3 and 8 are therefore both copies.
    for (int i = 3; i < 9; ++i)
        EXPECT_EQ(menu->buttons[i]->gameObject().Name(),
                  "OptionsLanguageButton (" + std::to_string(i) + ")");
    EXPECT_FALSE(menu->buttons[3]->gameObject().ActiveSelf());
    EXPECT_FALSE(menu->buttons[8]->gameObject().ActiveSelf());
    EXPECT_TRUE(menu->buttons[2]->gameObject().ActiveSelf());
    holder->SetActive(false);
    holder->SetActive(true);
    // Counts the buttons under the holder rather than the menu's list, so that a surplus button
    // missing from the list would show as well.
    EXPECT_EQ(holder->GetComponentsInChildren<engine::Button>(true).size(), 9u)
        << "a second opening makes no more buttons";
}

// Builds a new text with a swapper and returns the text; the swapper comes back through the
// reference, replacing the one from an earlier call. The identifier is set while the object is
// inactive, because the callers expect the text to be filled in as soon as it is activated.
engine::Text* SwapperText(LocalisationTextFontSwapper*& swapper, const std::string& id) {
    engine::GameObject* object = engine::GameObject::Create("Swapped");
    object->SetActive(false);
    engine::Text* text = object->AddComponent<engine::Text>();
    swapper = object->AddComponent<LocalisationTextFontSwapper>();
    swapper->locatable = LocalisationTextFontSwapper::textFieldOptions::ShortText;
    swapper->tableIdentifier = id;
    object->SetActive(true);
    return text;
}

TEST_F(LanguageMenusTest, aSwapperTakesItsShortTextAndNamesAnUnknownOne) {
    LocalisationTextFontSwapper* swapper = nullptr;
    EXPECT_EQ(SwapperText(swapper, "Danger")->GetText(),
              Localisation::texts().ShortUItext(VOVER::ShortUItext::Danger));
    EXPECT_FALSE(SwapperText(swapper, "Danger")->GetText().empty());
    engine::LogCapture log;
    // A misspelt identifier is shown in the text itself, besides the warning in the log.
    EXPECT_EQ(SwapperText(swapper, "Dangerr")->GetText(), "(Unknown: Dangerr)");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Loca\tShortTextID unknown: 'Dangerr'\n"));
}

TEST_F(LanguageMenusTest, theFontFollowsEveryLanguageChangeAndALanguageFontBeatsTheLatinOverride) {
    LocalisationTextFontSwapper* swapper = nullptr;
    engine::Text* text = SwapperText(swapper, "Danger");
    swapper->overrideLatinFont = std::string(engine::FontRegistry::kChineseName);
    swapper->UpdateFont(Language::English, true);
    EXPECT_EQ(swapper->usedFont, engine::FontRegistry::kChineseName);
    const std::string english = text->GetText();
    for (Language language : {Language::Japanese, Language::German, Language::SimplifiedChinese}) {
        ASSERT_TRUE(SwitchLanguage(driver, language));
        EXPECT_EQ(swapper->usedLanguage, language);
    }
    // Here the language's own font and the override are the same, so this check cannot tell them
    // apart. The switch to Japanese below does.
    EXPECT_EQ(text->GetFont()->Name(), engine::FontRegistry::kChineseName);
    ASSERT_TRUE(SwitchLanguage(driver, Language::Japanese));
    EXPECT_EQ(swapper->usedFont, engine::FontRegistry::kJapaneseName);
    EXPECT_EQ(text->GetFont()->Name(), engine::FontRegistry::kJapaneseName);
    EXPECT_NE(text->GetText(), english);
    // A font set for one particular language comes before that language's usual font: Japanese now
    // gets the Latin face.
    swapper->overrideSpecificFonts = {
        {Language::Japanese, std::string(engine::FontRegistry::kLatinName)}};
    swapper->UpdateFont(Language::Japanese, true);
    EXPECT_EQ(text->GetFont()->Name(), engine::FontRegistry::kLatinName);
}

TEST_F(LanguageMenusTest, anUnknownFontGivesTheGamesFontAndIsReportedOnce) {
    engine::LogCapture log;
    EXPECT_EQ(engine::FontRegistry::Named("Gothic Print"), engine::FontRegistry::Default());
    EXPECT_EQ(engine::FontRegistry::Named("Gothic Print"), engine::FontRegistry::Default());
    // Both lookups fall back to the default font, and the count shows that the second one adds no
    // error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Gothic Print"));
}

}  // namespace
