#include "LocaFixture.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "resolution/MissionDisruption.h"
#include "resolution/MissionDisruptionChoice.h"
#include "resolution/MissionDisruptionData.h"

namespace {

using UI = LocalisationUI;

class InterfaceTextsTest : public LocaFixture {};

TEST_F(InterfaceTextsTest, RowsFillTheirAreasAndGapsShowTheirIds) {
    world.PutLanguageTable("en", "UI_en",
                           "ID\tEnglish\n"
                           "Base_Yes\tYes\n"
                           "Calendar_3\tMarch\n"
                           "Calendar_12\tDecember\n"
                           "Calendar_2\tFebruary\n"
                           "Calendar_1\tJanuary\n"
                           "Calendar_13\tNever\n"
                           "Calendar_0\tNever\n"
                           "MissionResult_Disruption_POLICE\tPolice\n"
                           "MissionResult_Disruption_KILLEDResult\tKilled\n"
                           "MissionResult_ChoiceFlee\tRun\n"
                           "Degree_none\tnothing\n"
                           "Degree_NONE\tunset\n"
                           "Start_Quit\tLeave\n"
                           "Start_Quit\tQuit\n"
                           "Nonsense_Yes\tx\n"
                           "Base\tx\n");
    Open(Language::English);
    UI& ui = Localisation::ui();
    ui.UpdateUIDictionaries(Language::English);

    EXPECT_EQ(ui.BaseText(UI::Base::Yes), "Yes");
    EXPECT_EQ(ui.BaseText(UI::Base::No), "(Base_No)");
    EXPECT_EQ(ui.OptionText(UI::Option::Subtitles), "(Option_Subtitles)");
    EXPECT_EQ(ui.StartText(UI::Start::Quit), "Quit");
    EXPECT_EQ(ui.Disruption(MissionDisruptionData::DisruptionKey::POLICE), "Police");
    EXPECT_EQ(ui.Disruption(MissionDisruptionData::DisruptionKey::SA), "(DisruptionKey_SA)");
    EXPECT_EQ(ui.DisruptionResult(MissionDisruption::Result::KILLED), "Killed");
    EXPECT_EQ(ui.DisruptionResult(MissionDisruption::Result::FAIL), "(DisruptionResult_FAIL)");
    EXPECT_EQ(ui.DegreeText(UI::Degree::none), "nothing");
    EXPECT_EQ(ui.DegreeText(UI::Degree::NONE), "unset");
    EXPECT_EQ(ui.Month(VOVER::Month::March), "March");
    EXPECT_EQ(ui.Month(VOVER::Month::April), "");
    EXPECT_EQ(ui.Month(VOVER::Month::NONE), "");
    EXPECT_EQ(ui.Month(12), "December");
    EXPECT_EQ(ui.Month(14), "February");
    EXPECT_EQ(ui.Month(0), "");
    EXPECT_EQ(ui.Choice(MissionDisruptionChoice::Type::FLEE), "Run");
    EXPECT_EQ(ui.Choice(MissionDisruptionChoice::Type::NONE), "(NONE)");
    EXPECT_EQ(ui.Choice(MissionDisruptionChoice::Type::BRIBE), "(BRIBE)");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Undefined Choice Localisation: BRIBE"));
    for (const char* id : {"Calendar_13", "Calendar_0", "Nonsense_Yes", "Base"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 std::string("Loca\tUnknown UI Element '") + id + "'\n"))
            << id;
}

TEST_F(InterfaceTextsTest, TheDisruptionHeadingIsARowOfItsOwn) {
    world.PutLanguageTable("en", "UI_en",
                           "ID\tEnglish\nMissionResult_Disruption\tTrouble\nMissionResult_"
                           "Disruption_SA\tStorm troopers\n");
    Open(Language::English);
    UI& ui = Localisation::ui();
    ui.UpdateUIDictionaries(Language::English);
    EXPECT_EQ(ui.MissionResults(UI::MissionResult::Disruption), "Trouble");
    EXPECT_EQ(ui.Disruption(MissionDisruptionData::DisruptionKey::SA), "Storm troopers");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Unknown UI Element"));
}

TEST_F(InterfaceTextsTest, GetTextByRowId) {
    world.PutLanguageTable(
        "en", "UI_en",
        "ID\tEnglish\nCalendar_3\tMarch\nBase_Yes\tYes\nMissionResult_WeekResults\tThe week\n");
    Open(Language::English);
    UI& ui = Localisation::ui();
    ui.UpdateUIDictionaries(Language::English);
    EXPECT_EQ(ui.GetText("Calendar_March"), "March");
    EXPECT_EQ(ui.GetText("Base_Yes"), "Yes");
    EXPECT_EQ(ui.GetText("MissionResult_WeekResults"), "The week");
    EXPECT_EQ(ui.GetText("Start"), "(Start)");
    EXPECT_EQ(ui.GetText("Base_Maybe"), "(Base_Maybe)");
    EXPECT_EQ(ui.GetText("42_Yes"), "(42_Yes)");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Undefined for 42"));
}

TEST_F(InterfaceTextsTest, FallbackChainColumnRowTable) {
    world.PutLanguageTable("de", "UI_de", "ID\tEnglish\nBase_Yes\tYes\n");
    world.PutLanguageTable("fr", "ShortText_fr", "ID\tFrench\n");
    Open(Language::German);
    UI& ui = Localisation::ui();
    ui.UpdateUIDictionaries(Language::German);
    EXPECT_EQ(ui.usedLanguage, "English");
    EXPECT_EQ(ui.BaseText(UI::Base::Yes), "Yes");
    EXPECT_EQ(ui.BaseText(UI::Base::No), "(Base_No)");

    Open(Language::French);
    ui.UpdateUIDictionaries(Language::French);
    EXPECT_EQ(ui.BaseText(UI::Base::Yes), "(Base_Yes)");
    EXPECT_EQ(ui.HQText(UI::HQ::TagReadNews), "(HQ_TagReadNews)");
    EXPECT_EQ(ui.Month(1), "");
    EXPECT_EQ(ui.dataFilePath, "UI_fr");
}

TEST_F(InterfaceTextsTest, WithoutAManagerTheDefaultIsEnglish) {
    world.PutLanguageTable("en", "UI_en", "ID\tEnglish\nBase_Yes\tYes\n");
    Open(Language::English);
    int raised = 0;
    LocalisationUI::UpdatedUILanguage.Subscribe([&] { ++raised; });
    LocalisationUI::InitialiseDefaultIfNecessary();
    EXPECT_EQ(Localisation::ui().BaseText(UI::Base::Yes), "Yes");
    EXPECT_EQ(raised, 1);
}

}  // namespace
