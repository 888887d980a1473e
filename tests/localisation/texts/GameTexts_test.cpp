/*
 * Checks the text store behind Localisation::texts(): how rows of the various tables become texts,
 * and which bracketed placeholder is given for a gap. The tests share one order: put the tables
 * into the world, Open the language, call the update method of the table in question, then ask the
 * getters. Cells are cleaned on the way in, and a getter answers with a placeholder that names the
 * key when no text is found. Some lookups also store that placeholder, so asking can change the
 * size of the store.
 */
#include "LocaFixture.h"
#include "citymap/CM_LocationMarker.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "narrative/EpilogueGenerator.h"
#include "narrative/GroupStory.h"
#include "resolution/MissionDisruptionChoice.h"
#include "resolution/MissionDisruptionData.h"

namespace {

using Short = VOVER::ShortUItext;
using Place = CM_LocationMarker::Type;
using Status = CM_LocationMarker::StatusElement;

class GameTextsTest : public LocaFixture {};

// The prefix of an id decides where a short text goes: Place_ rows become messages of a place,
// CharCreation_Speech_ rows go into a list of speeches, and the rest have to be names of short
// texts. The table mixes good rows with a repeated key, an empty cell, a place that is not
// accepted and an unknown name.
TEST_F(GameTextsTest, ShortTextsPlacesAndSpeech) {
    world.PutLanguageTable("en", "ShortText_en",
                           "ID\tEnglish\n"
                           "Danger\t  Danger; great danger  \n"
                           "Danger\tsecond row loses\n"
                           "Heat_ReducerDescription\tThey call it \\safe\\.\\nNot here.\n"
                           "Place_Workshop_Active\tThe press runs.\n"
                           "Place_NONE_Title\tnowhere\n"
                           "Place\tPlace\n"
                           "CharCreation_Speech_1\tWho are you?\n"
                           "CharCreation_Speech_2\tSit down.\n"
                           "Hiring_Cancel\t\n"
                           "Nonsense\tx\n");
    Open(Language::English);
    LocalisationTexts& texts = Localisation::texts();
    texts.UpdateShortUITexts(Language::English);
    // The outer blanks are trimmed and the semicolon becomes a comma. The second Danger row is
    // ignored.
    EXPECT_EQ(texts.ShortUItext(Short::Danger), "Danger, great danger");
    // The pair \n becomes a line break, while the other backslashes become quotation marks.
    EXPECT_EQ(texts.ShortUItext(Short::Heat_ReducerDescription),
              "They call it \"safe\".\nNot here.");
    // The row exists but its cell is empty, which is treated like a missing text.
    EXPECT_EQ(texts.ShortUItext(Short::Hiring_Cancel), "(Hiring_Cancel)");
    EXPECT_EQ(texts.GetLocationMessageText(Place::Workshop, Status::Active), "The press runs.");
    // The placeholder starts with LocationMessage_, although the ids in the table start with
    // Place_.
    EXPECT_EQ(texts.GetLocationMessageText(Place::Hideout, Status::Title),
              "(LocationMessage_Hideout_Title)");
    // The table does have a row for NONE, but it is rejected as unreadable, so its text "nowhere"
    // is not shown.
    EXPECT_EQ(texts.GetLocationMessageText(Place::NONE, Status::Title),
              "(LocationMessage_NONE_Title)");
    EXPECT_EQ(texts.ShortUItext(Short::Place), "Place")
        << "the short text named Place is no place message";
    EXPECT_FALSE(log.Contains("Unreadable Key 'Place'"));
    EXPECT_EQ(texts.charcreationSpeech, (std::vector<std::string>{"Who are you?", "Sit down."}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Loca\tUnreadable Key 'Place_NONE_Title' in given\n\tShortText_en"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Loca\tUnreadable Key 'Nonsense'"));

    // The first lookup of a missing key stores its placeholder and the second finds it there, so
    // two calls add one entry.
    const size_t before = texts.shortUItexts.size();
    EXPECT_EQ(texts.ShortUItext(Short::MoraleTotal), "(MoraleTotal)");
    EXPECT_EQ(texts.ShortUItext(Short::MoraleTotal), "(MoraleTotal)");
    EXPECT_EQ(texts.shortUItexts.size(), before + 1);
}

TEST_F(GameTextsTest, MissingTableAndMissingColumn) {
    // This table has an English column beside the Russian one. The first row leaves the Russian
    // cell empty, so the English cell of the same row is used, and it goes through the same
    // cleaning.
    world.PutLanguageTable(
        "ru", "GroupStory_ru",
        "ID\tRussian\tEnglish\nChapterStart_ch1\t\tIt began in "
        "winter;\\nquietly.\nLowMorale_End\tКонец\tThe end\nUnknownStory\tx\tx\n");
    Open(Language::Russian);
    LocalisationTexts& texts = Localisation::texts();
    texts.UpdateShortUITexts(Language::Russian);
    texts.UpdateGroupStoryText(Language::Russian);
    // There is no short text table at all, so the update leaves nothing to find and the lookup
    // gives the key in brackets.
    EXPECT_EQ(texts.ShortUItext(Short::Danger), "(Danger)");
    EXPECT_EQ(texts.GetGroupStory(GroupStory::StoryID::ChapterStart_ch1),
              "It began in winter,\nquietly.");
    EXPECT_EQ(texts.GetGroupStory(GroupStory::StoryID::LowMorale_End), "Конец");
    EXPECT_EQ(texts.GetGroupStory(GroupStory::StoryID::ChapterEnd_ch1),
              "(GroupStory: ChapterEnd_ch1)");
    // An unknown id in this table is only a warning, whereas the short texts log an error.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Loca\tUnknown GroupStory UnknownStory\n\tGroupStory_ru"));
    // UpdateDisruptionTexts has not been called in this test, and the getter still answers with a
    // placeholder.
    EXPECT_EQ(texts.GetDisruptionText(MissionDisruptionData::DisruptionKey::POLICE),
              "(Disruption_POLICE text)");
}

TEST_F(GameTextsTest, LoadingHintsDisruptionsAndAchievements) {
    // The rows are out of order on purpose, with an empty cell at 1003 and an id of 1020 just past
    // the last hint that is expected.
    world.PutLanguageTable(
        "de", "LoadingScreen_de",
        "ID\tGerman\n1019\tletzter\n1000\terster; zweiter\n1003\t\n1020\tnie\n0\tKapitel eins\n");
    world.PutLanguageTable("de", "disruptionText_de",
                           "ID\tGerman\nDisruption_POLICE\tPolizei; sofort\nChoice_FLEE\tWeg\n");
    // This table has no ID column and no German one. The title and the text are taken from the
    // English columns, and the position of the row serves as its index.
    world.PutLanguageTable(
        "de", "Achievements_de",
        "English_Title\tEnglish\nFirst steps\tPlan a first action.\nSecond\tSecond text\n");
    Open(Language::German);
    LocalisationTexts& texts = Localisation::texts();
    texts.UpdateLoadingScreenText(Language::German);
    texts.UpdateDisruptionTexts(Language::German);
    texts.GetAchivementTexts(Language::German);
    using C = GameSystemData::Chapter;
    // The hints come in the order of their ids, not of the table. 1003 keeps its place with a
    // placeholder, 1019 is the last one in, and 1020 is left out.
    EXPECT_EQ(texts.GetLoadingScreenText(C::Chapter2),
              (std::vector<std::string>{"erster, zweiter", "(LoadingScreen 1003)", "letzter"}));
    EXPECT_EQ(texts.GetLoadingScreenText(C::Chapter1, 0), "Kapitel eins");
    // An index without a row gets a placeholder too, here without the blank that the list above
    // has before the number.
    EXPECT_EQ(texts.GetLoadingScreenText(C::Chapter1, 5), "(LoadingScreen5)");
    EXPECT_EQ(texts.GetDisruptionText(MissionDisruptionData::DisruptionKey::POLICE),
              "Polizei, sofort");
    // The type of the argument selects the overload, so the same getter serves disruptions and
    // choices.
    EXPECT_EQ(texts.GetDisruptionText(MissionDisruptionChoice::Type::FLEE), "Weg");
    EXPECT_EQ(texts.GetDisruptionEnd(MissionDisruptionData::DisruptionKey::SA),
              "(Outcome_SA text)");
    // Achievements have no placeholder: an index past the last row gives a null pointer, so the
    // pointer is checked before it is used. Counting starts at 0, which makes index 1 the second
    // row.
    ASSERT_NE(texts.GetAchivementTextData(1), nullptr);
    EXPECT_EQ(texts.GetAchivementTextData(1)->Title, "Second");
    EXPECT_EQ(texts.GetAchivementTextData(0)->Description, "Plan a first action.");
    EXPECT_EQ(texts.GetAchivementTextData(2), nullptr);
}

TEST_F(GameTextsTest, NewsHeadlinesStatementsAndEpilogues) {
    // Each cell holds a headline and a text, parted by @. The empty third cell adds no entry, so
    // id 1 has two, and the repeated row for 1 is ignored. An id that is not a number is skipped.
    world.PutLanguageTable("en", "News_ch1_en",
                           "ID\tNews_1\tNews_2\tNews_3\n"
                           "1\tFirst headline@First text\tSecond@More\t\n"
                           "1\tRepeated@ignored\t\t\n"
                           "1005\tAction headline@Done\t\t\n"
                           "x\tskipped\t\t\n");
    world.PutLanguageTable(
        "en", "IndividualEpilogue_en",
        "ID\tVariation1\tVariation2\tVariation3\tVariation4\tVariation5\n"
        "DIES_IN_PRISON\tOne\t\tThree\t\t\nNOT_A_KEY\tx\t\t\t\t\nSURVIVES_IN_HIDING\t\t\t\t\t\n");
    Open(Language::English);
    LocalisationTexts& texts = Localisation::texts();
    texts.UpdateNewsTexts(Language::English, GameSystemData::Chapter::Chapter1);
    ASSERT_EQ(texts.GetNewsText(1).size(), 2u);
    EXPECT_EQ(texts.GetNewsText(1)[0].newsHeadline, "First headline");
    EXPECT_EQ(texts.GetNewsText(7)[0].newsHeadline, "(News 7)");
    EXPECT_EQ(texts.GetNewsText(7)[0].newsText, "Nationwide newspapers looking for translations!");
    // Row 1005 is kept as the headline of an action and not as ordinary news, so GetNewsText
    // answers the same number with a placeholder. The result has to be tested before use, because
    // an action without a headline gives none.
    auto headline = texts.ActionHeadline(static_cast<keys::ActionKey>(1005));
    ASSERT_TRUE(headline);
    EXPECT_EQ(headline->newsHeadline, "Action headline");
    EXPECT_EQ(texts.GetNewsText(1005)[0].newsHeadline, "(News 1005)");
    EXPECT_FALSE(texts.ActionHeadline(static_cast<keys::ActionKey>(1006)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No Newsdata for "));

    // The chapter picks the news table. For the value 4 only a warning is logged, and the action
    // headlines read before stay available.
    texts.UpdateNewsTexts(Language::English, static_cast<GameSystemData::Chapter>(4));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Undefined for 4"));
    EXPECT_TRUE(texts.ActionHeadline(static_cast<keys::ActionKey>(1005)))
        << "headlines are never cleared";

    texts.UpdateEpilogues(Language::English);
    using Key = EpilogueGenerator::EpiloguePartKey;
    // Empty variations are dropped and the others keep their order, so Variation1 and Variation3
    // end up next to each other.
    EXPECT_EQ(texts.IndividualEpilogues(Key::DIES_IN_PRISON),
              (std::vector<std::string>{"One", "Three"}));
    EXPECT_EQ(texts.IndividualEpilogues(Key::DIES_IN_WAR),
              (std::vector<std::string>{"(DIES_IN_WAR text)"}));
    // A row with only empty cells gives the same single placeholder as a key that has no row.
    EXPECT_EQ(texts.IndividualEpilogues(Key::SURVIVES_IN_HIDING),
              (std::vector<std::string>{"(SURVIVES_IN_HIDING text)"}));
    EXPECT_TRUE(
        log.Contains("IndividualEpilogue_en: given Table contains unknown Key: 'NOT_A_KEY'\n"));
}

TEST_F(GameTextsTest, ActionTextsByIdWithPlaceholdersForTheRest) {
    world.PutLanguageTable(
        "en", "ActionText_en",
        "ID\tFriendlyName\tDescription\tFinale\tSuccessText\tGroupStory\tUnlockStory\n"
        "BUY_PAPER\tBuy paper\tA stationer sells without questions.\t\tWe have paper.\tPaper "
        "bought.\tA stationer.\n"
        "BUY_PAPER\tDuplicate\t\t\t\t\t\n");
    Open(Language::English);
    LocalisationTexts& texts = Localisation::texts();
    texts.SetUnifiedActionTexts(Language::English);
    using ID = ActionTextData::ActionTextID;
    EXPECT_EQ(texts.GetActionText(ID::BUY_PAPER).friendlyName, "Buy paper");
    // A row with an empty cell gives "finale_text", while an action without a row, as BUY_PAINT
    // below, gives "finale". The wording shows which kind of gap it is.
    EXPECT_EQ(texts.GetActionText(ID::BUY_PAPER).finale, "(BUY_PAPER finale_text)");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Data\tDuplicate ActionTextID BUY_PAPER"));
    EXPECT_EQ(texts.GetActionText(ID::BUY_PAINT).friendlyName, "(BUY_PAINT name)");
    EXPECT_EQ(texts.GetActionText(ID::BUY_PAINT).finale, "(BUY_PAINT finale)");
    // One entry comes from the table and one from the lookups of BUY_PAINT, which has no row. The
    // duplicate row and the second lookup add none.
    EXPECT_EQ(texts.unifiedActionTexts.size(), 2u);
}

// Regression: a translation with only the names and descriptions written showed every other
// text of the row as a bracketed key, and its missing rows as bracketed names.
TEST_F(GameTextsTest, ATranslationsEmptyCellsAndMissingRowsReadAsEnglish) {
    constexpr const char* kHeader =
        "ID\tFriendlyName\tDescription\tFinale\tSuccessText\tGroupStory\tUnlockStory\n";
    // English leaves the last cell of BUY_PAPER empty, so that one text is missing in both
    // languages.
    world.PutLanguageTable("en", "ActionText_en",
                           std::string(kHeader) +
                               "BUY_PAPER\tBuy paper\tA stationer sells.\tWe pay.\tWe have "
                               "paper.\tPaper bought.\t\n"
                               "BUY_PAINT\tBuy paint\tA painter sells.\tWe pay.\tWe have "
                               "paint.\tPaint bought.\tA painter.\n");
    // German has a single row, filled only up to the description. It tests empty cells in
    // BUY_PAPER and a missing row for BUY_PAINT.
    world.PutLanguageTable("de", "ActionText_de",
                           std::string(kHeader) +
                               "BUY_PAPER\tPapier kaufen\tEin Schreibwarenhändler verkauft.\t\t"
                               "\t\t\n");
    Open(Language::German);
    LocalisationTexts& texts = Localisation::texts();
    texts.SetUnifiedActionTexts(Language::German);
    using ID = ActionTextData::ActionTextID;
    const ActionTextData& paper = texts.GetActionText(ID::BUY_PAPER);
    EXPECT_EQ(paper.friendlyName, "Papier kaufen");
    EXPECT_EQ(paper.description, "Ein Schreibwarenhändler verkauft.");
    // The fallback works cell by cell: the German name and description stay, and only the empty
    // cells are taken from English.
    EXPECT_EQ(paper.finale, "We pay.");
    EXPECT_EQ(paper.success, "We have paper.");
    EXPECT_EQ(paper.group_story, "Paper bought.");
    EXPECT_EQ(paper.unlock, "(BUY_PAPER unlock_text)") << "English has none either";
    EXPECT_EQ(texts.GetActionText(ID::BUY_PAINT).friendlyName, "Buy paint");
    EXPECT_EQ(texts.GetActionText(ID::BUY_PAINT).unlock, "A painter.");
    // Reading English in place of a missing text is not logged as an error, and neither is the
    // text that both languages lack.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
