// Writes each language's copy of the narrative set-up scripts from their masters and the
// languages' gender-token tables. The log goes to stderr.
#include <cctype>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/TranslationInkSetupCreator.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kUsage =
    "usage: ink-setup [--check] [--language NAME] CONTENT_FOLDER\n"
    "\n"
    "Reads the masters of CONTENT_FOLDER/Resources/Stories/Localisation/Masters/ and the\n"
    "tables CONTENT_FOLDER/localisation/<ab>/GenderTextTokens_<ab>.tsv and writes each\n"
    "language's copy under CONTENT_FOLDER/Resources/Stories/<Language>/Translated/Resources/.\n"
    "A master that assigns a token the language has no form for is refused for that language,\n"
    "with the master's file and line.\n"
    "  --check          write nothing; fail when a copy is not what the masters give\n"
    "  --language NAME  only this language (English, German, ..., SimplifiedChinese)\n"
    "The exit status is 1 when a copy was refused, could not be made or (with --check)\n"
    "differs, 2 when the arguments could not be used, 0 otherwise.\n";

}  // namespace

int main(int argc, char** argv) {
    using Creator = TranslationInkSetupCreator;
    using Language = Localisation::Language;
    bool check = false;
    std::string content;
    std::vector<Language> languages = Creator::Languages();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--check") {
            check = true;
        } else if (arg == "--language" && i + 1 < argc) {
            auto language = engine::Enum<Language>::ParseIgnoreCase(argv[++i]);
            if (!language || *language == Language::NONE ||
                *language == Language::MaxLengthLanguage) {
                std::cerr << "ink-setup: unknown language " << argv[i] << "\n" << kUsage;
                return 2;
            }
            languages = {*language};
        } else if (content.empty() && !arg.starts_with("--")) {
            content = std::string(arg);
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (content.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    const auto folders = Creator::ContentFolders(content);
    bool ok = true;
    for (Language language : languages) {
        std::string name = engine::Enum<Language>::Name(language);
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        engine::Log::Info("X_X_X_X_X_X_X_X_X_X_X_X_X_X_X_X_X_X_X_X\nSetup-Files\t\t" + name);
        for (auto type : engine::Enum<Creator::SetupType>::Values()) {
            auto outcome = Creator::CreateSetupFiles(folders, language, type, {}, check);
            if (outcome == Creator::Outcome::Refused || outcome == Creator::Outcome::Failed ||
                (check && outcome == Creator::Outcome::Updated))
                ok = false;
        }
    }
    return ok ? 0 : 1;
}
