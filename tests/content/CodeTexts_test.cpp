#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/ContentSource.h"

namespace {

namespace fs = std::filesystem;

// A string literal of the game's code and the line it starts on.
struct Literal {
    int line = 0;
    std::string text;
};

// One statement of code with its string literals; comments are dropped, and the literals are
// kept apart so that a word inside one never reads as code.
struct Statement {
    std::string code;
    std::vector<Literal> literals;
};

std::vector<Statement> Statements(const std::string& source) {
    std::vector<Statement> statements(1);
    int line = 1;
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        Statement& current = statements.back();
        if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i);
            if (i == std::string::npos) break;
            ++line;
            continue;
        }
        if (source.compare(i, 2, "/*") == 0) {
            const size_t end = source.find("*/", i + 2);
            if (end == std::string::npos) break;
            for (size_t j = i; j < end; ++j) line += source[j] == '\n';
            i = end + 1;
            continue;
        }
        if (source.compare(i, 3, "R\"(") == 0) {
            const size_t end = source.find(")\"", i + 3);
            if (end == std::string::npos) break;
            current.literals.push_back({line, source.substr(i + 3, end - i - 3)});
            for (size_t j = i; j < end; ++j) line += source[j] == '\n';
            current.code += "\"\"";
            i = end + 1;
            continue;
        }
        if (c == '"' || c == '\'') {
            std::string text;
            size_t j = i + 1;
            for (; j < source.size() && source[j] != c; ++j) {
                if (source[j] == '\\' && j + 1 < source.size()) text += source[j++];
                text += source[j];
            }
            if (c == '"') current.literals.push_back({line, text});
            current.code += std::string(2, c);
            i = j;
            continue;
        }
        if (c == '\n') ++line;
        current.code += c;
        if (c == ';' || c == '{' || c == '}') statements.emplace_back();
    }
    return statements;
}

// A statement that hands its words to the log or to an error: what only a developer reads.
bool WritesALogLine(const std::string& code) {
    static const std::regex sink(
        R"(Log::|StoryError|\bFail\(|\bfail\(|\bWarn\(|\bthrow\b|AddWarning\(|\.Tell\(|\.Note\()");
    return std::regex_search(code, sink);
}

// A literal that begins a sentence a player could read: a capitalised word and two more.
bool ReadsAsEnglish(const std::string& text) {
    static const std::regex sentence(R"(^\s*[A-Z][a-z']*( [A-Za-z',.!?-]+){2,})");
    return std::regex_search(text, sentence);
}

// The English sentences that stay in the code, each with why no player needs it translated.
// A sentence a player sees belongs in the language tables instead.
const std::map<std::string, const char*>& Allowed() {
    static const std::map<std::string, const char*> allowed{
        {"Handle Slide Area", "the name of a slider's object, never drawn"},
        {"The group was ", "the chronicle, kept in the save; no screen shows it"},
        {"The group stayed hidden.", "the chronicle, kept in the save; no screen shows it"},
        {"End of scene", "the scene's button while no language's texts are loaded"},
        {"End of Scene", "the older historic runner's button, a developers' view"},
        {"The game could not be saved.", "stands until the chapter-end page reads its words"},
        {"The game's data could not be loaded, so it cannot start.\\n",
         "told when not even the tables of English can be read"},
        {"Nationwide newspapers looking for translations!",
         "the stand-in of a week whose news row is missing, like a bracketed key"},
        {"Let's do this, no matter what! (Enforce)", "the log line of a disruption's reaction"},
        {"Time to GO! (Flee)", "the log line of a disruption's reaction"},
        {"Couldn't find SVG for ActionType: ", "a log line of the icon cache"},
        {"Couldn't find SVG for Ability: ", "a log line of the icon cache"},
        {"Couldn't find SVG for OccupationCategory: ", "a log line of the icon cache"},
        {"Couldn't find SVG for PoliticalView: ", "a log line of the icon cache"},
        {"Couldn't find SVG for QuirkKey: ", "a log line of the icon cache"},
        {"Couldn't find SVG for Item: ", "a log line of the icon cache"},
        {"Couldn't find SVG for DisruptionType: ", "a log line of the icon cache"},
        {"Couldn't find SVG for DisruptionResult Icon: ", "a log line of the icon cache"},
        {"Called undefined Chapter Screen: ", "a log line of the scene names"},
        {"Called undefined Player_DayToDay Scene Name: ", "a log line of the scene names"},
        {"Called undefined Player_Prison Scene Name: ", "a log line of the scene names"},
        {"Called undefined MissionEvent Leader Scene Name: ", "a log line of the scene names"},
        {"Called undefined Chapter Scene Name: ", "a log line of the scene names"},
    };
    return allowed;
}

// The developer tools speak the developers' English, in every language: no player opens them.
bool DeveloperOnly(const fs::path& relative) {
    return relative.begin()->string() == "devtools" ||
           relative.filename() == "QuitMenueDeveloper.cpp";
}

// The game's own code; the engine draws no words of the game.
std::vector<fs::path> GameSources() {
    std::vector<fs::path> files;
    const fs::path src = fs::path(ContentSource::SourceDir()) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h"))
            continue;
        const fs::path relative = fs::relative(path, src);
        if (relative.begin()->string() == "engine" || DeveloperOnly(relative)) continue;
        files.push_back(path);
    }
    return files;
}

TEST(CodeTexts, everySentenceAPlayerReadsComesFromTheLanguageTables) {
    const std::vector<fs::path> files = GameSources();
    ASSERT_GT(files.size(), 100u);
    std::set<std::string> seen;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream source;
        source << in.rdbuf();
        for (const Statement& statement : Statements(source.str())) {
            if (WritesALogLine(statement.code)) continue;
            for (const Literal& literal : statement.literals) {
                if (!ReadsAsEnglish(literal.text)) continue;
                if (Allowed().count(literal.text)) {
                    seen.insert(literal.text);
                    continue;
                }
                ADD_FAILURE() << file.string() << ":" << literal.line << " shows \"" << literal.text
                              << "\" in English whatever the player's language";
            }
        }
    }
    // A sentence that left the code leaves the list too, so the list names only what is there.
    for (const auto& [text, why] : Allowed())
        EXPECT_TRUE(seen.count(text))
            << "\"" << text << "\" (" << why << ") is no longer in the code";
}

// The scanner itself: a sentence in code is found, in a log line or a comment it is not.
TEST(CodeTexts, theScanFindsASentenceOutsideLogLinesAndComments) {
    const std::string source =
        "// \"A comment is not code at all.\"\n"
        "void F() {\n"
        "    label->SetText(\"You have been seen here.\");\n"
        "    engine::Log::Info(\"The log is for us alone.\");\n"
        "    const char* key = \"Base_Yes\";\n"
        "}\n";
    std::vector<std::string> found;
    for (const Statement& statement : Statements(source)) {
        if (WritesALogLine(statement.code)) continue;
        for (const Literal& literal : statement.literals)
            if (ReadsAsEnglish(literal.text))
                found.push_back(literal.text + "@" + std::to_string(literal.line));
    }
    EXPECT_EQ(found, (std::vector<std::string>{"You have been seen here.@3"}));
}

}  // namespace
