/*
 * Holds the developer console's built-in commands and the checks they share. RegisterBuiltIns ties
 * command words to member functions, which receive the words after the command, so args[0] is what
 * the messages call arg1. Handlers test their arguments first and, on a bad one, write a line to
 * the console and return before changing the game. Commands that alter the run go through NeedRun,
 * directly or by way of MemberIndex, before they use DataController::instance; the event switches
 * need only a controller.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "base/GameIO.h"
#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/VOVER_Scene.h"
#include "devtools/ConsoleController.h"
#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/DataController.h"
#include "members/CharacterGeneratorSVG.h"
#include "ui/GameRestarter.h"

namespace {

using Args = std::vector<std::string>;

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which a plain char can hold for non-ASCII text.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// "True" and "False", as the developer reads them back.
std::string Truth(bool value) { return value ? "True" : "False"; }

}  // namespace

void ConsoleController::RegisterBuiltIns() {
    // Turns a member function into a callable taking only the arguments. It captures this as a
    // bare pointer, so the registered commands must not outlive the controller.
    auto bind = [this](void (ConsoleController::*method)(const Args&)) {
        return [this, method](const Args& args) { (this->*method)(args); };
    };
    registerCommand("help", bind(&ConsoleController::help), "Print this help.");
    registerCommand("hide", bind(&ConsoleController::hide), "Hide the console.");
    // Registered under the same constant that repeatCommand compares against, so renaming the
    // command cannot make it repeat itself.
    registerCommand(std::string(repeatCmdName), bind(&ConsoleController::repeatCommand),
                    "Repeat last command.");
    registerCommand("reload", bind(&ConsoleController::reload), "Reload game.");
    registerCommand("resetprefs", bind(&ConsoleController::resetPrefs),
                    "Deletes every stored setting and saves the empty store.");
    registerCommand("autorestart", bind(&ConsoleController::autoRestart),
                    "Restarts the game automatically after seconds (-1 turns autorestart off)");
    registerCommand("changeskill", bind(&ConsoleController::changeSkill),
                    "Changes as skill of a specifc member: changeskill skillname value "
                    "memberindex(0-4)");
    registerCommand("changexp", bind(&ConsoleController::changeXP),
                    "Changes XP of a specifc member: changexp memberindex(0-4) value");
    registerCommand("changeloyalty", bind(&ConsoleController::changeLoyalty),
                    "Changes loyalty of a specific member: changeloyalty memberindex(0-4) value");
    registerCommand("changeindividualheat", bind(&ConsoleController::changeIndividualHeat),
                    "Changes heat of a specific member: changeindividualheat memberindex(0-4) "
                    "value");
    registerCommand("changegameresource", bind(&ConsoleController::changeGameResource),
                    "Changes a game resource (including fame and supporters) of entire group: "
                    "changegameresource name_of_resource value");
    registerCommand("setweek", bind(&ConsoleController::setWeek),
                    "Sets the time to a different week. (No calculations are done)");
    registerCommand("quit", bind(&ConsoleController::quitGame), "Quits the game.");
    registerCommand("nextweek", bind(&ConsoleController::nextWeek),
                    "Emergeny jump to a new week and into the game screen. Might help when the "
                    "game is stuck, has the potential to make it instable though.");
    registerCommand("epilogue", bind(&ConsoleController::epilogue), "Jumps right to the epilogue");
    registerCommand("jumptoscene", bind(&ConsoleController::jumpToScene),
                    "Jumps right to a specificm scene");
    registerCommand("addspouses", bind(&ConsoleController::addSpouses),
                    "adds all spouses to the list of potential candidates");
    registerCommand("makepregnantcandidates", bind(&ConsoleController::makePregnantCandidates),
                    "creates 3 potential pregnant people to list of potential candidates");
    registerCommand("toggleevent", bind(&ConsoleController::ToggleEvent),
                    "(de)activate Events: (0: LoadingScreen, 1: Member Events, 2: Historical "
                    "Events, 3:Player Events) true/false");
    registerCommand("noevents", bind(&ConsoleController::noEvents),
                    "deactivates LoadingScreen, Member, Player & Historical Events");
    registerCommand("gotohe", bind(&ConsoleController::callHistoricalEvent),
                    "swaps to a Historical Event (use without parameter for list of parameters).");
    registerCommand("gotope", bind(&ConsoleController::callPlayerEvent),
                    "swaps to player event, which ends round (use without parameter for list of "
                    "parameters).");
    registerCommand("gotome", bind(&ConsoleController::callMemberEvent),
                    "instable, triggers member event in HQ (use without parameter for list of "
                    "parameters).");
    registerCommand("setlanguage", bind(&ConsoleController::setLanguage),
                    "change the currently used language/localisation.");
    registerCommand("gotochapter", bind(&ConsoleController::goToChapter),
                    "swap into different chapter.");
    registerCommand("getpersecuted", bind(&ConsoleController::getProtected),
                    "generates a bunch of persecuted characters.");
}

// True only when a controller exists, has finished loading, has a group with every place filled,
// and the start menu scene is not loaded. Handlers rely on this to dereference the controller and
// any entry of allMemberData without a null test of their own.
bool ConsoleController::RunGoingOn() {
    const DataController* run = DataController::instance.Get();
    // The main menu has a controller whose group is still empty places for the run to come,
    // and a new game fills them only once the player is made.
    if (!run || !run->fullyLoaded || run->allMemberData.empty()) return false;
    if (engine::SceneManager::GetSceneByName(VOVER_Scene::Menu_Start).IsLoaded()) return false;
    // all_of is true for an empty list, which is why an empty group is turned away above.
    return std::all_of(run->allMemberData.begin(), run->allMemberData.end(),
                       [](const RunState::MemberRef& member) { return member != nullptr; });
}

// The guard for commands that touch the run: it writes the refusal itself, so a caller only has to
// return on false.
bool ConsoleController::NeedRun() {
    if (RunGoingOn()) return true;
    appendLogLine("No run is going on; start or load a game first.");
    return false;
}

// Turns an argument into a member index and reports any failure itself; argNumber serves only the
// message. With four members it accepts 0 to 3. Callers use index directly on allMemberData, so
// they must stop on false: index may already hold a number that is out of range.
bool ConsoleController::MemberIndex(const std::string& text, int argNumber, int& index) {
    if (!ParseInt(text, index)) {
        appendLogLine("Expected an integer for arg" + std::to_string(argNumber) + ".");
        return false;
    }
    // Has to come before GroupSize, which is called through the controller instance.
    if (!NeedRun()) return false;
    if (index >= DataController::instance->GroupSize()) {
        appendLogLine("Member index higher than number of members");
        return false;
    }
    if (index < 0) {
        appendLogLine("Member index below 0");
        return false;
    }
    return true;
}

// Prints in the sequence order_ holds and takes each help text from commands_ by name, so the two
// must cover the same commands.
void ConsoleController::help(const Args&) {
    SizeRefresh(static_cast<int>(order_.size()));
    for (const std::string& name : order_) appendLogLine(name + ": " + commands_[name].help);
}

// Only raises the event with false; hiding the console is up to whoever listens.
void ConsoleController::hide(const Args&) { visibilityChanged.Raise(false); }

// Walks the history from the newest line back and runs the first that is neither blank nor a
// repeat itself. After "changexp 0 50" and two repeats, both repeats are passed over and "changexp
// 0 50" runs again. With no such line, nothing happens.
void ConsoleController::repeatCommand(const Args&) {
    for (auto it = commandHistory_.rbegin(); it != commandHistory_.rend(); ++it) {
        std::vector<std::string> words = parseArguments(*it);
        // Without this test the command would find its own line in the history and call itself
        // without end.
        if (words.empty() || words.front() == repeatCmdName) continue;
        // Copied because running the line could change commandHistory_ and leave the iterator's
        // string dangling.
        const std::string line = *it;
        runCommandString(line);
        return;
    }
}

void ConsoleController::reload(const Args&) {
    GameRestarter* restarter = GameRestarter::instance.Get();
    if (!restarter) {
        appendLogLine("No Game Restarter instance.");
        return;
    }
    restarter->AutoRestartGame();
}

void ConsoleController::resetPrefs(const Args&) {
    GameIO::DeleteAll();
    GameIO::Save();
}

void ConsoleController::autoRestart(const Args& args) {
    GameRestarter* restarter = GameRestarter::instance.Get();
    if (!restarter) {
        appendLogLine("No Game Restarter instance.");
        return;
    }
    int seconds = 0;
    // The empty test has to come first, as args[0] does not exist without an argument. Negative
    // numbers pass, which is how the -1 named in the help text reaches the restarter.
    if (args.empty() || !ParseInt(args[0], seconds)) {
        appendLogLine("Expected an integer for arg1");
        return;
    }
    appendLogLine("game restarts after " + std::to_string(seconds) + " seconds.");
    restarter->restartInGameSeconds = static_cast<float>(seconds);
}

// Here the member index comes last, after skill and value, whereas the XP, loyalty and heat
// commands take it first.
void ConsoleController::changeSkill(const Args& args) {
    if (args.size() < 3) {
        appendLogLine("Expected 3 arguments.");
        return;
    }
    const auto skill = engine::Enum<MemberData::Ability>::Parse(args[0]);
    if (!skill) {
        std::string line = "Expected arg1 to be Skill name ( ";
        const auto values = engine::Enum<MemberData::Ability>::Values();
        // Starts at 1, so the first enumerator is left out of the names offered.
        for (size_t i = 1; i < values.size(); ++i)
            line += engine::Enum<MemberData::Ability>::Name(values[i]) + " ";
        appendLogLine(line + ").");
        return;
    }
    int index = 0, value = 0;
    // Parsed here and again in MemberIndex, so that a malformed arg3 or arg2 is reported before
    // the run and the range are looked at.
    if (!ParseInt(args[2], index)) {
        appendLogLine("Expected an integer for arg3.");
        return;
    }
    if (!ParseInt(args[1], value)) {
        appendLogLine("Expected an integer for arg2.");
        return;
    }
    if (!MemberIndex(args[2], 3, index)) return;
    DataController::instance->allMemberData[static_cast<size_t>(index)]->ChangeSkillValue(
        *skill, value, true);
}

void ConsoleController::changeXP(const Args& args) {
    if (args.size() < 2) {
        appendLogLine("Expected 2 arguments.");
        return;
    }
    int index = 0, value = 0;
    // The value is checked before the member, so "changexp x y" complains about arg2 only.
    if (!ParseInt(args[1], value)) {
        appendLogLine("Expected an integer for arg2.");
        return;
    }
    if (!MemberIndex(args[0], 1, index)) return;
    DataController::instance->allMemberData[static_cast<size_t>(index)]->ChangeXPValue(value);
}

void ConsoleController::changeLoyalty(const Args& args) {
    if (args.size() < 2) {
        appendLogLine("Expected 2 arguments.");
        return;
    }
    int index = 0, value = 0;
    if (!ParseInt(args[1], value)) {
        appendLogLine("Expected an integer for arg2.");
        return;
    }
    if (!MemberIndex(args[0], 1, index)) return;
    // Loyalty is changed through the run, which is handed the member, not on the member as with
    // XP. The entry can be dereferenced because MemberIndex has confirmed that a run is going on.
    DataController& run = *DataController::instance;
    run.ChangeLoyalty(*run.allMemberData[static_cast<size_t>(index)], value);
}

void ConsoleController::changeIndividualHeat(const Args& args) {
    // Takes exactly two arguments; the neighbouring commands ignore extra words, this one refuses
    // them.
    if (args.size() != 2) {
        appendLogLine("Expects 2 arguments: {member(0-4)} {heat}");
        return;
    }
    int index = 0, heat = 0;
    if (!ParseInt(args[1], heat)) {
        appendLogLine("Expected an integer for arg2.");
        return;
    }
    if (!MemberIndex(args[0], 1, index)) return;
    MemberData& member = *DataController::instance->allMemberData[static_cast<size_t>(index)];
    member.SetIndividualHeat(heat);
    // Shows the number that was typed, not one read back from the member.
    appendLogLine(member.fullName() + ": Heat = " + std::to_string(heat));
}

void ConsoleController::changeGameResource(const Args& args) {
    if (args.size() < 2) {
        appendLogLine("Expected 2 arguments.");
        return;
    }
    int value = 0;
    if (!ParseInt(args[1], value)) {
        appendLogLine("Expected an integer for arg2.");
        return;
    }
    if (!NeedRun()) return;
    DataController& run = *DataController::instance;
    // Upper case makes the name case-insensitive, so "fame" and "Fame" both reach the first
    // branch.
    const std::string name = Upper(args[0]);
    using Morale = RunState::moraleChangeReason;
    using Support = RunState::supporterChangeReason;
    if (name == "FAME") {
        run.ChangeFameValue(value);
    } else if (name == "MORALE") {
        run.ChangeMoraleValue(value, true, Morale::NONE);
    } else if (name == "SUPPORTERS") {
        run.ChangeSupportValue(value, true, true, Support::NONE);
    } else {
        // Any name other than the three above is taken for an item and looked up by its upper-case
        // spelling.
        run.ChangeSpecificItemData(ItemData::ItemKeyFromString(name), value, true, true,
                                   Support::NONE);
    }
}

void ConsoleController::setWeek(const Args& args) {
    int week = 0;
    if (args.empty() || !ParseInt(args[0], week)) {
        appendLogLine("Expected an integer for arg1");
        return;
    }
    if (!NeedRun()) return;
    DataController& run = *DataController::instance;
    // The date table has a row per week; a week off its end would have the calendar, the
    // newspaper and the save read a row that is not there.
    const int last = std::max(run.finalTurn, static_cast<int>(run.allWeekData.size()));
    // Weeks count from 1. With a finalTurn of 40 and 52 date rows, last is 52, so 52 passes while
    // 0 and 53 are refused.
    if (week < 1 || week > last) {
        appendLogLine("Expected arg1 to be between (1-" + std::to_string(last) + ").");
        return;
    }
    // Written before the assignment, while run.week still holds the old week.
    appendLogLine("current week " + std::to_string(run.week) + " set now to week " +
                  std::to_string(week));
    run.week = week;
}

void ConsoleController::quitGame(const Args&) { engine::Application::Quit(); }

void ConsoleController::nextWeek(const Args&) {
    if (!NeedRun()) return;
    appendLogLine("emergency week change - this makes the game unstable");
    engine::Log::Info("Emergency Week Change!");
    // Raised before the chapter's scene is looked up and loaded, so both steps already see the new
    // week.
    DataController::instance->week += 1;
    VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter());
}

void ConsoleController::epilogue(const Args&) {
    if (!NeedRun()) return;
    VOVER_Scene::Load(VOVER_Scene::Epilogue);
}

void ConsoleController::jumpToScene(const Args& args) {
    if (args.empty()) {
        appendLogLine("Expected arg1 to be name of scene (string).");
        return;
    }
    // Load's result tells whether the name is known. No run is asked for, so the command is also
    // accepted from the main menu.
    if (!VOVER_Scene::Load(args[0])) appendLogLine("There is no scene named " + args[0] + ".");
}

void ConsoleController::addSpouses(const Args&) {
    if (!NeedRun()) return;
    DataController& run = *DataController::instance;
    // Walks a copy, so a change to the group during the loop cannot invalidate it.
    const std::vector<RunState::MemberRef> members = run.allMemberData;
    for (const RunState::MemberRef& member : members) {
        // The spouse is held weakly, so lock gives null both for a member without one and for a
        // spouse that no longer exists.
        RunState::MemberRef spouse = member ? member->spouse.lock() : nullptr;
        if (!spouse) continue;
        // Leaves out anyone already a candidate or in the group, such as two members married to
        // each other. The search compares pointers, so it looks for the same person object, not
        // for equal data.
        if (std::find(run.memberCandidates.begin(), run.memberCandidates.end(), spouse) !=
                run.memberCandidates.end() ||
            run.IsMember(*spouse))
            continue;
        appendLogLine("added " + spouse->fullName() + " to candidates");
        engine::Log::Info("Add spouse " + spouse->fullName() + " to list of candidates");
        run.AddCandidate(spouse, true);
    }
}

void ConsoleController::makePregnantCandidates(const Args&) {
    if (!NeedRun()) return;
    DataController& run = *DataController::instance;
    CharacterGeneratorSVG* generator = run.charGen.Get();
    if (!generator) {
        appendLogLine("No character generator in this run.");
        return;
    }
    // Replaces the present candidates instead of adding to them. It comes after the generator
    // check, so a run without a generator keeps its list.
    run.memberCandidates.clear();
    for (int i = 0; i < 3; ++i) {
        RunState::MemberRef person = generator->GenerateCharacter(
            false, false, MemberData::Gender::female, 25, MemberData::SexualOrientation::hetero,
            MemberData::MaritalStatus::none, -1, MemberData::Occupation::NONE,
            MemberData::PoliticalView::NONE);
        // A null from the generator is skipped, so fewer than three may be added.
        if (person) run.AddCandidate(person, true);
    }
}

void ConsoleController::ToggleEvent(const Args& args) {
    if (args.size() < 2) {
        appendLogLine(
            "Expected 2 arguments (Event Type(0: LoadingScreen, 1: Member Events, 2: Historical "
            "Events, 3: Player Events), true/false).");
        return;
    }
    int type = 0;
    // The range test also protects the two arrays below, which are indexed with type and have four
    // entries each.
    if (!ParseInt(args[0], type) || type < 0 || type > 3) {
        appendLogLine(
            "Expected arg1 to be Event (0: LoadingScreen, 1: Member Events, 2: Historical "
            "Events, 3: Player Events).");
        return;
    }
    const std::string truth = Upper(args[1]);
    if (truth != "TRUE" && truth != "FALSE") {
        appendLogLine("Expected 'true' or 'false' for arg2.");
        return;
    }
    // Asks only for a controller, not a run in progress, so the switches can be set before the
    // group is filled.
    DataController* run = DataController::instance.Get();
    if (!run) {
        appendLogLine("No run is going on; start or load a game first.");
        return;
    }
    const bool on = truth == "TRUE";
    DebugMode& mode = run->debugMode;
    // The order must match the type numbers in the help text and the names array. These flags turn
    // things off, so the value stored is the opposite of the one typed: "toggleevent 1 false" sets
    // disableMemberEvents to true and reports "Set Member Events: False".
    bool* switches[] = {&mode.skipLoadingScreen, &mode.disableMemberEvents,
                        &mode.disableHistoricalEvents, &mode.disablePlayerEvents};
    const char* names[] = {"Set Loading Screen: ", "Set Member Events: ", "Set Historical Events: ",
                           "Set Player Events: "};
    *switches[type] = !on;
    appendLogLine(names[type] + Truth(on));
}

// Sets the same four flags as toggleevent with false for types 0 to 3, but writes a single line.
// As there, a controller is enough and no run has to be in progress.
void ConsoleController::noEvents(const Args&) {
    DataController* run = DataController::instance.Get();
    if (!run) {
        appendLogLine("No run is going on; start or load a game first.");
        return;
    }
    run->debugMode.skipLoadingScreen = true;
    run->debugMode.disableMemberEvents = true;
    run->debugMode.disableHistoricalEvents = true;
    run->debugMode.disablePlayerEvents = true;
    appendLogLine("Deactivated LoadingScreen, Member, Historical & Player Events.");
}
