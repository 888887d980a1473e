#include <algorithm>

#include "LocaFixture.h"
#include "localisation/Localisation.h"

namespace {

class TokenReplacementTest : public LocaFixture {
protected:
    void SetUp() override {
        LocaFixture::SetUp();
        world.PutLanguageTable("en", "GenderTextTokens_en",
                               "ID\tEnglish(m)\tEnglish(f)\n"
                               "{he1}\the\tshe\n"
                               "{his1}\this\ther\n"
                               "{his2}\tHIS\tHER\n"
                               "{his1}\tignored\tignored\n"
                               "{sir}\tsir\tmadam\n"
                               "{involved_they1}\the\tshe\n"
                               "{involved_they2}\thim\ther\n"
                               "{involved_self}\thimself\therself\n");
        world.PutLanguageTable("en", "FixedCharacters_en",
                               "ID\tEnglish\nanna\tAnna Roth\nloop\t{character_loop}\nechoes\tEcho "
                               "{character_anna}\n");
        Open(Language::English);
        Localisation::vars().Initialise(Language::English);
    }
};

TEST_F(TokenReplacementTest, GenderTokensOfEachPersonAndBothGenders) {
    struct Case {
        const char* text;
        Gender gender;
        int slot;
        const char* expected;
    };
    const Case cases[] = {
        {"{he1} laughs", Gender::male, 0, "he laughs"},
        {"{he1} laughs", Gender::female, 0, "she laughs"},
        {"{he2} laughs", Gender::female, 1, "she laughs"},
        {"{he3} waits, {his3} coat", Gender::male, 2, "he waits, his coat"},
        {"{his2} coat", Gender::female, 1, "HER coat"},
        {"{his3} coat", Gender::female, 2, "her coat"},
        {"{his1} coat", Gender::male, 0, "his coat"},
        {"Yes, {sir}.", Gender::female, 0, "Yes, madam."},
        {"Yes, {sir}.", Gender::female, 1, "Yes, {sir}."},
        {"{he1} and {he2}", Gender::female, 0, "she and {he2}"},
        {"{involved_they1}", Gender::female, 0, "{involved_they1}"},
        {"{unknown1} stays", Gender::male, 0, "{unknown1} stays"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localisation::ReplaceGenderTextToken(c.text, c.gender, c.slot), c.expected)
            << c.text;
}

TEST_F(TokenReplacementTest, SlotsFollowTheDigitRuleAndTheFirstRowOfAnIdWins) {
    Localisation::ReplaceGenderTextToken("{he1}", Gender::male, 0);
    const auto& slots = Localisation::genderToken;
    EXPECT_TRUE(slots[0].Contains("{sir}"));
    EXPECT_FALSE(slots[1].Contains("{sir}"));
    EXPECT_TRUE(slots[1].Contains("{he2}"));
    EXPECT_TRUE(slots[2].Contains("{his3}"));
    EXPECT_FALSE(slots[0].Contains("{involved_they1}"));
    EXPECT_TRUE(Localisation::involvedToken[0].Contains("{involved_self}"));
    EXPECT_TRUE(Localisation::involvedToken[1].Contains("{involved_they2}"));
    EXPECT_EQ(slots[0].Tokens()[1].second[0], "his");
}

TEST_F(TokenReplacementTest, ATextWithoutBracesLoadsNothing) {
    EXPECT_EQ(Localisation::ReplaceGenderTextToken("plain words", Gender::female, 1),
              "plain words");
    EXPECT_TRUE(Localisation::genderToken[1].empty());
}

TEST_F(TokenReplacementTest, OddGendersAndSlotsAreReported) {
    EXPECT_EQ(Localisation::ReplaceGenderTextToken("{he1}", Gender::undefined, 0), "he");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Text\tUndefined Gender undefined, using male as fallback"));
    EXPECT_EQ(Localisation::ReplaceGenderTextToken("{he1}", Gender::male, 3), "{he1}");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Index\tWrong index? 3 extends over table length"));
}

TEST_F(TokenReplacementTest, MemberOneNamesThenGender) {
    auto rosa = Person("Rosa", "Brandt", Gender::female);
    const std::string text =
        "{memberOnes_sur_name} {memberOnes_last_name}\\n{memberOnes_full_name}: {he1} nods.";
    EXPECT_EQ(Localisation::ReplaceMemberOne(text, rosa.get()),
              "Rosa Brandt\nRosa Brandt: she nods.");
    EXPECT_EQ(Localisation::ReplaceMemberOne("{memberOnes_sur_name} waits\\n", nullptr),
              "{memberOnes_sur_name} waits\n");
}

TEST_F(TokenReplacementTest, InvolvedPersonsByNumber) {
    std::vector<std::shared_ptr<MemberData>> involved{Person("Karl", "Weiss", Gender::male),
                                                      Person("Ida", "Lenz", Gender::female)};
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{involved_name1}, {involved_name2}, {involved_name3}",
         "Karl Weiss, Ida Lenz, {involved_name3}"},
        {"{involved_full_name2} / {involved_sur_name2} / {involved_last_name1}",
         "Ida Lenz / Ida / Weiss"},
        {"{involved_he1} and {involved_he2}", "he and she"},
        {"{involved_his2} bag", "HER bag"},
        {"{involved_they2} and {involved_self}", "her and himself"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localisation::ReplaceInvolved(c.text, involved), c.expected) << c.text;

    std::vector<std::shared_ptr<MemberData>> withGap{nullptr,
                                                     Person("Ida", "Lenz", Gender::female)};
    EXPECT_EQ(Localisation::ReplaceInvolved("{involved_name1} and {involved_name2}", withGap),
              "{involved_name1} and Ida Lenz");
    EXPECT_EQ(Localisation::ReplaceInvolved("{involved_name1}", involved[0].get(), 4),
              "{involved_name1}");
}

TEST_F(TokenReplacementTest, FixedCharacters) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{character_anna} meets {character_bert}", "Anna Roth meets (character_bert)"},
        {"{character_anna} and {character_anna}", "Anna Roth and Anna Roth"},
        {"{character_anna", "{character_anna"},
        {"no one", "no one"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localisation::ReplaceFixCharacters(c.text), c.expected) << c.text;
}

// Names are inserted as written: a name holding a token (its own or another's) is never
// expanded again, so the replacement always ends.
TEST_F(TokenReplacementTest, NamesThatHoldTokensDoNotLoop) {
    EXPECT_EQ(Localisation::ReplaceFixCharacters("{character_loop} waits for {character_loop}"),
              "{character_loop} waits for {character_loop}");
    EXPECT_EQ(Localisation::ReplaceFixCharacters("{character_echoes}!"), "Echo {character_anna}!");

    auto odd = Person("{memberOnes_sur_name}", "{memberOnes_full_name}", Gender::male);
    EXPECT_EQ(
        Localisation::ReplaceMemberOne("{memberOnes_sur_name}/{memberOnes_full_name}", odd.get()),
        "{memberOnes_sur_name}/{memberOnes_sur_name} {memberOnes_full_name}");

    std::vector<std::shared_ptr<MemberData>> involved{
        Person("{involved_name1}", "X", Gender::female)};
    EXPECT_EQ(Localisation::ReplaceInvolved("{involved_name1}", involved), "{involved_name1} X");
}

TEST_F(TokenReplacementTest, NoTokenTableKeepsTheTokens) {
    world.bundles->bundles[TestWorld::LanguageBundlePath("en")].erase("GenderTextTokens_en");
    Open(Language::English);
    EXPECT_EQ(Localisation::ReplaceGenderTextToken("{he1} waits", Gender::female, 0),
              "{he1} waits");
}

TEST_F(TokenReplacementTest, aLanguageReadingTheEnglishTokensKeepsTheirFemaleForms) {
    Localisation::TokenSlots slots;
    Localisation::UpdateGenderTextToken(Language::German, slots, true);
    const auto& tokens = slots[0].Tokens();
    const auto he = std::find_if(tokens.begin(), tokens.end(),
                                 [](const auto& token) { return token.first == "{he1}"; });
    ASSERT_NE(he, tokens.end());
    EXPECT_EQ(he->second[0], "he");
    EXPECT_EQ(he->second[1], "she");
}

}  // namespace
