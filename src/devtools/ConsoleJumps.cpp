/*
 * Console commands that take a running game straight to an event or a chapter, switch the
 * language, or add persecuted characters. Most work in two steps: without an argument they list
 * numbered choices, and with one they check it through ParseInt and act on it. Handlers that touch
 * DataController::instance or a manager of the run ask NeedRun first, which prints its own
 * refusal. Those that change scene store the target and prepare the chapter before they load, so
 * that the new scene starts from the right state.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "base/VOVER_Scene.h"
#include "devtools/ConsoleController.h"
#include "engine/core/Enum.h"
#include "game/DataController.h"
#include "hq/HQ_HeadQuarterController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "narrative/MemberEventController.h"
#include "narrative/PlayerEventController.h"
#include "narrative/PlayerEventManager.h"
#include "resolution/ArrestController.h"

namespace {

using Args = std::vector<std::string>;
using Chapter = GameSystemData::Chapter;
using PlayerEventKey = PlayerEventController::PlayerEventKey;
using MemberEventKey = MemberEventController::MemberEventKey;
using Language = Localisation::Language;

// More persecuted people at once only slow the lists down; nobody tests with hundreds.
constexpr int kMostPersecutedAtOnce = 50;

std::string ChapterName(Chapter chapter) { return engine::Enum<Chapter>::Name(chapter); }

template <class Key>
Chapter ChapterOf(Key key) {
    // The thousands of a key's value are its chapter, so a key of value 2003 belongs to the
    // chapter of value 2. Player and member event keys both have to follow this numbering.
    return static_cast<Chapter>(static_cast<int>(key) / 1000);
}

// Collects the weeks that have a historic event. The position in this filtered list is the number
// the developer sees and types, so listing and choosing must both go through here. The pointers
// lead into run.allWeekData and hold only while that container is unchanged.
std::vector<const WeekData*> HistoricRows(const DataController& run) {
    std::vector<const WeekData*> rows;
    for (const WeekData& row : run.allWeekData)
        if (!row.historicInkEvent.empty()) rows.push_back(&row);
    return rows;
}

std::string Between(int from, int to) {
    return "Expected arg1 to be between (" + std::to_string(from) + "-" + std::to_string(to) + ").";
}

}  // namespace

void ConsoleController::callHistoricalEvent(const Args& args) {
    if (!NeedRun()) return;
    DataController& run = *DataController::instance;
    const std::vector<const WeekData*> rows = HistoricRows(run);
    if (args.empty()) {
        SizeRefresh(static_cast<int>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
            appendLogLine("\t" + std::to_string(i) + " : " + rows[i]->historicInkEvent + " (Week " +
                          std::to_string(rows[i]->turn) + ")");
        return;
    }
    int index = 0;
    if (!ParseInt(args[0], index) || index < 0 || index >= static_cast<int>(rows.size())) {
        appendLogLine(Between(0, static_cast<int>(rows.size()) - 1));
        return;
    }
    run.historicalEventHappening = true;
    // The week is set to the one before the event's turn, so for a row of turn 12
    // NewWeekPreparation is called with week at 11. Flag and week both have to be set before that
    // call.
    run.week = rows[static_cast<size_t>(index)]->turn - 1;
    run.NewWeekPreparation();
}

void ConsoleController::callPlayerEvent(const Args& args) {
    const std::vector<PlayerEventKey> keys = engine::Enum<PlayerEventKey>::Values();
    if (args.empty()) {
        // Chapter headings are printed among the keys, so the listing needs more lines than there
        // are keys.
        SizeRefresh(static_cast<int>(keys.size()) + 4);
        for (size_t i = 0; i < keys.size(); ++i) {
            // A heading is printed where the chapter differs from that of the key before. This
            // relies on the keys of one chapter standing together in Values(); scattered keys
            // would repeat their heading.
            if (i == 0 || ChapterOf(keys[i]) != ChapterOf(keys[i - 1]))
                appendLogLine("\t" + ChapterName(ChapterOf(keys[i])));
            // The extra blank lines up one-digit numbers with two-digit ones.
            appendLogLine((i < 10 ? "\t " : "\t") + std::to_string(i) + " : " +
                          engine::Enum<PlayerEventKey>::Name(keys[i]));
        }
        return;
    }
    int index = 0;
    if (!ParseInt(args[0], index) || index < 0 || index >= static_cast<int>(keys.size())) {
        appendLogLine(Between(0, static_cast<int>(keys.size()) - 1));
        return;
    }
    // Asked only here because the listing and the range check need nothing but the enum, so the
    // keys can be looked up without a run.
    if (!NeedRun()) return;
    PlayerEventManager* manager = PlayerEventManager::instance.Get();
    if (!manager) {
        appendLogLine("No player event manager in this run.");
        return;
    }
    const PlayerEventKey key = keys[static_cast<size_t>(index)];
    const Chapter chapter = ChapterOf(key);
    appendLogLine("Starting " + engine::Enum<PlayerEventKey>::Name(key) + " from " +
                  ChapterName(chapter));
    manager->nextPlayerEvent = key;
    DataController& run = *DataController::instance;
    // A run already in the key's chapter is not prepared again. Otherwise the switch has to come
    // before the load below, which asks for the scene of the current chapter.
    if (chapter != run.Chapter()) run.PrepareChapter(chapter);
    VOVER_Scene::Load(VOVER_Scene::PlayerDayToDay_CurrentChapter());
}

void ConsoleController::callMemberEvent(const Args& args) {
    if (!NeedRun()) return;
    DataController& run = *DataController::instance;
    // The event is cast from the members at 1, 2 and 3 further down, so a group of fewer than four
    // would be read past its end.
    if (run.GroupSize() < 4) {
        appendLogLine("Only possible in HQ with at least three other group members.");
        return;
    }
    const std::vector<MemberEventKey> keys = engine::Enum<MemberEventKey>::Values();
    if (args.empty()) {
        SizeRefresh(static_cast<int>(keys.size()));
        appendLogLine("\t" + ChapterName(run.Chapter()));
        // Only events of the current chapter are shown, but each keeps its position among all the
        // keys. The numbers may therefore start above 0 or have gaps, and can be typed back
        // exactly as shown.
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != MemberEventKey::NONE && ChapterOf(keys[i]) == run.Chapter())
                appendLogLine("\t" + std::to_string(i) + " : " +
                              engine::Enum<MemberEventKey>::Name(keys[i]));
        return;
    }
    // Checked after the listing, so the events can be listed from any scene of a run and only
    // starting one needs the headquarters.
    HQ_HeadQuarterController* headquarters = HQ_HeadQuarterController::Current();
    if (!headquarters) {
        appendLogLine("Please enter the Headquarter first.");
        return;
    }
    int index = 0;
    if (!ParseInt(args[0], index) || index < 0 || index >= static_cast<int>(keys.size())) {
        appendLogLine(Between(0, static_cast<int>(keys.size()) - 1));
        return;
    }
    MemberEventController::MemberEvent event;
    event.identifier = keys[static_cast<size_t>(index)];
    event.characters.one = run.allMemberData[1];
    event.characters.two = run.allMemberData[2];
    event.characters.three = run.allMemberData[3];
    appendLogLine("Starting " + engine::Enum<MemberEventKey>::Name(event.identifier) +
                  " (1: " + event.characters.one->fullName() +
                  " 2: " + event.characters.two->fullName() + ")");
    headquarters->PlaySpecificEvent(event);
}

void ConsoleController::ListLanguages() {
    const auto languages = engine::Enum<Language>::Values();
    SizeRefresh(static_cast<int>(languages.size()));
    for (Language language : languages) {
        std::string name = engine::Enum<Language>::Name(language);
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Shows the number and the lower-case word side by side, the two forms setLanguage takes
        // as its argument.
        appendLogLine("\t" + std::to_string(static_cast<int>(language)) + "/" + lower + ": " +
                      name);
    }
}

void ConsoleController::setLanguage(const Args& args) {
    if (args.empty()) {
        ListLanguages();
        return;
    }
    const int count = static_cast<int>(engine::Enum<Language>::Count());
    int number = 0;
    // Stays empty for whatever cannot be used, be it a number out of range or an unknown word, so
    // that all failures end in the same listing below.
    std::optional<Language> chosen;
    // A number is tried first, and one out of range is not tried again as a word.
    if (ParseInt(args[0], number)) {
        if (number >= 0 && number < count) chosen = static_cast<Language>(number);
    } else if (!args[0].empty()) {
        std::string word = args[0];
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Brings the word to the spelling of the enum names, one capital and then small letters:
        // both GERMAN and german become German before Parse looks it up. The branch has ruled out
        // an empty word, so word[0] exists.
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        chosen = engine::Enum<Language>::Parse(word);
    }
    // Neither of the two markers has texts or a bundle; switching to one would leave every
    // screen showing keys.
    if (chosen && (*chosen == Language::NONE || *chosen == Language::MaxLengthLanguage))
        chosen.reset();
    if (!chosen) {
        ListLanguages();
        return;
    }
    Localisation::ChangeLanguage(*chosen);
    appendLogLine("Changed Language to: " + engine::Enum<Language>::Name(*chosen));
}

void ConsoleController::goToChapter(const Args& args) {
    const int chapters = static_cast<int>(engine::Enum<Chapter>::Count());
    if (args.empty()) {
        for (int n = 1; n <= chapters; ++n)
            appendLogLine(
                "\t" + std::to_string(n) + " : " +
                Localisation::texts().GetLoadingScreenText(static_cast<Chapter>(n - 1), 1));
        return;
    }
    int number = 0;
    if (!ParseInt(args[0], number) || number < 1 || number > chapters) {
        appendLogLine("Expected arg1 to be between (1-" + std::to_string(chapters) + ").");
        return;
    }
    if (!NeedRun()) return;
    const Chapter chapter = static_cast<Chapter>(number - 1);
    appendLogLine("Shifting to " + ChapterName(chapter) + ":" +
                  Localisation::texts().GetLoadingScreenText(chapter, 1));
    // Preparing the chapter comes first because the load that follows asks for the screen of the
    // current chapter.
    DataController::instance->PrepareChapter(chapter);
    VOVER_Scene::Load(VOVER_Scene::ChapterScreen_CurrentChapter());
}

void ConsoleController::getProtected(const Args& args) {
    int count = 3;
    // No argument, or one that is not a number, means 3. A number that can be read but is out of
    // range, such as 51 or -1, is refused instead of being replaced by the default.
    if (args.empty() || !ParseInt(args[0], count)) count = 3;
    if (count < 0 || count > kMostPersecutedAtOnce) {
        appendLogLine(Between(0, kMostPersecutedAtOnce));
        return;
    }
    if (!NeedRun()) return;
    ArrestController* arrests = ArrestController::instance.Get();
    if (!arrests) {
        appendLogLine("No arrest keeper in this run.");
        return;
    }
    appendLogLine("Adding " + std::to_string(count) + " persecuted Characters.");
    arrests->GenerateAndAddProtected(count);
}
