/*
 * Searches the real content for filler: rows that share a text, descriptions that only repeat
 * their key, tokens that nobody fills, and achievements that nothing in the game can bring about.
 * Tables lists the files and columns to look at, and the first three tests walk that list in
 * English, comparing texts after Plain and Pattern have reduced them. The last test collects what
 * the actions, start sets and date tables offer and holds each achievement against it. SetUp
 * starts the persistent scene first, because the controller and the achievements are read from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/CSVHelper.h"
#include "base/MemberData.h"
#include "base/TableReader.h"
#include "base/VOVER_File.h"
#include "base/actions/ActionData.h"
#include "engine/core/GameObject.h"
#include "engine/io/TextTools.h"
#include "game/ChapterStartSets.h"
#include "game/DataController.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"
#include "platform/AchivementManager.h"
#include "scenes/HistoricEventScene.h"
#include "support/RealContentFixture.h"

namespace {

// A table whose English rows describe something, with the columns a player reads.
struct DescriptiveTable {
    // Given to LocaTable::Read together with a language; the {language} part is what differs
    // between the languages' files.
    std::string file;
    std::vector<std::string> columns;
    // Columns that must not just repeat the row's key. Names are left out: a key was often
    // made from the name, so "Buy paper" for BUY_PAPER is not filler.
    std::vector<std::string> described;
    // Tokens the table's caller fills besides those of a person.
    std::set<std::string> callerTokens;
    // When set, the text goes through ReplaceMemberOne before the caller's tokens are filled.
    bool personTokens = false;
};

// These lists are built when the program starts, while Tables builds its entries on its first call
// from a test, so they are ready by then.
const std::vector<std::string> kNews = {"News_1", "News_2", "News_3"};
const std::vector<std::string> kVariations = {"Variation1", "Variation2", "Variation3",
                                              "Variation4", "Variation5"};
const std::vector<std::string> kAction = {"Description", "Finale", "SuccessText", "GroupStory",
                                          "UnlockStory"};

std::vector<std::string> With(std::vector<std::string> columns, const std::string& name) {
    // The list was passed by value, so this changes a copy. The action table can have FriendlyName
    // among its columns while kAction itself, used for its described columns, stays without it.
    columns.insert(columns.begin(), name);
    return columns;
}

const std::vector<DescriptiveTable>& Tables() {
    // Entries follow the field order of DescriptiveTable, and one that stops before the last field
    // has personTokens false. An empty described list, as for the fixed characters, spares a table
    // the comparison with its keys, but its rows must still differ and its tokens be filled.
    static const std::vector<DescriptiveTable> tables = {
        {"Tooltips_{language}.tsv", {"English_Title", "English"}, {"English"}, {}},
        {"Story/IndividualEpilogue_{language}.tsv",
         kVariations,
         kVariations,
         {"{original_occupation}", "{age}", "{group_name}"},
         true},
        {"Achievements_{language}.tsv", {"English_Title", "English"}, {"English"}, {}},
        {"News/News_ch1_{language}.tsv", kNews, kNews, {}},
        {"News/News_ch2_{language}.tsv", kNews, kNews, {}},
        {"News/News_ch3_{language}.tsv", kNews, kNews, {}},
        {"News/News_ch4_{language}.tsv", kNews, kNews, {}},
        {"Story/GroupStory_{language}.tsv",
         {"English"},
         {"English"},
         {"{group_name}", "{group_name_text}", "{mission_name}", "{peak_member}", "{peak_support}",
          "{people_saved}", "{date1}"},
         true},
        {"LoadingScreen_{language}.tsv", {"English"}, {"English"}, {}},
        {"Quirks_{language}.tsv", {"English(m)", "English(f)", "Description"}, {"Description"}, {}},
        {"ActionText/ActionText_{language}.tsv",
         With(kAction, "FriendlyName"),
         kAction,
         {"{district}", "{involved_full_name1}", "{character_hannah}", "{character_klaus}",
          "{character_gregor}", "{character_vellmar}", "{character_nathan}", "{character_countess}",
          "{character_gutmann}", "{character_peters}"},
         true},
        {"ActionText/disruptionText_{language}.tsv",
         {"English"},
         {"English"},
         {"{memberTwos_full_name}"},
         true},
        {"ShortText_{language}.tsv",
         {"English"},
         {"English"},
         {"{amount}", "{district}", "{mission_name}", "{level}", "{goal}"},
         true},
        {"Statement/Statement_Ch1_{language}.tsv", {"English"}, {"English"}, {}},
        {"Story/FixedCharacters_{language}.tsv", {"English"}, {}, {}},
    };
    return tables;
}

// Lower case, tokens and punctuation dropped, blanks collapsed: two texts that differ only
// there read the same to a player.
std::string Plain(std::string_view text) {
    std::string plain;
    // Set from an opening brace to its closing one, both included. A brace that is never closed
    // drops the rest of the text.
    bool inToken = false;
    for (char c : text) {
        if (c == '{') inToken = true;
        if (inToken) {
            if (c == '}') inToken = false;
            continue;
        }
        // The character functions are defined only for values an unsigned char can hold, and a
        // plain char may be negative.
        unsigned char u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are parts of UTF-8 characters and count as letters, so an accented
        // word is not broken into pieces. An underscore becomes a blank, which turns a key such as
        // BUY_PAPER into the words "buy paper".
        char kept = u >= 0x80 || std::isalnum(u) ? static_cast<char>(std::tolower(u)) : ' ';
        // Drops leading blanks and all but one of a run: "Hi, {name}! Go" comes out as "hi go".
        if (kept == ' ' && (plain.empty() || plain.back() == ' ')) continue;
        plain.push_back(kept);
    }
    // One trailing blank at most can be left, since runs were collapsed on the way.
    if (!plain.empty() && plain.back() == ' ') plain.pop_back();
    return plain;
}

// The text with the words of its own key put back as one mark, so that rows stamped from one
// pattern around their keys compare equal.
std::string Pattern(std::string_view text, std::string_view key) {
    std::string plain = Plain(text);
    const std::string words = Plain(key);
    // A key of a single word leaves the text as it is, because that word may well occur in an
    // honest description. An empty key ends here too, so the replacement is not asked to look for
    // nothing.
    if (words.find(' ') == std::string::npos) return plain;
    // For BUY_PAPER, "We buy paper today." becomes "we # today". The mark cannot clash with the
    // text, since Plain turns any # into a blank.
    return engine::TextTools::ReplaceAll(plain, words, "#");
}

std::string Cell(const CSVHelper::Line& line, const std::string& column) {
    return std::string(line[column]);
}

std::string RowName(const CSVHelper& table, const CSVHelper::Line& line) {
    // Rows without an ID are named by their place in the file: index 0 is called row 2, the header
    // being row 1.
    return table.Contains("ID") ? Cell(line, "ID") : "row " + std::to_string(line.LineIndex() + 2);
}

class RealContentFillerTest : public RealContentFixture {
protected:
    void SetUp() override {
        RealContentFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on a
        // started scene.
        ASSERT_TRUE(StartPersistent());
        // Name and gender are set because the person tokens are filled from them.
        person.surName = "Erna";
        person.lastName = "Kowalski";
        person.gender = MemberData::Gender::female;
    }

    MemberData person;
};

// Rows of one column never share a text, neither outright nor as one pattern filled with
// each row's key, unless the row names in SameTextAs the row it repeats on purpose.
TEST_F(RealContentFillerTest, NoTwoRowsOfADescriptiveColumnShareTheirText) {
    for (const DescriptiveTable& described : Tables()) {
        CSVHelper table = LocaTable::Read(described.file, Localisation::Language::English);
        ASSERT_GT(table.Length(), 0) << described.file;
        for (const std::string& column : described.columns) {
            ASSERT_TRUE(table.Contains(column)) << described.file << " " << column;
            // Filled for the whole column before any comparison, so that SameTextAs may name a row
            // further down.
            std::map<std::string, std::string> texts;
            for (const CSVHelper::Line line : table)
                texts[RowName(table, line)] = Cell(line, column);
            std::map<std::string, std::string> firstWithPattern;
            for (const CSVHelper::Line line : table) {
                const std::string row = RowName(table, line);
                const std::string text = Cell(line, column);
                if (text.empty()) continue;
                const std::string repeated =
                    table.Contains("SameTextAs") ? Cell(line, "SameTextAs") : "";
                if (!repeated.empty()) {
                    // A name that matches no row creates an empty entry here, which differs from
                    // the text at hand, so a mistyped reference fails as well.
                    EXPECT_EQ(texts[repeated], text)
                        << described.file << " " << row << " repeats " << repeated;
                    // A permitted repeat is not entered as a pattern and cannot make a later row
                    // fail.
                    continue;
                }
                const bool describes =
                    std::find(described.described.begin(), described.described.end(), column) !=
                    described.described.end();
                // The key is taken out only where the column describes something and the row has a
                // real ID; otherwise the row name would be a number or the text itself a name.
                // Rows A_B and C_D reading "We did a b today" and "We did c d today" both give "we
                // did # today" and so clash.
                const std::string pattern =
                    describes && table.Contains("ID") ? Pattern(text, row) : Plain(text);
                // An entry that already exists is left alone, so first points to the earliest row
                // with the pattern and the message can name both.
                auto [first, added] = firstWithPattern.emplace(pattern, row);
                EXPECT_TRUE(added) << described.file << " " << column << ": " << row
                                   << " reads like " << first->second << ": '" << text << "'";
            }
        }
    }
}

// A one-word key is left out: it says too little to tell filler from a text naming its subject.
TEST_F(RealContentFillerTest, NoDescriptionIsMadeOfItsOwnKey) {
    for (const DescriptiveTable& described : Tables()) {
        CSVHelper table = LocaTable::Read(described.file, Localisation::Language::English);
        if (!table.Contains("ID")) continue;
        for (const std::string& column : described.described)
            for (const CSVHelper::Line line : table) {
                const std::string key = Cell(line, "ID");
                const std::string text = Cell(line, column);
                if (text.empty() || Plain(key).find(' ') == std::string::npos) continue;
                // A lone mark means that nothing but the key was left: "Buy paper!" for BUY_PAPER
                // gives exactly that.
                EXPECT_NE(Pattern(text, key), "#")
                    << described.file << " " << key << ": '" << text << "'";
            }
    }
}

// Every token in a text is one its caller fills, and what fills it is there.
TEST_F(RealContentFillerTest, EveryTokenOfADescriptiveTextIsFilled) {
    CSVHelper forms =
        LocaTable::Read(VOVER_File::LocaID::GenderTextToken, Localisation::Language::English);
    ASSERT_GT(forms.Length(), 0);
    // An empty form would vanish from the text without leaving a brace, so the search below could
    // not see it.
    for (const CSVHelper::Line line : forms)
        for (const std::string column : {"English(m)", "English(f)"})
            EXPECT_FALSE(Cell(line, column).empty()) << Cell(line, "ID") << " " << column;

    for (const DescriptiveTable& described : Tables()) {
        CSVHelper table = LocaTable::Read(described.file, Localisation::Language::English);
        for (const std::string& column : described.columns)
            for (const CSVHelper::Line line : table) {
                std::string text = Cell(line, column);
                // A table without this flag gets no such pass, so a person's token in it is
                // reported as unfilled.
                if (described.personTokens) text = Localisation::ReplaceMemberOne(text, &person);
                for (const std::string& token : described.callerTokens)
                    text = engine::TextTools::ReplaceAll(text, token, "7");
                // Any brace still open belongs to a token that is misspelt or that the table's
                // entry above does not list.
                EXPECT_EQ(text.find('{'), std::string::npos)
                    << described.file << " " << RowName(table, line) << ": '" << text << "'";
            }
    }
}

// An achievement waits for something some action of the four chapters can bring about, or for
// a historic scene that some week of the four date tables plays.
TEST_F(RealContentFillerTest, EveryAchievementWaitsForSomethingTheGameCanDo) {
    using Key = ItemData::ItemKey;
    // The item that at least one action must gain for the achievement's count to rise.
    const std::map<std::string, Key> gains = {{"DonationsGained", Key::MONEY},
                                              {"SupporterGained", Key::SUPPORTER},
                                              {"HideFromPersecution", Key::PEOPLE_HIDDEN},
                                              {"SaveFromPersecution", Key::PEOPLE_RESCUED},
                                              {"FreeFromPrison", Key::PEOPLE_FREED}};
    // From an achievement's condition to the name of the action it waits for, spelt as in the
    // ActionKey enum.
    const std::map<std::string, std::string> missions = {
        {"m_whereithurts", "SABOTAGE_EXHIBITION"},
        {"m_thetruth", "FLYER_BOMB_BERLIN_DOME"},
        {"m_thegreatescape", "THE_GREAT_ESCAPE"},
        {"m_freedombell", "BLOW_UP_OLYMPIC_BELL_TOWER"},
        {"m_telltheworld", "TV_TRANSMISSION_CHAPTER2"},
        {"m_bordercrossers", "BRING_FUGITIVES_OVER_BORDER"},
        {"m_frozenlightning", "FROZEN_LIGHTNING"},
        {"m_voiceoffreedom", "BROADCAST_WAR_NEWS_OVER_RADIO_TOWER_3"},
        {"m_safepassage", "SAFE_PASSAGE_3"},
        {"m_ordanaryman", "ORDINARY_MEN"}};
    // Conditions accepted as they stand, with no action or scene looked up for them.
    const std::set<std::string> endings = {"PlayerArrested", "FinishSmallSeven",
                                           "Chapter4WithoutDying"};

    DataController* controller = DataController::instance.Get();
    ASSERT_NE(controller, nullptr);
    auto* startSets = engine::FindObjectOfType<ChapterStartSets>();
    ASSERT_NE(startSets, nullptr);
    // What a chapter can hand to a mission: what it starts with and what its actions gain;
    // the inventory is emptied between chapters.
    std::map<int, std::set<Key>> available;
    // Counts from 0, so that it matches what chapterOf works out from an action's key.
    int chapter = 0;
    for (const auto* set :
         {&startSets->chapter1, &startSets->chapter2, &startSets->chapter3, &startSets->chapter4}) {
        for (const auto& slot : set->items) available[chapter].insert(slot.item);
        ++chapter;
    }
    // Action keys are numbered in blocks of a thousand for each chapter: 2014 / 1000 gives 2, the
    // third chapter. This number and the counter above index the same map and have to agree.
    auto chapterOf = [](const ActionData& row) { return static_cast<int>(row.actionKey) / 1000; };
    std::map<std::string, const ActionData*> actions;
    std::set<Key> gained;
    bool repeatableSabotage = false;
    for (const ActionData::Ref& row : controller->allActionData) {
        actions[engine::Enum<ActionData::ActionKey>::Name(row->actionKey)] = row.get();
        available[chapterOf(*row)].insert(row->gainedItem);
        gained.insert(row->gainedItem);
        // A chapter's count of several acts of sabotage needs one the group can repeat.
        if (row->actionType == ActionData::ActionType::ATTACK &&
            row->oneShotEvent == ActionData::OneShotEvent::NO)
            repeatableSabotage = true;
    }

    std::set<std::string> playedScenes;
    for (auto chapter : engine::Enum<GameSystemData::Chapter>::Values())
        for (const CSVHelper::Line line : TableReader::Data(VOVER_File::Data_Dates(chapter), "\t"))
            if (!line["HistoricInkEvent"].empty())
                playedScenes.insert(std::string(line["HistoricInkEvent"]));
    // Without this, the comparison at the end could pass with both sets empty.
    ASSERT_FALSE(playedScenes.empty());
    const auto& scenes = HistoricEventScene::Names();
    // A scene named in a date table must also be one that HistoricEventScene knows.
    for (const std::string& scene : playedScenes)
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), scene), scenes.end()) << scene;

    AchivementManager* achievements = AchivementManager::instance.Get();
    ASSERT_NE(achievements, nullptr);
    ASSERT_FALSE(achievements->Achivements.empty());
    std::set<std::string> awaitedScenes;
    for (const AchievementData& row : achievements->Achivements) {
        const std::string& condition = row.StringValue;
        const std::string what = std::to_string(row.AchievementID) + " " + condition;
        if (auto gain = gains.find(condition); gain != gains.end()) {
            // A count of zero or less would ask the player for nothing.
            EXPECT_GT(row.IntValue, 0) << what;
            EXPECT_TRUE(gained.count(gain->second)) << what;
        } else if (condition == "CommitSabotage") {
            EXPECT_GT(row.IntValue, 0) << what;
            EXPECT_TRUE(repeatableSabotage) << what;
        } else if (auto mission = missions.find(condition); mission != missions.end()) {
            auto action = actions.find(mission->second);
            ASSERT_NE(action, actions.end()) << what;
            // Each required item must come from the mission's own chapter; one gained in an
            // earlier chapter does not count.
            for (const ActionData::RequiredItem& item : action->second->requiredItems)
                EXPECT_TRUE(available[chapterOf(*action->second)].count(item.key))
                    << what << " needs " << engine::Enum<Key>::Name(item.key);
        } else if (!endings.count(condition)) {
            // Whatever no branch above has claimed is taken for a scene name, so a misspelt
            // condition ends up failing here.
            EXPECT_TRUE(playedScenes.count(condition)) << what;
            awaitedScenes.insert(condition);
        }
    }
    // Works in both directions: a played scene without an achievement fails here although the loop
    // never came across it.
    EXPECT_EQ(awaitedScenes, playedScenes) << "every historic scene has its achievement";
}

}  // namespace
