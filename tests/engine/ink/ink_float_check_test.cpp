#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;

struct Source {
    const char* name;
    const char* text;
};

struct FloatCase {
    const char* name;
    std::vector<Source> sources;
    // "file:line: literal" for each warning, in the order printed.
    std::vector<std::string> warnings;
};

void PrintTo(const FloatCase& value, std::ostream* os) { *os << value.name; }

struct ScanResult {
    std::vector<std::string> warnings;
    int status = -1;
};

fs::path SourceRoot() {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    return root ? root : ".";
}

// Runs scripts/check-ink-floats on the given sources from inside dir.
ScanResult Scan(const fs::path& dir, const std::vector<std::string>& sources) {
    std::string command = "cd '" + dir.string() + "' && bash '" +
                          (SourceRoot() / "scripts/check-ink-floats").string() + "'";
    for (const std::string& source : sources) command += " '" + source + "'";
    command += " 2>&1";
    ScanResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    const std::regex warning(R"(([^\n:]+:\d+): float literal (\S+) has a zero fraction.*)");
    size_t start = 0;
    while (start < output.size()) {
        const size_t end = output.find('\n', start);
        const std::string line = output.substr(start, end - start);
        std::smatch m;
        result.warnings.push_back(std::regex_match(line, m, warning)
                                      ? m[1].str() + ": " + m[2].str()
                                      : "unexpected: " + line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

class InkFloatCheckTest : public ::testing::TestWithParam<FloatCase> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ink-float-check-" + std::string(GetParam().name) +
                                            "-" + std::to_string(static_cast<long>(getpid())));
        fs::create_directories(dir_);
        for (const Source& source : GetParam().sources) {
            std::ofstream(dir_ / source.name, std::ios::binary) << source.text;
        }
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// The compiler writes an expression's 2.0 as 2 and leaves the story's text alone, so only the
// literals of logic are reported: logic lines, declarations, inline expressions, conditions
// and divert arguments, in the source and in what it includes.
TEST_P(InkFloatCheckTest, WarnsOnZeroFractionLiteralsInLogicOnly) {
    const ScanResult result = Scan(dir_, {GetParam().sources.front().name});
    EXPECT_THAT(result.warnings, ElementsAreArray(GetParam().warnings));
    EXPECT_EQ(result.status, GetParam().warnings.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, InkFloatCheckTest,
    ::testing::Values(
        FloatCase{"LogicLinesAndDeclarations",
                  {{"main.ink",
                    "VAR ratio = 2.0\n"
                    "CONST HALF = 0.50\n"
                    "~ temp t = 10.00\n"
                    "~ temp s = \"7.0\"\n"
                    "~ temp y = FLOAT(2) + 2.5\n"
                    "-> END\n"
                    "=== function half(q)\n"
                    "~ return q / 2.0\n"}},
                  {"main.ink:1: 2.0", "main.ink:3: 10.00", "main.ink:8: 2.0"}},
        FloatCase{"InlineLogicChoicesAndDiverts",
                  {{"main.ink",
                    "The 2.0 version costs 3.0 marks. // {4.0}\n"
                    "/* ~ x = 5.0\n"
                    "   {6.0} */\n"
                    "{5 / 2.0} {x > 1.0: costs 8.0 marks|cheap} {a 9.0|b} {&c 9.0|d} {f(-3.0)}\n"
                    "* {x >= 3.0} [Pay 4.0 marks] #tag 2.0\n"
                    "  -> pay(1.0)\n"
                    "<- thread(7.0)\n"
                    "-> tunnel(8.0) ->\n"}},
                  {"main.ink:4: 2.0", "main.ink:4: 1.0", "main.ink:4: 3.0", "main.ink:5: 3.0",
                   "main.ink:6: 1.0", "main.ink:7: 7.0", "main.ink:8: 8.0"}},
        FloatCase{"MultiLineConditionsButNotSequences",
                  {{"main.ink",
                    "{\n"
                    "- x > 2.0: Big 3.0 text {y == 4.0: yes}\n"
                    "- else: Small 5.0\n"
                    "}\n"
                    "{stopping:\n"
                    "- Was 2.0 here: yes\n"
                    "- then 3.0\n"
                    "}\n"
                    "{ x:\n"
                    "- 6.0: six\n"
                    "}\n"}},
                  {"main.ink:2: 2.0", "main.ink:2: 4.0", "main.ink:10: 6.0"}},
        FloatCase{"IncludedFiles",
                  {{"main.ink", "INCLUDE part.ink\nText 1.0\n"}, {"part.ink", "~ temp z = 1.0\n"}},
                  {"part.ink:1: 1.0"}},
        FloatCase{"NothingToReport",
                  {{"main.ink", "VAR x = 2.5\nVersion 2.0 of {x * 1.5}.\n-> END\n"}},
                  {}}),
    [](const ::testing::TestParamInfo<FloatCase>& info) { return std::string(info.param.name); });

TEST(InkFloatCheckOfOurScriptsTest, FindsNoZeroFractionLiteralInOurInkSources) {
    std::vector<std::string> sources;
    for (const char* folder : {"content", "bench"}) {
        for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / folder)) {
            if (entry.path().extension() == ".ink") sources.push_back(entry.path().string());
        }
    }
    ASSERT_FALSE(sources.empty());
    const ScanResult result = Scan(SourceRoot(), sources);
    EXPECT_THAT(result.warnings, ::testing::IsEmpty());
    EXPECT_EQ(result.status, 0);
}

}  // namespace
