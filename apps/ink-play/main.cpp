// Plays a compiled ink story in the plain play format: choices are read from stdin, one
// 1-based number per line, and the transcript goes to stdout. Errors go to stderr.
#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/ink/Story.h"

namespace {

constexpr const char* kUsage = "usage: ink-play [--max-rounds N] story.json < choices.txt\n";

constexpr const char* kProtocol =
    "Plays a compiled ink story (JSON) and prints its transcript to stdout.\n"
    "\n"
    "Each round prints the story's text up to the next choice or its end. At a choice\n"
    "ink-play first reads one line from stdin, the 1-based number of the choice to take (a\n"
    "number out of range takes the first), then prints a blank line, one line \"N: text\"\n"
    "per choice and the prompt \"?> \", after which the chosen choice's text follows. When a\n"
    "line comes with tags, \"# tags: a, b\" is printed just before and just after the text.\n"
    "\n"
    "Play goes on to the end of the story, or until stdin runs out at a choice.\n"
    "  --max-rounds N  stop after N rounds, with one line on stderr if the story goes on\n"
    "  --help          print this and exit\n"
    "\n"
    "The story's errors and warnings go to stderr. The exit status is 1 when the story\n"
    "reported an error, 2 when the arguments or the file could not be used, 0 otherwise.\n";

void PrintTags(engine::ink::Story& story, std::ostream& out) {
    const auto& tags = story.CurrentTags();
    if (tags.empty()) return;
    out << "# tags: ";
    for (size_t i = 0; i < tags.size(); ++i) out << (i ? ", " : "") << tags[i];
}

std::optional<long> ParseRounds(std::string_view text) {
    long rounds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), rounds);
    if (ec != std::errc() || end != text.data() + text.size() || rounds < 1) return std::nullopt;
    return rounds;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<long> maxRounds;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << "\n" << kProtocol;
            return 0;
        }
        if (arg == "--max-rounds" && i + 1 < argc) {
            maxRounds = ParseRounds(argv[++i]);
            if (!maxRounds) {
                std::cerr << "ink-play: --max-rounds takes a whole number of at least 1\n";
                return 2;
            }
        } else if (!path && !arg.starts_with("-")) {
            path = argv[i];
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (!path) {
        std::cerr << kUsage;
        return 2;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "ink-play: cannot read " << path << "\n";
        return 2;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    engine::Log::SetEcho(false);
    auto story = engine::ink::Story::FromJson(buffer.str());

    std::ostream& out = std::cout;
    long round = 0;
    while (story->CanContinue() || !story->CurrentChoices().empty()) {
        if (maxRounds && round == *maxRounds) {
            out.flush();
            std::cerr << "ink-play: stopped after " << round
                      << " rounds (--max-rounds); the story goes on\n";
            break;
        }
        ++round;
        const auto& choices = story->CurrentChoices();
        if (!choices.empty()) {
            std::string line;
            if (!std::getline(std::cin, line)) break;
            out << "\n";
            for (const auto& choice : choices)
                out << choice.index + 1 << ": " << choice.text << "\n";
            out << "?> ";
            int pick = std::atoi(line.c_str());
            if (pick < 1 || static_cast<size_t>(pick) > choices.size()) pick = 1;
            story->ChooseChoiceIndex(pick - 1);
        }
        PrintTags(*story, out);
        out << story->ContinueMaximally();
        PrintTags(*story, out);
    }
    out.flush();
    for (const auto& e : story->Errors()) std::cerr << e << "\n";
    for (const auto& w : story->Warnings()) std::cerr << w << "\n";
    return story->HasError() ? 1 : 0;
}
