#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/MemberData.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Math.h"

class ActionData;
namespace engine {
class GameObject;
}
class CM_ActionMarker;
class CM_ActionScreen;
class InkController;

// Plays the planning half of a week as a player would, by input only: the newspaper, the
// meeting, plans made on the map's action screens, the end of the turn. The random player
// makes any legal plan; the careful one plans as a thoughtful player does (CarefulChoices.h).
// The same seed makes the same choices; every step is written to the notes so a failing run
// can be replayed from them.
class PlanDriver {
public:
    enum class Mode { Clicks, Taps, Keys };
    enum class Strategy { Random, Careful };

    PlanDriver(engine::headless::TestDriver& driver, std::uint32_t seed, Mode mode,
               Strategy strategy = Strategy::Random);

    static std::string ModeName(Mode mode);
    static std::string StrategyName(Strategy strategy);
    std::uint32_t Seed() const { return seed_; }
    Mode InputMode() const { return mode_; }
    Strategy PlayerStrategy() const { return strategy_; }
    const std::vector<std::string>& Notes() const { return notes_; }
    // The notes from a given one on, a line each.
    std::string NotesSince(std::size_t first) const;
    // Why the last step that gave up did so; empty while none has.
    const std::string& Failure() const { return failure_; }

    // On the chapter scene with its newspaper up: reads it, answers the meeting, plans the week
    // on the map and confirms the end of the turn. False, with the failure noted, when a screen
    // did not answer as a player expects.
    bool PlanWeek();
    // Answers each choice of the runner at random while it still runs.
    bool AnswerStory(InkController& runner, const std::function<bool()>& running,
                     int maxChoices = 40);
    // A press on a control in the driver's mode: a click, a tap, or Tab to it and Return.
    bool Press(std::string_view path);
    int Pick(int low, int high);
    bool Chance(int percent) { return Pick(1, 100) <= percent; }

    // Looks at the screen before each press and drag, as the player sees it then.
    std::function<void()> lookout;

private:
    using MemberRef = std::shared_ptr<MemberData>;

    void Note(std::string line);
    bool Fail(std::string reason);
    bool PressAt(engine::Vector2 point);
    bool DragBetween(engine::Vector2 from, engine::Vector2 to);
    bool TabTo(std::string_view path);
    // On screen and in front, so a pointer can take it (a member scrolled out of the bar is not).
    bool Reachable(const engine::GameObject& object) const;
    bool AnswerMeeting();
    bool CloseExcess();
    bool PlanOnMap();
    bool OpenMarker(CM_ActionMarker& marker);
    static engine::Vector2 HeadOf(const CM_ActionMarker& marker);
    // The interface element in front of a marker's head; empty when it can be pressed.
    static std::string CoverOf(const CM_ActionMarker& marker);
    bool PlanNormal(CM_ActionScreen& screen, const ActionData& data);
    bool PlanCarefully();
    // Opens the recreation or leader mission's screen and starts it when it can; false only
    // when a screen did not answer.
    bool StartSpecial(CM_ActionMarker& marker, bool& started);
    bool PlanCarefulAction(CM_ActionScreen& screen, const ActionData& data, bool& started);
    bool PlaceMember(CM_ActionScreen& screen, const MemberRef& member, int slot);
    void PackHelpfulItems(CM_ActionScreen& screen, const ActionData& data);
    bool LeaveScreen(const std::string& card, bool canStart);
    bool LeaveScreenBy(const std::string& card, const std::string& button);
    std::vector<MemberRef> FreeMembers(bool takeFromOthers) const;

    engine::headless::TestDriver& driver_;
    std::uint32_t seed_;
    Mode mode_;
    Strategy strategy_;
    std::mt19937 random_;
    std::vector<std::string> notes_;
    std::string failure_;
    // The week the notes are written in, read at each week's start.
    int week_ = 0;
};

// A test parameterised by the player prints it by name, not by its bytes.
inline void PrintTo(PlanDriver::Strategy strategy, std::ostream* os) {
    *os << PlanDriver::StrategyName(strategy);
}
