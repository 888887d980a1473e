// Plays a compiled ink story in the plain play format: choices are read from stdin, one
// 1-based number per line, and the transcript goes to stdout. Errors go to stderr.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/ink/Story.h"

namespace {

// Matches the corpus driver, which stops a story after this many rounds.
constexpr int kMaxRounds = 200;

void PrintTags(engine::ink::Story& story, std::ostream& out) {
    const auto& tags = story.CurrentTags();
    if (tags.empty()) return;
    out << "# tags: ";
    for (size_t i = 0; i < tags.size(); ++i) out << (i ? ", " : "") << tags[i];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ink-play story.json < choices.txt\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "ink-play: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    engine::Log::SetEcho(false);
    auto story = engine::ink::Story::FromJson(buffer.str());

    std::ostream& out = std::cout;
    for (int round = 0;
         round < kMaxRounds && (story->CanContinue() || !story->CurrentChoices().empty());
         ++round) {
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
