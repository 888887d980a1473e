#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

class MemberData;
struct MissionOutcome;

// What the results flow shows on its two panels, the week's tally and one mission at a time.
// The results scene puts a display over its widgets beside the controller; without one the flow
// runs the same and shows nothing.
class MissionControllerView : public engine::Behaviour {
public:
    enum class WeekText { SupportRemain, SupportText, MoneyGain, MoneyText };

    // The week panel.
    virtual void SetTitles(const std::string& dates, const std::string& weekTitle,
                           const std::string& missionTitle) = 0;
    virtual void ShowWeekPanel(bool shown) = 0;
    virtual void ShowMoneyPanel(bool shown) = 0;
    virtual void SetWeekText(WeekText field, const std::string& text) = 0;
    virtual void HideNews() = 0;
    // The member's portrait and the news in news slot `slot`; a slot beyond the panel's shows
    // nothing.
    virtual void ShowNews(std::size_t slot, const MemberData& member, const std::string& text) = 0;
    // The end of the turn when nothing was planned, else the way on to the first mission.
    virtual void OfferWeekButton(bool nothingPlanned) = 0;

    // The mission panel.
    virtual void ShowMissionScreen(bool shown) = 0;
    // Hides the count, the gained item and the action icon until a mission shows them.
    virtual void HideMissionParts() = 0;
    virtual void ShowMission(const MissionOutcome& outcome) = 0;
    virtual void FillUpPortraitContainer(const MissionOutcome& outcome) = 0;
    // Fades the description in and calls `ended` once it has; false, calling nothing, when no
    // fade can run (none, asleep, or nothing to fade).
    virtual bool FadeDescription(std::function<void()> ended) = 0;
    virtual void ShowInvolved(const MissionOutcome& outcome) = 0;
    virtual void ShowGained(const MissionOutcome& outcome) = 0;
    // Lets the next ShowGained draw the item anew.
    virtual void ClearGained() = 0;
    virtual void ShowCount(int count) = 0;
    virtual void AppendDescription(const std::string& text) = 0;
    virtual void AppendTelegram(const std::string& text) = 0;
    // The way on to the next mission while there is one, else the end of the turn.
    virtual void OfferNextButton(bool more) = 0;
};
