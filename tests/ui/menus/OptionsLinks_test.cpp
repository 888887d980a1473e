#include "ui/OptionsLinks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/io/Yaml.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game ships its own privacy and legal pages; the built data folder holds them, and
// the links point at them unless the settings name another page or a web address.
TEST(OptionsLinksTest, theDefaultLinksOpenThePagesInTheBuiltData) {
    const OptionsLinks links;
    for (const auto& [url, page, heading] :
         {std::tuple{links.PrivacyPolicyUrl(), links.privacyPolicyPage, "Privacy policy"},
          std::tuple{links.LegalNoticeUrl(), links.legalNoticePage, "Legal notice"}}) {
        const std::string file = engine::Paths::StreamingAssetsPath() + "/" + page;
        ASSERT_TRUE(engine::Files::Exists(file)) << file;
        EXPECT_TRUE(url.starts_with("file://")) << url;
        EXPECT_TRUE(url.ends_with("/StreamingAssets/" + page)) << url;
        EXPECT_EQ(url.find("example"), std::string::npos) << "a placeholder address: " << url;
        const std::string text = ReadAll(file);
        EXPECT_NE(text.find(std::string("<h1>") + heading + "</h1>"), std::string::npos) << file;
        for (const char* language : {"en", "de", "fr", "es", "ru", "ja", "zh-Hans"})
            EXPECT_NE(text.find(std::string("lang=\"") + language + "\""), std::string::npos)
                << file << " in " << language;
        EXPECT_EQ(text.find("@"), std::string::npos) << "no mail address in " << file;
    }
}

TEST(OptionsLinksTest, theSettingsFileNamesThePagesTheGameShips) {
    const std::string path = engine::Paths::DataPath() + "/tuning/OptionsMenue.yaml";
    OptionsLinks links;
    links.privacyPolicyPage = links.legalNoticePage = "";
    ASSERT_TRUE(engine::Yaml::Read(ReadAll(path), links)) << path;
    EXPECT_EQ(links.privacyPolicyPage, OptionsLinks::kPrivacyPolicyPage);
    EXPECT_EQ(links.legalNoticePage, OptionsLinks::kLegalNoticePage);
}

TEST(OptionsLinksTest, aSettingThatLeavesTheShippedPagesOpensTheShippedPage) {
    engine::LogCapture log;
    const std::string shipped =
        OptionsLinks::UrlOf(OptionsLinks::kPrivacyPolicyPage, OptionsLinks::kPrivacyPolicyPage);
    struct Case {
        const char* setting;
        bool kept;
    };
    for (const Case& c :
         {Case{"https://resistance.invalid/privacy", true}, Case{"Legal/legal-notice.html", true},
          Case{"http://resistance.invalid/privacy", false}, Case{"javascript:alert(1)", false},
          Case{"../../../etc/passwd", false}, Case{"Legal/../../secret.html", false},
          Case{"/etc/passwd", false}, Case{"", false}, Case{"https://", false},
          Case{"https://a b", false}, Case{"Legal/missing.html", false}}) {
        const size_t warnings = log.Count(engine::LogLevel::Warning);
        const std::string url = OptionsLinks::UrlOf(c.setting, OptionsLinks::kPrivacyPolicyPage);
        if (c.kept) {
            EXPECT_NE(url, shipped) << c.setting;
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), warnings) << c.setting;
        } else {
            EXPECT_EQ(url, shipped) << c.setting;
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), warnings + 1) << c.setting;
        }
    }
    EXPECT_EQ(OptionsLinks::UrlOf("https://resistance.invalid/privacy", ""),
              "https://resistance.invalid/privacy");
}

TEST(OptionsLinksTest, aDataFolderWithSpacesGivesAnAddressABrowserOpens) {
    engine::TemporaryPaths paths;
    const std::string data = paths.Root() + "/Our Game";
    std::filesystem::create_directories(data + "/StreamingAssets/Legal");
    ASSERT_TRUE(engine::Files::WriteAtomic(data + "/StreamingAssets/Legal/privacy.html", "<p>"));
    engine::Paths::SetOverrides(paths.Root() + "/persistent", data);
    const std::string url = OptionsLinks().PrivacyPolicyUrl();
    engine::Paths::SetOverrides("", "");
    EXPECT_NE(url.find("/Our%20Game/StreamingAssets/Legal/privacy.html"), std::string::npos) << url;
    EXPECT_EQ(url.find(' '), std::string::npos) << url;
}

}  // namespace
