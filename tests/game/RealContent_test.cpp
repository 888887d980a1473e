/*
 * Loads the real content and checks that it is complete: tables read without a warning, no row is
 * missing and no text is a placeholder, in English and in the translations. Some tests start the
 * whole persistent scene, while the interface tests create just an AssetBundleManager and read its
 * language bundles. Many loops run over enum values, so a value added without its row in the
 * tables fails here. Several tests end by expecting Problems to be empty, which makes anything
 * logged during their lookups count as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/CSVHelper.h"
#include "base/GameIO.h"
#include "citymap/CM_LocationMarker.h"
#include "citymap/DistrictData.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/AssetBundleManager.h"
#include "game/DataController.h"
#include "localisation/LanguageColumn.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "members/ProgressTracker.h"
#include "narrative/EpilogueGenerator.h"
#include "narrative/GroupStory.h"
#include "platform/AchivementManager.h"
#include "resolution/MissionDisruption.h"
#include "resolution/MissionDisruptionChoice.h"
#include "resolution/MissionDisruptionData.h"
#include "scenes/GameScenes.h"
#include "support/ContentSource.h"
#include "support/RealContentFixture.h"

namespace {

class RealContentTest : public RealContentFixture {
protected:
    // Everything logged above Info, as texts, so that a failed comparison with an empty list
    // prints the messages themselves.
    std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        for (const auto& e : log.Entries())
            if (e.level != engine::LogLevel::Info) problems.push_back(e.text);
        return problems;
    }
};

TEST_F(RealContentTest, PersistentReadsEveryTableWithoutAWarning) {
    ASSERT_TRUE(StartPersistent()) << (ContentSource::Packed() ? "packed" : "folders");
    // Asked right after the start, before the lookups below could add messages of their own.
    EXPECT_EQ(Problems(), std::vector<std::string>{});

    DataController* controller = DataController::instance.Get();
    std::set<ItemData::ItemKey> keys;
    for (const ItemData& row : controller->allItemData) {
        // An insert that adds nothing means two rows share a key. Together with the count after
        // the loop, this proves that each item key has exactly one row, NONE included.
        EXPECT_TRUE(keys.insert(row.itemKey).second)
            << engine::Enum<ItemData::ItemKey>::Name(row.itemKey);
        if (row.itemKey != ItemData::ItemKey::NONE) {
            EXPECT_GT(row.maxStack, 0);
        }
    }
    EXPECT_EQ(keys.size(), engine::Enum<ItemData::ItemKey>::Count());

    MissionDisruptionData* disruptions = MissionDisruptionData::instance.Get();
    ASSERT_NE(disruptions, nullptr);
    // One less than the enum has, because NONE is no disruption and has no row.
    EXPECT_EQ(disruptions->disruptions.size(),
              engine::Enum<MissionDisruptionData::DisruptionKey>::Count() - 1);
    EXPECT_FALSE(disruptions->defaults.empty());

    AchivementManager* achievements = AchivementManager::instance.Get();
    ASSERT_NE(achievements, nullptr);
    ASSERT_EQ(achievements->Achivements.size(), 56u);
    // An achievement's ID must equal its place in the list, from 0 to 55, with no gap and no
    // change of order.
    for (int i = 0; i < 56; ++i) EXPECT_EQ(achievements->Achivements[i].AchievementID, i);

    ProgressTracker* tracker = ProgressTracker::instance.Get();
    ASSERT_NE(tracker, nullptr);
    EXPECT_FALSE(tracker->perkData.perkConditions.empty());
    EXPECT_FALSE(tracker->perkData.perkBonus.empty());
    // A perk without any condition would say nothing about when it is earned.
    for (const auto& [key, condition] : tracker->perkData.perkConditions)
        EXPECT_FALSE(condition->subConditions.empty()) << engine::Enum<keys::PerkKey>::Name(key);

    ASSERT_EQ(controller->GroupSize(), 3) << "the start group is made once the tables are read";
    for (const auto& member : controller->allMemberData) {
        ASSERT_TRUE(member);
        // An empty shape or hair would mean that the portrait was not put together from the loaded
        // parts.
        EXPECT_FALSE(member->portraitDataSVG.shape.empty());
        EXPECT_FALSE(member->portraitDataSVG.hair.empty());
    }
}

TEST_F(RealContentTest, EnglishInterfaceIsCompleteAndGermanCoversIt) {
    // The bundle manager alone is enough here; it is reached through its static instance once the
    // component is added.
    engine::GameObject::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
    AssetBundleManager* loader = AssetBundleManager::assetBundleManagerInstance.Get();
    // A language's bundle has to be loaded before its files are asked for, and the same goes for
    // German further down.
    ASSERT_TRUE(loader->LoadLanguageAssetBundle(Localisation::Language::English));
    CSVHelper english = CSVHelper::CreateFromString(loader->GetContentOfFile_Loca("UI_en"), "\t");
    ASSERT_GT(english.Length(), 0);
    std::set<std::string> ids;
    for (const CSVHelper::Line line : english) {
        EXPECT_FALSE(line["English"].empty()) << line["ID"];
        // The IDs are copied into strings, so the set does not depend on the table it came from.
        ids.insert(std::string(line["ID"]));
    }
    ASSERT_TRUE(loader->LoadLanguageAssetBundle(Localisation::Language::German));
    CSVHelper german = CSVHelper::CreateFromString(loader->GetContentOfFile_Loca("UI_de"), "\t");
    // Makes sure that German reads its own column, the one checked row by row below.
    EXPECT_EQ(LanguageColumn::For(german, Localisation::Language::German), "German");
    std::set<std::string> germanIds;
    for (const CSVHelper::Line line : german) {
        EXPECT_FALSE(line["German"].empty()) << line["ID"];
        germanIds.insert(std::string(line["ID"]));
    }
    // Equal sets rule out both a row German lacks and a leftover row that English no longer has.
    EXPECT_EQ(germanIds, ids);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

}  // namespace

namespace {

// The enum type is deduced from the braced list, so callers need not name it. Values keep the
// order of the enum, which lets a test take the front one twice and get the same key.
template <class E>
std::vector<E> AllBut(std::initializer_list<E> skipped) {
    std::vector<E> values;
    for (E value : engine::Enum<E>::Values())
        if (std::find(skipped.begin(), skipped.end(), value) == skipped.end())
            values.push_back(value);
    return values;
}

// A text that opens with a round bracket counts as a placeholder, so a real text must not begin
// with one.
bool IsPlaceholder(const std::string& text) { return text.empty() || text.front() == '('; }

TEST_F(RealContentTest, EveryEnglishTextTableReadsWithoutWarningOrPlaceholder) {
    ASSERT_TRUE(StartPersistent());
    DataController* controller = DataController::instance.Get();
    ASSERT_NE(controller, nullptr);

    using UI = LocalisationUI;
    UI& ui = Localisation::ui();
    std::vector<std::string> ids;
    // Uses EXPECT, so one run reports every bad text instead of stopping at the first.
    auto check = [&](const std::string& what, const std::string& text) {
        EXPECT_FALSE(IsPlaceholder(text)) << what << ": '" << text << "'";
    };
    for (auto e : engine::Enum<UI::Action>::Values()) check("ui", ui.ActionText(e));
    for (auto e : engine::Enum<UI::Base>::Values()) check("ui", ui.BaseText(e));
    for (auto e : engine::Enum<UI::CharacterSelection>::Values()) check("ui", ui.CharSelection(e));
    for (auto e : engine::Enum<UI::CityMap>::Values()) check("ui", ui.CityMapText(e));
    for (auto e : engine::Enum<UI::Start>::Values()) check("ui", ui.StartText(e));
    for (auto e : engine::Enum<UI::HQ>::Values()) check("ui", ui.HQText(e));
    for (auto e : engine::Enum<UI::Tooltip>::Values()) check("ui", ui.TooltipText(e));
    for (auto e : engine::Enum<UI::MissionResult>::Values()) check("ui", ui.MissionResults(e));
    for (auto e : engine::Enum<UI::Log>::Values()) check("ui", ui.LogText(e));
    for (auto e : engine::Enum<UI::Option>::Values()) check("ui", ui.OptionText(e));
    for (auto e : engine::Enum<UI::WeekSumUp>::Values()) check("ui", ui.WeekSumUpText(e));
    for (auto e : engine::Enum<UI::Degree>::Values()) check("ui", ui.DegreeText(e));
    for (auto e : engine::Enum<MissionDisruptionData::DisruptionKey>::Values())
        check("ui", ui.Disruption(e));
    for (auto e : engine::Enum<MissionDisruption::Result>::Values())
        check("ui", ui.DisruptionResult(e));
    // Months are counted from 1, not from 0.
    for (int month = 1; month <= 12; ++month) check("month", ui.Month(month));

    LocalisationTexts& texts = Localisation::texts();
    for (auto key : engine::Enum<VOVER::ShortUItext>::Values())
        check("short text", texts.ShortUItext(key));
    // Each place is combined with each status, so a text missing for a single pair is found.
    for (auto type : AllBut({CM_LocationMarker::Type::NONE}))
        for (auto status : engine::Enum<CM_LocationMarker::StatusElement>::Values())
            check("place", texts.GetLocationMessageText(type, status));
    EXPECT_FALSE(texts.charcreationSpeech.empty());
    for (auto key : AllBut({MissionDisruptionData::DisruptionKey::NONE})) {
        check("disruption", texts.GetDisruptionText(key));
        check("disruption end", texts.GetDisruptionEnd(key));
    }
    for (auto result : engine::Enum<MissionDisruption::Result>::Values())
        check("result", texts.GetDisruptionText(result));
    for (auto choice : engine::Enum<MissionDisruptionChoice::Type>::Values()) {
        check("choice", texts.GetDisruptionText(choice));
        check("bubble", texts.GetDisruptionSpeechbubbleText(choice));
    }
    for (auto story : AllBut({GroupStory::StoryID::NONE}))
        check("group story", texts.GetGroupStory(story));
    // Each chapter needs at least five loading screen lines.
    for (auto chapter : engine::Enum<GameSystemData::Chapter>::Values()) {
        EXPECT_GE(texts.GetLoadingScreenText(chapter).size(), 5u);
        for (const std::string& hint : texts.GetLoadingScreenText(chapter)) check("hint", hint);
    }
    for (int i = 0; i < 56; ++i) {
        const AchivementTexts* achievement = texts.GetAchivementTextData(i);
        // Stops the test on null, since the next lines read through the pointer.
        ASSERT_NE(achievement, nullptr) << i;
        check("achievement", achievement->Title);
        check("achievement", achievement->Description);
    }
    // The epilogues are loaded by this call for one language at a time, so it comes before they
    // are read.
    texts.UpdateEpilogues(Localisation::Language::English);
    for (auto key : AllBut({EpilogueGenerator::EpiloguePartKey::NONE}))
        for (const std::string& variation : texts.IndividualEpilogues(key))
            check("epilogue", variation);
    for (const StatementData& statement : controller->allStatementData)
        check("statement", statement.statement);
    for (auto chapter : engine::Enum<GameSystemData::Chapter>::Values()) {
        // News is held for one chapter at a time. This call brings in the chapter's texts, and the
        // weeks read afterwards belong to it.
        texts.UpdateNewsTexts(Localisation::Language::English, chapter);
        // A week without news passes, since there is nothing to loop over; only the items that
        // exist are checked.
        for (int week = 1; week <= 20; ++week)
            for (const NewsData& news : texts.GetNewsText(week)) {
                check("news", news.newsHeadline);
                check("news", news.newsText);
            }
    }

    LocalisationVariables& vars = Localisation::vars();
    for (const ActionData::Ref& row : controller->allActionData)
        check("action name", vars.ActionName(row->actionKey));
    for (auto item : engine::Enum<ItemData::ItemKey>::Values()) check("item", vars.Item(item));
    for (auto ability : engine::Enum<MemberData::Ability>::Values())
        check("ability", LocalisationVariables::Ability(ability));
    for (auto district : engine::Enum<DistrictData::DistrictKey>::Values())
        check("district", LocalisationVariables::District(district));
    // These names depend on the person's gender, so both forms of each are asked for.
    for (auto gender : {MemberData::Gender::male, MemberData::Gender::female}) {
        for (auto job : engine::Enum<MemberData::Occupation>::Values())
            check("job", vars.Occupation(job, gender));
        for (auto group : engine::Enum<MemberData::OccupationCategory>::Values())
            check("job group", vars.OccupationCathegory(group, gender));
        for (auto view : engine::Enum<MemberData::PoliticalView>::Values())
            check("view", vars.PoliticalView(view, gender));
        for (auto quirk : AllBut({keys::QuirkKey::none})) check("quirk", vars.Quirk(quirk, gender));
    }
    for (auto quirk : AllBut({keys::QuirkKey::none}))
        check("quirk description", vars.QuirkDescription(quirk));
    EXPECT_FALSE(vars.names_fixedCharacter.empty());
    for (const auto& [id, name] : vars.names_fixedCharacter) check("character " + id, name);
    // The capital in the token carries over to the word: {He1} gives "She" at the start, {his1}
    // gives "her" within the sentence.
    EXPECT_EQ(Localisation::ReplaceGenderTextToken("{He1} took {his1} coat.",
                                                   MemberData::Gender::female, 0),
              "She took her coat.");

    // Comes last on purpose: a lookup that logs a warning but still returns a usable text is
    // caught here.
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(RealContentTest, EveryLanguageCarriesTheWholeInterface) {
    engine::GameObject::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
    AssetBundleManager* loader = AssetBundleManager::assetBundleManagerInstance.Get();
    ASSERT_TRUE(loader->LoadLanguageAssetBundle(Localisation::Language::English));
    std::set<std::string> english;
    for (const CSVHelper::Line line :
         CSVHelper::CreateFromString(loader->GetContentOfFile_Loca("UI_en"), "\t"))
        english.insert(std::string(line["ID"]));
    // English is what the others are measured against, and the two further values are not
    // languages with an interface of their own.
    for (auto language : AllBut({Localisation::Language::English, Localisation::Language::NONE,
                                 Localisation::Language::MaxLengthLanguage})) {
        const std::string name = engine::Enum<Localisation::Language>::Name(language);
        ASSERT_TRUE(loader->LoadLanguageAssetBundle(language)) << name;
        // The file name is built from the language's abbreviation, as in UI_de for German.
        CSVHelper table = CSVHelper::CreateFromString(
            loader->GetContentOfFile_Loca("UI_" + Localisation::Abbreviation(language)), "\t");
        // The column must carry the enum's name for the language, because the cells below are read
        // under that name.
        ASSERT_TRUE(table.Contains(name)) << name;
        std::set<std::string> ids;
        for (const CSVHelper::Line line : table) {
            EXPECT_FALSE(line[name].empty()) << name << " " << line["ID"];
            ids.insert(std::string(line["ID"]));
        }
        // The same rows as in English, no fewer and no more.
        EXPECT_EQ(ids, english) << name;
        // Checks the way the game itself takes: the dictionaries are filled for this language and
        // one text is looked up through them, so a complete table that is not picked up would
        // still fail.
        Localisation::ui().UpdateUIDictionaries(language);
        EXPECT_EQ(Localisation::ui().BaseText(LocalisationUI::Base::Yes).front() == '(', false)
            << name;
    }
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

}  // namespace

// A language reads its own game-text tables from its bundle: the loading screen's hints, the
// group's chronicle and the item names all have German rows, none a placeholder, none the
// English one. (A table a language lacks is read in English; the localisation tests hold that.)
TEST_F(RealContentTest, GameTextsAreReadInTheChosenLanguage) {
    ASSERT_TRUE(StartPersistent());
    LocalisationTexts& texts = Localisation::texts();
    LocalisationVariables& vars = Localisation::vars();
    // The English texts are kept as copies, since the change of language below replaces what the
    // lookups return.
    const std::string englishStory =
        texts.GetGroupStory(AllBut({GroupStory::StoryID::NONE}).front());
    const std::string englishItem = vars.Item(ItemData::ItemKey::MONEY);
    constexpr auto kChapter = GameSystemData::Chapter::Chapter1;
    // Loads the hints in English explicitly, so the comparison does not depend on the language the
    // scene started in.
    texts.UpdateLoadingScreenText(Localisation::Language::English);
    const std::vector<std::string> englishHints = texts.GetLoadingScreenText(kChapter);
    ASSERT_FALSE(englishHints.empty());

    Localisation::ChangeLanguage(Localisation::Language::German);
    // Gives the change of language a few frames to reload the texts before they are read again.
    driver.Step(5);
    ASSERT_EQ(Localisation::CurrentLanguage(), Localisation::Language::German);
    const std::vector<std::string> germanHints = texts.GetLoadingScreenText(kChapter);
    // The hints are compared place by place, so the two lists must be equally long before the loop
    // starts.
    ASSERT_EQ(germanHints.size(), englishHints.size());
    for (size_t i = 0; i < germanHints.size(); ++i) {
        EXPECT_FALSE(IsPlaceholder(germanHints[i])) << i;
        // The year is the same in every language; every other line is the language's own.
        if (i != 1) {
            EXPECT_NE(germanHints[i], englishHints[i]) << i;
        }
    }
    // The same story as before the change, since AllBut returns its values in a fixed order.
    EXPECT_NE(texts.GetGroupStory(AllBut({GroupStory::StoryID::NONE}).front()), englishStory);
    EXPECT_NE(vars.Item(ItemData::ItemKey::MONEY), englishItem);
    EXPECT_FALSE(IsPlaceholder(vars.Item(ItemData::ItemKey::MONEY)));
}

// Tokens in the order they stand, each once.
std::set<std::string> TokensOf(std::string_view text) {
    std::set<std::string> tokens;
    // Each search resumes one character after the last opening brace, so the loop moves forward
    // even when braces follow each other directly.
    for (size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        size_t close = text.find('}', open);
        // A brace without its partner ends the search, and the tokens found so far are returned.
        if (close == std::string_view::npos) break;
        // The braces stay part of the token, so it can be compared with table IDs such as {he1}. A
        // token that stands twice in the text is kept once.
        tokens.emplace(text.substr(open, close - open + 1));
    }
    return tokens;
}

// A translated life story has every row and variant the English has, in its own words. Its
// pronouns follow its own grammar, so it may use other person tokens than the English does,
// but only ones its language fills; names and every other token stay as the English has them.
TEST_F(RealContentTest, TheLifeStoriesAreTranslatedWithTheirTokens) {
    ASSERT_TRUE(StartPersistent());
    LocalisationTexts& texts = Localisation::texts();
    const auto parts = AllBut({keys::EpiloguePartKey::NONE});
    texts.UpdateEpilogues(Localisation::Language::English);
    // Collected before the loop, because UpdateEpilogues replaces the texts each time it is called
    // for another language.
    std::map<keys::EpiloguePartKey, std::vector<std::string>> english;
    for (auto part : parts) english[part] = texts.IndividualEpilogues(part);

    for (auto language :
         {Localisation::Language::German, Localisation::Language::French,
          Localisation::Language::Spanish, Localisation::Language::Russian,
          Localisation::Language::Japanese, Localisation::Language::SimplifiedChinese}) {
        const std::string name = engine::Enum<Localisation::Language>::Name(language);
        Localisation::ChangeLanguage(language);
        driver.Step(5);
        // If the change had not gone through, the comparisons below would hold English against
        // itself.
        ASSERT_EQ(Localisation::CurrentLanguage(), language);
        // The tokens this language can fill by itself, taken from the IDs of its own table. They
        // are gathered anew for each language.
        std::set<std::string> personTokens;
        for (const CSVHelper::Line line :
             LocaTable::Read(VOVER_File::LocaID::GenderTextToken, language))
            personTokens.emplace(line["ID"]);
        // Shows that the table was really read. With an empty set, every pronoun token would count
        // as one that must match the English.
        ASSERT_TRUE(personTokens.count("{he1}")) << name;
        texts.UpdateEpilogues(language);
        for (auto part : parts) {
            const std::string key = engine::Enum<keys::EpiloguePartKey>::Name(part);
            const std::vector<std::string> own = texts.IndividualEpilogues(part);
            // Variants are compared by index, so a missing one has to stop the test before the
            // loop reads past the end.
            ASSERT_EQ(own.size(), english[part].size()) << name << " " << key;
            for (size_t i = 0; i < own.size(); ++i) {
                const std::string& source = english[part][i];
                EXPECT_FALSE(IsPlaceholder(own[i])) << name << " " << key;
                // An untranslated copy of the English text would fill the row and still fail here.
                EXPECT_NE(own[i], source) << name << " " << key << " " << i + 1;
                // What remains of each text's tokens once the language's person tokens are taken
                // out. If {he1} is such a token, "{he1} left {group_name}" and a translation with
                // {group_name} alone both leave {group_name} and match.
                std::set<std::string> ownOthers, sourceOthers;
                bool namesSomeone = false;
                for (const std::string& token : TokensOf(own[i])) {
                    namesSomeone = true;
                    if (!personTokens.count(token)) ownOthers.insert(token);
                }
                // The English text is filtered by the other language's list too. A pronoun token
                // that this language does not fill therefore stays in the set, and the translation
                // fails if it has dropped it.
                for (const std::string& token : TokensOf(source))
                    if (!personTokens.count(token)) sourceOthers.insert(token);
                EXPECT_EQ(ownOthers, sourceOthers) << name << " " << key << " " << i + 1;
                // Any token at all sets the flag. A translation may swap its pronoun tokens, but
                // it may not lose the last one when the English has some, nor bring one in when
                // the English has none.
                EXPECT_EQ(namesSomeone, !TokensOf(source).empty())
                    << name << " " << key << " " << i + 1 << ": '" << own[i] << "'";
            }
        }
    }
}

TEST_F(RealContentTest, TheNextChapterBringsItsOwnWeekNews) {
    ASSERT_TRUE(StartPersistent());
    DataController* controller = DataController::instance.Get();
    ASSERT_NE(controller, nullptr);
    // Kept as a copy, because preparing the next chapter exchanges the news behind the same week
    // number.
    const std::vector<NewsData> firstChapter = Localisation::texts().GetNewsText(1);
    ASSERT_FALSE(firstChapter.empty());
    controller->PrepareChapter(GameSystemData::Chapter::Chapter2);
    const std::vector<NewsData> secondChapter = Localisation::texts().GetNewsText(1);
    ASSERT_FALSE(secondChapter.empty());
    EXPECT_FALSE(secondChapter.front().newsHeadline.empty());
    // Both lists are for week 1, so equal headlines would mean that the old chapter's news was
    // still loaded.
    EXPECT_NE(secondChapter.front().newsHeadline, firstChapter.front().newsHeadline);
    ASSERT_FALSE(controller->allWeekData.empty());
    ASSERT_FALSE(controller->allWeekData.front().news.empty());
    // The controller keeps news in its week data as well. Its first week must show the new
    // chapter's headline too, or the two sources would disagree.
    EXPECT_EQ(controller->allWeekData.front().news.front().newsHeadline,
              secondChapter.front().newsHeadline);
}
