#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "devtools/TranslationInkSetupCreator.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryPaths.h"
#include "support/ContentSource.h"

namespace {

using Creator = TranslationInkSetupCreator;
using Language = Localisation::Language;
using Outcome = Creator::Outcome;

const std::string kBom = "\xEF\xBB\xBF";

// A master the way an author leaves it: "he1" is declared, "son1" not; the spacing around the
// declarations' equals signs is uneven.
const std::string kHistoricMaster =
    "VAR he1 =\"he\"\n"
    "VAR place=\"Moabit\"\n"
    "\n"
    "===function DefineGenderTokens(gender)\n"
    "\t{ gender == \"male\":\n"
    "\t\t\t~he1 = \"he\"\n"
    "\t\t\t~hen = \"a bird\"\n"
    "\t- else:\n"
    "\t\t\t~he1 = \"she\"\n"
    "\t}\n";

class TranslationInkSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        folders = Creator::ContentFolders(paths.Root() + "/content");
        Table(Language::English,
              "{he1}\the\tshe\n{son1}\tson\tdaughter\n{comrade1}\tcomrade\tcomrade\n");
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void Table(Language language, const std::string& rows) {
        const std::string name = engine::Enum<Language>::Name(language);
        Write(Creator::TablePath(folders, language),
              kBom + "ID\t" + name + "(m)\t" + name + "(f)\n" + rows);
    }
    std::string Copy(Language language, Creator::SetupType type) {
        auto text = engine::Files::ReadText(
            Creator::CopyFolder(folders, language) +
            std::filesystem::path(Creator::MasterPath(folders, type)).filename().string());
        return text ? *text : std::string("<missing>");
    }

    engine::TemporaryPaths paths;
    engine::LogCapture log;
    Creator::Folders folders;
};

TEST_F(TranslationInkSetupTest, DeclaresRewritesAndFillsBothBranchesOfTheHistoricMaster) {
    Write(Creator::MasterPath(folders, Creator::SetupType::historic), kHistoricMaster);
    Table(Language::German, "{he1}\ter\tsie\n{son1}\tSohn\tTochter\n{Mr1}\t\t\n");

    EXPECT_EQ(Creator::CreateSetupFiles(folders, Language::German, Creator::SetupType::historic),
              Outcome::Updated);

    EXPECT_EQ(Copy(Language::German, Creator::SetupType::historic),
              "VAR he1 = \"er\"\t// modified via Code\n"
              "VAR place = \"Moabit\"\n"
              "\n"
              "// Added via Code\n"
              "VAR son1 = \"Sohn\"\n"
              "\n"
              "===function DefineGenderTokens(gender)\n"
              "\t{ gender == \"male\":\n"
              "\t\t\t~he1 = \"er\"\t// modified via Code\n"
              "\t\t\t~hen = \"a bird\"\n"
              "\t\t\t// Added via Code\n"
              "\t\t\t~son1 = \"Sohn\"\n"
              "\n"
              "\t- else:\n"
              "\t\t\t~he1 = \"sie\"\t// modified via Code\n"
              "\t\n"
              "\t\t\t// Added via Code\n"
              "\t\t\t~son1 = \"Tochter\"\n"
              "\t}\n");
    EXPECT_TRUE(log.Contains("German\tUpdated historic_event_setup"));
    auto bytes = engine::Files::ReadBytes(Creator::CopyFolder(folders, Language::German) +
                                          "historic_event_setup");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 3), kBom);
}

TEST_F(TranslationInkSetupTest, ASecondRunFindsEveryCopyIdenticalAndWritesNothing) {
    Write(Creator::MasterPath(folders, Creator::SetupType::historic), kHistoricMaster);
    Table(Language::French, "{he1}\til\telle\n");
    ASSERT_EQ(Creator::CreateSetupFiles(folders, Language::French, Creator::SetupType::historic),
              Outcome::Updated);
    const std::string first = Copy(Language::French, Creator::SetupType::historic);
    log.Clear();

    EXPECT_EQ(Creator::CreateSetupFiles(folders, Language::French, Creator::SetupType::historic),
              Outcome::Identical);
    EXPECT_TRUE(log.Contains("French\tIdentical historic_event_setup\n"));
    EXPECT_EQ(Copy(Language::French, Creator::SetupType::historic), first);
}

TEST_F(TranslationInkSetupTest, TheMeetingMasterGetsOneDeclarationBlockPerPerson) {
    std::string master = "VAR a = 1\n";
    for (std::string suffix : {"", "MemberTwo", "MemberThree"})
        master += "===function DefineGenderTokens" + suffix +
                  "(g)\n\t{ g == \"male\":\n\t\t\t~x = 1\n\t- else:\n\t\t\t~x = 2\n\t}\n";
    Write(Creator::MasterPath(folders, Creator::SetupType::meeting), master);
    Table(Language::Spanish, "{son1}\thijo\thija\n");

    ASSERT_EQ(Creator::CreateSetupFiles(folders, Language::Spanish, Creator::SetupType::meeting),
              Outcome::Updated);
    const std::string copy = Copy(Language::Spanish, Creator::SetupType::meeting);
    for (std::string name : {"son1", "son2", "son3"}) {
        EXPECT_NE(copy.find("VAR " + name + " = \"hijo\""), std::string::npos) << name;
        EXPECT_NE(copy.find("~" + name + " = \"hija\""), std::string::npos) << name;
    }
    size_t blocks = 0;
    for (size_t at = copy.find("\n// Added via Code"); at != std::string::npos;
         at = copy.find("\n// Added via Code", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 3u);
    // The second person's word stands in the second function, not the first.
    EXPECT_GT(copy.find("~son2"), copy.find("DefineGenderTokensMemberTwo"));
    EXPECT_LT(copy.find("~son2"), copy.find("DefineGenderTokensMemberThree"));
}

TEST_F(TranslationInkSetupTest, RefusesATokenTheLanguageLacksWithTheMastersFileAndLine) {
    Write(Creator::MasterPath(folders, Creator::SetupType::historic),
          "VAR x = 1\n===function DefineGenderTokens(g)\n\t{ g == \"male\":\n"
          "\t\t\t~he1 = \"he\"\n\t\t\t~comrade1 = \"comrade\"\n\t- else:\n"
          "\t\t\t~he1 = \"she\"\n\t}\n");
    Table(Language::Russian, "{he1}\tон\tона\n{comrade1}\t\t\n");

    EXPECT_EQ(Creator::CreateSetupFiles(folders, Language::Russian, Creator::SetupType::historic),
              Outcome::Refused);
    EXPECT_TRUE(log.Contains(Creator::MasterPath(folders, Creator::SetupType::historic) +
                             ":5: the token {comrade1} has no form in Russian"));
    EXPECT_FALSE(log.Contains("{he1}"));
    EXPECT_EQ(Copy(Language::Russian, Creator::SetupType::historic), "<missing>");
}

TEST_F(TranslationInkSetupTest, AMasterWithoutItsLayoutIsReportedAndMakesNoCopy) {
    struct Case {
        const char* master;
        const char* fault;
    };
    for (const Case& c : {Case{"VAR x = 1\n", "no \"=function\" line"},
                          Case{"VAR x = 1\n===function Other(g)\n{ g:\n- else:\n}\n",
                               "no function DefineGenderTokens"},
                          Case{"VAR x = 1\n===function DefineGenderTokens(g)\n{ g:\n ~a = 1\n}\n",
                               "has no \"else:\" line"}}) {
        Write(Creator::MasterPath(folders, Creator::SetupType::historic), c.master);
        Table(Language::English, "{he1}\the\tshe\n");
        log.Clear();
        EXPECT_EQ(
            Creator::CreateSetupFiles(folders, Language::English, Creator::SetupType::historic),
            Outcome::Refused)
            << c.master;
        EXPECT_TRUE(log.Contains(c.fault)) << c.master;
        EXPECT_EQ(Copy(Language::English, Creator::SetupType::historic), "<missing>");
    }
}

TEST_F(TranslationInkSetupTest, AMissingMasterFailsWithoutWriting) {
    Table(Language::English, "{he1}\the\tshe\n");
    EXPECT_EQ(Creator::CreateSetupFiles(folders, Language::English, Creator::SetupType::special),
              Outcome::Failed);
    EXPECT_TRUE(log.Contains("special_events_setup cannot be read"));
    EXPECT_EQ(Copy(Language::English, Creator::SetupType::special), "<missing>");
}

TEST_F(TranslationInkSetupTest, TheShippedCopiesAreWhatTheMastersAndTablesGive) {
    const auto shipped = Creator::ContentFolders(ContentSource::SourceDir() + "/content");
    ASSERT_TRUE(engine::Files::Exists(Creator::MasterPath(shipped, Creator::SetupType::historic)));
    for (Language language : Creator::Languages())
        for (auto type : engine::Enum<Creator::SetupType>::Values())
            EXPECT_EQ(Creator::CreateSetupFiles(shipped, language, type, {}, true),
                      Outcome::Identical)
                << engine::Enum<Language>::Name(language) << " "
                << engine::Enum<Creator::SetupType>::Name(type);
}

}  // namespace
