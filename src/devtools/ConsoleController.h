#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

// The developer console's brain: the scroll-back, the history and the built-in commands. Its
// view owns it; a script run owns one of its own. Every line it prints is also logged, so a
// headless run leaves the whole conversation in the log file.
class ConsoleController {
public:
    using CommandHandler = std::function<void(const std::vector<std::string>& args)>;
    using LogChangedHandler = std::function<void(const std::vector<std::string>&)>;
    using VisibilityChangedHandler = std::function<void(bool)>;

    struct CommandRegistration {
        std::string command;
        CommandHandler handler;
        std::string help;
        CommandRegistration() = default;
        CommandRegistration(std::string command, CommandHandler handler, std::string help)
            : command(std::move(command)), handler(std::move(handler)), help(std::move(help)) {}
    };

    static constexpr int defaultScrollbackSize = 20;
    static constexpr std::string_view repeatCmdName = "!!";

    engine::Event<const std::vector<std::string>&> logChanged;
    engine::Event<bool> visibilityChanged;

    ConsoleController();

    void registerCommand(const std::string& command, CommandHandler handler,
                         const std::string& help);
    void appendLogLine(const std::string& line);
    void runCommandString(const std::string& commandString);
    static std::vector<std::string> parseArguments(std::string_view commandString);
    void runCommand(const std::string& command, const std::vector<std::string>& args);

    void babble(const std::vector<std::string>& args);
    void echo(const std::vector<std::string>& args);
    void SizeRefresh(int longerThanThis);

    const std::vector<std::string>& log() const { return log_; }
    const std::vector<std::string>& commandHistory() const { return commandHistory_; }
    int scrollbackSize() const { return scrollbackSize_; }
    const std::map<std::string, CommandRegistration>& commands() const { return commands_; }
    // The registrations in the order they were made, which the help listing follows.
    const std::vector<std::string>& commandOrder() const { return order_; }

    // The standard 32-bit parse: blanks around, an optional sign, decimal digits.
    static bool ParseInt(std::string_view text, int& value);

private:
    void RegisterBuiltIns();
    // Whether a run with its whole group is going on: not at the main menu, not while a new
    // game is still being made.
    static bool RunGoingOn();
    // Answers false, after saying so, when there is no run with a group to act on.
    bool NeedRun();
    // The member at a checked index, or none after the refusal line.
    bool MemberIndex(const std::string& text, int argNumber, int& index);

    // The handlers of the built-in commands (ConsoleCommands.cpp and ConsoleJumps.cpp).
    void help(const std::vector<std::string>& args);
    void hide(const std::vector<std::string>& args);
    void repeatCommand(const std::vector<std::string>& args);
    void reload(const std::vector<std::string>& args);
    void resetPrefs(const std::vector<std::string>& args);
    void autoRestart(const std::vector<std::string>& args);
    void changeSkill(const std::vector<std::string>& args);
    void changeXP(const std::vector<std::string>& args);
    void changeLoyalty(const std::vector<std::string>& args);
    void changeIndividualHeat(const std::vector<std::string>& args);
    void changeGameResource(const std::vector<std::string>& args);
    void setWeek(const std::vector<std::string>& args);
    void quitGame(const std::vector<std::string>& args);
    void nextWeek(const std::vector<std::string>& args);
    void epilogue(const std::vector<std::string>& args);
    void jumpToScene(const std::vector<std::string>& args);
    void addSpouses(const std::vector<std::string>& args);
    void makePregnantCandidates(const std::vector<std::string>& args);
    void ToggleEvent(const std::vector<std::string>& args);
    void noEvents(const std::vector<std::string>& args);
    void callHistoricalEvent(const std::vector<std::string>& args);
    void callPlayerEvent(const std::vector<std::string>& args);
    void callMemberEvent(const std::vector<std::string>& args);
    void setLanguage(const std::vector<std::string>& args);
    void goToChapter(const std::vector<std::string>& args);
    void getProtected(const std::vector<std::string>& args);

    void ListLanguages();

    int scrollbackSize_ = defaultScrollbackSize;
    std::deque<std::string> scrollback_;
    std::vector<std::string> log_;
    std::vector<std::string> commandHistory_;
    std::map<std::string, CommandRegistration> commands_;
    std::vector<std::string> order_;
};
