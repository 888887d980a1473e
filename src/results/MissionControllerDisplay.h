/*
 * Declares the widget-backed form of MissionControllerView: the flow calls the overrides, and they
 * write to the scene objects referenced here. The references are public so that they can be filled
 * from outside, and they are grouped by the panel they belong to. Private state exists only for
 * the description's fade, where a flag and a callback bridge the time between starting it and its
 * end.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "resolution/MissionControllerView.h"

class ContentFade;
class PortraitContainer;
class miniTooltip;
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The results scene's two panels as the flow shows them: the week's tally with its member news,
// and one mission with its picture, members, description, gain and closing lines. Every part is
// optional; a missing one is skipped.
class MissionControllerDisplay : public MissionControllerView {
public:
    // The week panel.
    engine::Ref<engine::Text> weekResultsTitle;
    // Its parent is taken to be the week panel, which ShowWeekPanel switches.
    engine::Ref<engine::Text> weekDateText;
    // Indexed by the slot given to ShowNews; its size limits how much news can be seen.
    std::vector<engine::Ref<PortraitContainer>> weekArrestMember;
    engine::Ref<engine::GameObject> supporter;
    engine::Ref<engine::Text> supporterRemain;
    engine::Ref<engine::Text> supporterText;
    engine::Ref<engine::GameObject> money;
    engine::Ref<engine::Text> moneyGain;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Button> weekEndMissionButton;
    engine::Ref<engine::Button> weekEndTurnButton;
    // The mission panel.
    engine::Ref<engine::GameObject> missionScreen;
    engine::Ref<engine::Text> missionResultTitle;
    engine::Ref<engine::Text> missionDateText;
    engine::Ref<engine::Image> actionIcon;
    engine::Ref<miniTooltip> actionTooltip;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> missionDescription;
    engine::Ref<engine::Text> finalTelegram;
    // Filled in the order of the outcome's portraits; its size limits how many are shown.
    std::vector<engine::Ref<PortraitContainer>> portraitContainer;
    // Written by both ShowGained and ShowCount; the later call wins.
    engine::Ref<engine::Text> countText;
    // Its sprite also serves as a mark: while one is set, ShowGained chooses no new picture.
    engine::Ref<engine::Image> gainedItem;
    engine::Ref<miniTooltip> gainedTooltip;
    engine::Ref<engine::Button> endMissionButton;
    engine::Ref<engine::Button> endTurnButton;
    engine::Ref<engine::GameObject> involvedCanvas;
    // May start empty; ShowInvolved then fills it from involvedCanvas.
    std::vector<engine::Ref<PortraitContainer>> involvedPortraits;
    engine::Ref<ContentFade> contentFade;

    void SetTitles(const std::string& dates, const std::string& weekTitle,
                   const std::string& missionTitle) override;
    void ShowWeekPanel(bool shown) override;
    void ShowMoneyPanel(bool shown) override;
    void SetWeekText(WeekText field, const std::string& text) override;
    void HideNews() override;
    void ShowNews(std::size_t slot, const MemberData& member, const std::string& text) override;
    void OfferWeekButton(bool nothingPlanned) override;
    void ShowMissionScreen(bool shown) override;
    void HideMissionParts() override;
    void ShowMission(const MissionOutcome& outcome) override;
    void FillUpPortraitContainer(const MissionOutcome& outcome) override;
    // False means that no fade can run and that the callback will not be called.
    bool FadeDescription(std::function<void()> ended) override;
    void ShowInvolved(const MissionOutcome& outcome) override;
    void ShowGained(const MissionOutcome& outcome) override;
    void ClearGained() override;
    void ShowCount(int count) override;
    void AppendDescription(const std::string& text) override;
    void AppendTelegram(const std::string& text) override;
    void OfferNextButton(bool more) override;

protected:
    void OnDestroy() override;

private:
    void FadeEnded();

    // True exactly while FadeEnded is subscribed to the fade's event; change it together with the
    // subscription, as OnDestroy and the next fade rely on it to unsubscribe.
    bool listeningToFade_ = false;
    // What the flow wants done after the fade; FadeEnded takes it out before running it, so it
    // runs at most once.
    std::function<void()> fadeEnded_;
};
