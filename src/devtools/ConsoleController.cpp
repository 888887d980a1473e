/*
 * Turns a typed line into a call of a registered handler and keeps the text the console shows.
 * runCommandString echoes the line, splits it with parseArguments, lowers the first word and
 * passes the rest to runCommand, which finds the handler by name. Output goes through
 * appendLogLine, which trims the scroll-back, rebuilds the flat copy in log_ and raises logChanged
 * with it. A handler about to print a long listing calls SizeRefresh first, since otherwise its
 * own first lines would be pushed out.
 */
#include "devtools/ConsoleController.h"

#include <cctype>
#include <climits>

#include "engine/core/Log.h"

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Fills the first "{0}" only, so a "{0}" inside the inserted text stays as typed.
std::string Replace(std::string text, std::string_view with) {
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, with);
    return text;
}

}  // namespace

ConsoleController::ConsoleController() { RegisterBuiltIns(); }

void ConsoleController::registerCommand(const std::string& command, CommandHandler handler,
                                        const std::string& help) {
    // Registering a name again replaces its handler and help but keeps its first place in order_,
    // so no name is listed twice. Names need to be lower case to be reached from a typed line,
    // because runCommandString lowers the word and the map lookup is exact.
    if (!commands_.count(command)) order_.push_back(command);
    commands_[command] = CommandRegistration(command, std::move(handler), help);
}

void ConsoleController::appendLogLine(const std::string& line) {
    engine::Log::Info(line);
    // Removing one line is enough, as one is added per call and the limit never shrinks.
    if (static_cast<int>(scrollback_.size()) >= scrollbackSize_) scrollback_.pop_front();
    scrollback_.push_back(line);
    log_.assign(scrollback_.begin(), scrollback_.end());
    if (logChanged.HasSubscribers()) logChanged.Raise(log_);
}

// Quotes switch grouping on and off and are themselves dropped: babble "a b" 3 gives the words
// babble, a b and 3. An empty pair of quotes yields no word, and a newline ends a word even inside
// quotes.
std::vector<std::string> ConsoleController::parseArguments(std::string_view commandString) {
    std::vector<std::string> words;
    std::string word;
    bool inQuotes = false;
    for (char c : commandString) {
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if ((c == ' ' && !inQuotes) || c == '\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

void ConsoleController::runCommandString(const std::string& commandString) {
    appendLogLine("$ " + commandString);
    std::vector<std::string> words = parseArguments(commandString);
    if (words.empty()) {
        appendLogLine(Replace("Unable to process command '{0}'", commandString));
        return;
    }
    const std::string command = Lower(words.front());
    words.erase(words.begin());
    runCommand(command, words);
    // Added after the handler has run, so a handler that reads the history finds the previous line
    // last, not its own. Unknown commands are kept too; a line without words is not.
    commandHistory_.push_back(commandString);
}

void ConsoleController::runCommand(const std::string& command,
                                   const std::vector<std::string>& args) {
    auto found = commands_.find(command);
    if (found == commands_.end()) {
        appendLogLine(Replace("Unknown command '{0}', type 'help' for list.", command));
        return;
    }
    if (!found->second.handler) {
        appendLogLine(Replace("Unable to process command '{0}', handler was null.", command));
        return;
    }
    // A copy: a handler may register or run commands itself.
    CommandHandler handler = found->second.handler;
    handler(args);
}

bool ConsoleController::ParseInt(std::string_view text, int& value) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    if (begin == end) return false;
    bool negative = false;
    if (text[begin] == '+' || text[begin] == '-') {
        negative = text[begin] == '-';
        if (++begin == end) return false;
    }
    long long n = 0;
    for (size_t i = begin; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        n = n * 10 + (text[i] - '0');
        // Stopping at each digit keeps n far from overflow however long the text is. The extra 1
        // lets 2147483648 through, which is valid only with a minus sign; the check after the loop
        // decides that.
        if (n > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) n = -n;
    if (n < INT_MIN || n > INT_MAX) return false;
    value = static_cast<int>(n);
    return true;
}

void ConsoleController::babble(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        appendLogLine("Expected 2 arguments.");
        return;
    }
    if (args[0].empty()) {
        appendLogLine("Expected arg1 to be text.");
        return;
    }
    int count = 0;
    if (!ParseInt(args[1], count)) {
        appendLogLine("Expected an integer for arg2.");
        return;
    }
    for (int i = 0; i < count; ++i) appendLogLine(args[0] + " " + std::to_string(i));
}

void ConsoleController::echo(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& arg : args) line += arg + ",";
    if (!line.empty()) line.pop_back();
    appendLogLine(line);
}

void ConsoleController::SizeRefresh(int longerThanThis) {
    // One more than asked for leaves room for the echoed command above the listing: 20 entries
    // raise the limit to 21, while 19 leave the default of 20 alone.
    if (longerThanThis >= scrollbackSize_) scrollbackSize_ = longerThanThis + 1;
}
