#include "LocaFixture.h"
#include "base/GlobalEvent.h"
#include "citymap/DistrictData.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"

namespace {

using Quirk = keys::QuirkKey;

class TermNamesTest : public LocaFixture {
protected:
    void SetUp() override {
        LocaFixture::SetUp();
        world.PutLanguageTable("en", "Tooltips_en",
                               "ID\tEnglish_Title\tEnglish\nItem_MONEY\tMoney\tCash; "
                               "coins\nDistrict_MITTE\tMitte\tThe centre\\nof power\n"
                               "Ability_empathy\tEmpathy\t\n");
        world.PutLanguageTable("en", "GenderedTitles_en",
                               "ID,English(m),English(f)\njob_Teacher,teacher,\nPoliticalView_"
                               "Communist,communist,communist woman\n");
        world.PutLanguageTable("en", "Quirks_en",
                               "ID\tEnglish(m)\tEnglish(f)\tDescription\nLeader\t Leader "
                               "\t\tLeads.\nParty_hack\t\tParty hack\t\nNot_A_Quirk\tx\tx\tx\n");
        world.PutLanguageTable("en", "GenderTextTokens_en",
                               "ID\tEnglish(m)\tEnglish(f)\n{his1}\this\ther\n");
        world.PutLanguageTable(
            "fr", "GenderedTitles_fr",
            "ID,French(m),English(m),English(f)\njob_Teacher,instituteur,teacher,female teacher\n");
        world.PutLanguageTable("ja", "Quirks_ja",
                               "ID\tJapanese(m)\tDescription\nLeader\t指導者\t導く\n");
        world.PutLanguageTable("ja", "FixedCharacters_ja", "ID\tGerman\nanna\tAnna\n");
    }

    LocalisationVariables& Vars(Language language) {
        Open(language);
        TooltipTexts::LoadTooltips(language);
        Localisation::vars().Initialise(language);
        return Localisation::vars();
    }
};

TEST_F(TermNamesTest, GenderedTitlesAndTheirGaps) {
    LocalisationVariables& vars = Vars(Language::English);
    using G = Gender;
    EXPECT_EQ(vars.Occupation(MemberData::Occupation::Teacher, G::male), "teacher");
    EXPECT_EQ(vars.Occupation(MemberData::Occupation::Teacher, G::female), "(job_Teacher_f)");
    EXPECT_EQ(vars.PoliticalView(MemberData::PoliticalView::Communist, G::none), "communist");
    EXPECT_EQ(vars.PoliticalView(MemberData::PoliticalView::Communist, G::female),
              "communist woman");
    EXPECT_EQ(vars.OccupationCathegory(MemberData::OccupationCategory::Worker, G::female),
              "(OccupationCategory_Worker_f)");
    EXPECT_EQ(vars.genderedTitles.count("OccupationCategory_Worker"), 1u);

    LocalisationVariables& french = Vars(Language::French);
    EXPECT_EQ(french.Occupation(MemberData::Occupation::Teacher, G::male), "instituteur");
    EXPECT_EQ(french.Occupation(MemberData::Occupation::Teacher, G::female), "female teacher");
}

TEST_F(TermNamesTest, QuirksWithGapsFilled) {
    LocalisationVariables& vars = Vars(Language::English);
    EXPECT_EQ(vars.Quirk(Quirk::Leader, Gender::female), "Leader");
    EXPECT_EQ(vars.Quirk(Quirk::Party_hack, Gender::male), "Party hack");
    EXPECT_EQ(vars.QuirkDescription(Quirk::Leader), "Leads.");
    EXPECT_EQ(vars.QuirkDescription(Quirk::Party_hack), "(Party_hack description)");
    EXPECT_EQ(vars.Quirk(Quirk::Cynic, Gender::male), "(Cynic)");
    EXPECT_EQ(vars.Quirk(Quirk::Party_hack, Gender::undefined), "(Party hack)");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Undefined undefined"));

    LocalisationVariables& japanese = Vars(Language::Japanese);
    EXPECT_EQ(japanese.Quirk(Quirk::Leader, Gender::female), "指導者");
    EXPECT_EQ(japanese.Quirk(Quirk::Cynic, Gender::female), "(Cynic)");
}

TEST_F(TermNamesTest, BeforeAnyLoadLookupsStillAnswer) {
    LocalisationVariables& vars = Localisation::vars();
    EXPECT_EQ(vars.Quirk(Quirk::Leader, Gender::male), "(Leader)");
    EXPECT_EQ(vars.QuirkDescription(Quirk::Leader), "(Leader description)");
    EXPECT_EQ(vars.Item(ItemData::ItemKey::MONEY), "(MONEY)");
    EXPECT_EQ(vars.ActionName(keys::ActionKey::NONE), "(NONE)");
}

TEST_F(TermNamesTest, ItemsSkillsDistrictsAndFixedCharacters) {
    LocalisationVariables& vars = Vars(Language::English);
    EXPECT_EQ(vars.Item(ItemData::ItemKey::MONEY), "Money");
    EXPECT_EQ(vars.Item(ItemData::ItemKey::PAPER), "(Item_PAPER)");
    EXPECT_EQ(vars.Item(static_cast<ItemData::ItemKey>(99)), "(99)");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Exceptional Value: 99 = 99"));
    EXPECT_EQ(LocalisationVariables::Ability(MemberData::Ability::empathy), "Empathy");
    EXPECT_EQ(LocalisationVariables::Ability(MemberData::Ability::strength), "(Ability_strength)");
    EXPECT_EQ(LocalisationVariables::District(DistrictData::DistrictKey::MITTE), "Mitte");
    EXPECT_EQ(TooltipTexts::Description("Item_MONEY"), "Cash, coins");
    EXPECT_EQ(TooltipTexts::Description(DistrictData::DistrictKey::MITTE), "The centre\nof power");
    EXPECT_EQ(TooltipTexts::Description(DistrictData::DistrictKey::WEDDING),
              "(WEDDING description)");

    EXPECT_EQ(vars.FixedCharacterName("anna"), "(character_anna)");
    EXPECT_EQ(vars.names_fixedCharacter.size(), 1u);
    LocalisationVariables& japanese = Vars(Language::Japanese);
    EXPECT_EQ(japanese.FixedCharacterName("anna"), "(character_anna)")
        << "neither Japanese nor English: not read";
}

TEST_F(TermNamesTest, ActionNamesTakeTheDistrictThenTheGender) {
    world.PutLanguageTable(
        "en", "ActionText_en",
        "ID\tFriendlyName\tDescription\tFinale\tSuccessText\tGroupStory\tUnlockStory\n"
        "BUY_PAPER\tRaid in {district} with {his1} friends\t\t\t\t\t\n");
    Open(Language::English);
    TooltipTexts::LoadTooltips(Language::English);
    DataController* controller = world.AddController();
    world.driver.Step(3);
    auto row = std::make_shared<ActionData>();
    row->actionKey = keys::ActionKey::NONE;
    row->usedActionTexts = {ActionTextData::ActionTextID::BUY_PAPER};
    controller->allActionData = {row, row};
    Localisation::texts().SetUnifiedActionTexts(Language::English);
    Localisation::vars().Initialise(Language::English);
    LocalisationVariables& vars = Localisation::vars();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Tried to add "));
    EXPECT_EQ(
        vars.ActionName(keys::ActionKey::NONE, DistrictData::DistrictKey::MITTE, Gender::female),
        "Raid in Mitte with her friends");
    EXPECT_EQ(
        vars.ActionName(keys::ActionKey::NONE, DistrictData::DistrictKey::MITTE, Gender::none),
        "Raid in Mitte with {his1} friends");
}

TEST_F(TermNamesTest, ALanguageSwitchRefreshesEveryStore) {
    world.PutLanguageTable("en", "UI_en", "ID\tEnglish\nBase_Yes\tYes\n");
    world.PutLanguageTable("en", "ShortText_en", "ID\tEnglish\nDanger\tDanger\n");
    world.PutLanguageTable("de", "UI_de", "ID\tGerman\nBase_Yes\tJa\n");
    world.PutLanguageTable("de", "ShortText_de", "ID\tGerman\nDanger\tGefahr\n");
    world.PutLanguageTable("de", "Tooltips_de",
                           "ID\tGerman_Title\tGerman\nItem_MONEY\tGeld\tBargeld\n");
    world.PutLanguageTable("de", "GenderTextTokens_de",
                           "ID\tGerman(m)\tGerman(f)\n{his1}\tsein\tihr\n");
    world.PutLanguageTable("de", "GenderedTitles_de",
                           "ID,German(m),German(f)\njob_Teacher,Lehrer,Lehrerin\n");
    GameIO::SetString("Option_Language", "English");
    loader = world.AddLoader();
    AddManager();
    Localisation::vars().Initialise(Language::English);
    EXPECT_EQ(Localisation::ReplaceGenderTextToken("{his1}", Gender::female, 0), "her");
    EXPECT_EQ(Localisation::texts().ShortUItext(VOVER::ShortUItext::Danger), "Danger");

    int updates = 0;
    GlobalEvent::Change_UpdateLanguage.Subscribe([&] {
        ++updates;
        EXPECT_EQ(Localisation::ui().BaseText(LocalisationUI::Base::Yes), "Ja")
            << "stores refill before the event";
    });
    Localisation::ChangeLanguage(Language::German);
    world.driver.Step(3);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Localisation::texts().ShortUItext(VOVER::ShortUItext::Danger), "Gefahr");
    EXPECT_EQ(Localisation::vars().Item(ItemData::ItemKey::MONEY), "Geld");
    EXPECT_EQ(Localisation::vars().Occupation(MemberData::Occupation::Teacher, Gender::female),
              "Lehrerin");
    EXPECT_EQ(Localisation::vars().initialisedLanguage(), Language::German);
    EXPECT_EQ(Localisation::ReplaceGenderTextToken("{his1}", Gender::female, 0), "ihr");
}

}  // namespace
