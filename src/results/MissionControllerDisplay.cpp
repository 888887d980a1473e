/*
 * Puts the flow's results onto the scene's widgets, holding little state beyond the widgets
 * themselves. ShowMission resets the mission panel and fills in what is known at once; the
 * involved people, the gain, the closing lines and the button onward are then added by separate
 * calls. Because the panel is reused from mission to mission, those calls rely on ShowMission, and
 * ClearGained for the gain's picture, having removed what the last mission left. The description's
 * fade is the one asynchronous part: FadeDescription keeps a callback that FadeEnded runs.
 */
#include "results/MissionControllerDisplay.h"

#include <memory>
#include <utility>

#include "base/MemberData.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/miniTooltip.h"
#include "members/PortraitContainer.h"
#include "narrative/ContentFade.h"
#include "resolution/MissionOutcome.h"
#include "results/MissionControllerPanel.h"

namespace {

using MissionControllerPanel::ObjectOf;
using MissionControllerPanel::ParentOf;
using MissionControllerPanel::SetShown;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* field = text.Get()) field->SetText(value);
}

// Reads the field's present text back and extends it, so the result depends on the order of calls
// and on the field having been reset beforehand.
void Append(const engine::Ref<engine::Text>& text, const std::string& more) {
    if (engine::Text* field = text.Get()) field->SetText(field->GetText() + more);
}

}  // namespace

void MissionControllerDisplay::SetTitles(const std::string& dates, const std::string& weekTitle,
                                         const std::string& missionTitle) {
    SetText(missionDateText, dates);
    SetText(weekDateText, dates);
    SetText(missionResultTitle, missionTitle);
    SetText(weekResultsTitle, weekTitle);
}

// The panel has no reference of its own; it is reached as the parent of its date text, which must
// therefore stay a direct child of it.
void MissionControllerDisplay::ShowWeekPanel(bool shown) {
    SetShown(ParentOf(weekDateText), shown);
}

void MissionControllerDisplay::ShowMoneyPanel(bool shown) { SetShown(money.Get(), shown); }

void MissionControllerDisplay::SetWeekText(WeekText field, const std::string& text) {
    switch (field) {
        case WeekText::SupportRemain:
            SetText(supporterRemain, text);
            break;
        case WeekText::SupportText:
            SetText(supporterText, text);
            break;
        case WeekText::MoneyGain:
            SetText(moneyGain, text);
            break;
        case WeekText::MoneyText:
            SetText(moneyText, text);
            break;
    }
}

// Hides the whole row, after which ShowNews brings back single slots as there is news for them.
void MissionControllerDisplay::HideNews() {
    for (const engine::Ref<PortraitContainer>& slot : weekArrestMember)
        SetShown(ObjectOf(slot), false);
}

// News beyond the last slot is dropped: with three slots, 0 to 2 are shown and 3 is ignored.
void MissionControllerDisplay::ShowNews(std::size_t slot, const MemberData& member,
                                        const std::string& text) {
    if (slot >= weekArrestMember.size()) return;
    PortraitContainer* portrait = weekArrestMember[slot].Get();
    if (!portrait) return;
    portrait->gameObject().SetActive(true);
    portrait->Fill(member.portraitDataSVG, member.IsMemberInjured());
    if (engine::Text* words = portrait->gameObject().GetComponentInChildren<engine::Text>())
        words->SetText(text);
}

// The two buttons exclude each other: with nothing planned the week can only be ended, otherwise
// the way leads on to the missions.
void MissionControllerDisplay::OfferWeekButton(bool nothingPlanned) {
    SetShown(ObjectOf(weekEndTurnButton), nothingPlanned);
    SetShown(ObjectOf(weekEndMissionButton), !nothingPlanned);
}

void MissionControllerDisplay::ShowMissionScreen(bool shown) {
    SetShown(missionScreen.Get(), shown);
}

// The gain and the action icon are hidden through their parents, so whatever surrounds the picture
// goes with it; the count hides just its own object.
void MissionControllerDisplay::HideMissionParts() {
    SetShown(ObjectOf(countText), false);
    SetShown(ParentOf(gainedItem), false);
    SetShown(ParentOf(actionIcon), false);
}

// Hides the count, the gain, both buttons and the involved people first, since they may still show
// the previous mission; ShowGained, ShowInvolved and OfferNextButton decide on them afresh.
void MissionControllerDisplay::ShowMission(const MissionOutcome& outcome) {
    SetShown(missionScreen.Get(), true);
    SetShown(ObjectOf(countText), false);
    SetShown(ParentOf(gainedItem), false);
    ActionObject* mission = outcome.mission.Get();
    const ActionData* data = mission ? mission->actionData.get() : nullptr;
    // Data is taken from the mission, so having data also proves that the mission used for the
    // tooltip below is there.
    if (engine::Image* icon = actionIcon.Get(); icon && data) {
        icon->SetVectorImage(engine::Picture::Of(IconManager::GetSVG(data->actionType)));
        SetShown(icon->gameObject().Parent(), true);
        if (miniTooltip* tooltip = actionTooltip.Get()) {
            tooltip->type = Tooltip::TooltipType::Action;
            tooltip->matchingKeyID = static_cast<int>(mission->actionKey);
        }
    }
    SetShown(ObjectOf(endMissionButton), false);
    SetShown(ObjectOf(endTurnButton), false);
    if (engine::Image* background = backgroundImage.Get())
        background->SetVectorImage(engine::Picture::Of(outcome.actionSVG));
    SetShown(involvedCanvas.Get(), false);
    FillUpPortraitContainer(outcome);
    SetText(missionDescription, outcome.missionDescription);
    // AppendTelegram adds to what the field holds, so without this the closing lines would follow
    // those of the previous mission.
    SetText(finalTelegram, "");
}

// Slots and portraits are matched by index. With five slots and three portraits, slots 0 to 2 are
// filled and 3 and 4 hidden; portraits beyond the last slot are not shown.
void MissionControllerDisplay::FillUpPortraitContainer(const MissionOutcome& outcome) {
    const ActionObject* mission = outcome.mission.Get();
    for (std::size_t i = 0; i < portraitContainer.size(); ++i) {
        PortraitContainer* slot = portraitContainer[i].Get();
        if (!slot) continue;
        const bool shown = i < outcome.portraits.size();
        slot->gameObject().SetActive(shown);
        if (!shown) continue;
        // The member list is checked separately because it may be shorter than the portraits or
        // have gaps; a portrait without a member counts as uninjured.
        const bool injured = mission && i < mission->involvedMember.size() &&
                             mission->involvedMember[i] &&
                             mission->involvedMember[i]->IsMemberInjured();
        slot->Fill(outcome.portraits[i], injured);
    }
}

// On false the callback is neither kept nor called, so the caller has to go on by itself. On true
// it runs when the fade ends, which can be before this method returns. A second call during a fade
// replaces the waiting callback.
bool MissionControllerDisplay::FadeDescription(std::function<void()> ended) {
    ContentFade* fade = contentFade.Get();
    // A fade with no text or asleep would never report its end.
    if (!fade || !fade->m_TextComponent || !fade->gameObject().ActiveInHierarchy()) return false;
    // Drops the subscription of an unfinished fade, so that FadeEnded is not registered twice.
    if (listeningToFade_) fade->FadingEnded.Unsubscribe(this, &MissionControllerDisplay::FadeEnded);
    fade->isMissionResult = true;
    fadeEnded_ = std::move(ended);
    // Subscribed, with the callback already stored, before Fade is called, so an end reported from
    // within that call is not missed.
    fade->FadingEnded.Subscribe(this, &MissionControllerDisplay::FadeEnded);
    listeningToFade_ = true;
    fade->Fade();
    // Had the fade ended within the call, FadeEnded would have cleared the flag. Still listening
    // while nothing fades means no end will come, so it is reported by hand and the flow does not
    // hang.
    if (!fade->IsFading() && listeningToFade_) {
        engine::Log::Warning("The description's fade did not start; the mission goes on.");
        FadeEnded();
    }
    return true;
}

// Reached through the fade's event or directly from FadeDescription; the flag makes sure the
// subscription is removed once.
void MissionControllerDisplay::FadeEnded() {
    if (listeningToFade_) {
        if (ContentFade* fade = contentFade.Get())
            fade->FadingEnded.Unsubscribe(this, &MissionControllerDisplay::FadeEnded);
        listeningToFade_ = false;
    }
    // The member is emptied before the call, so the callback may itself start another fade and
    // store a new callback without losing it.
    if (std::function<void()> then = std::exchange(fadeEnded_, {})) then();
}

// Only the subscription is undone, so the fade cannot call into a destroyed display; the waiting
// callback is not run.
void MissionControllerDisplay::OnDestroy() {
    if (!listeningToFade_) return;
    if (ContentFade* fade = contentFade.Get())
        fade->FadingEnded.Unsubscribe(this, &MissionControllerDisplay::FadeEnded);
    listeningToFade_ = false;
}

void MissionControllerDisplay::ShowInvolved(const MissionOutcome& outcome) {
    engine::GameObject* canvas = involvedCanvas.Get();
    if (!canvas) return;
    const ActionObject* mission = outcome.mission.Get();
    // Empty entries are left out, so the slots fill without gaps: a person, an empty entry and
    // another person take slots 0 and 1.
    std::vector<std::shared_ptr<MemberData>> characters;
    if (mission)
        for (const auto& character : mission->additionalChars)
            if (character) characters.push_back(character);
    if (characters.empty()) {
        canvas->SetActive(false);
        return;
    }
    canvas->SetActive(true);
    // The slots are gathered from the canvas the first time they are needed and kept for later
    // missions; a list that already has entries is used as it is.
    if (involvedPortraits.empty())
        for (PortraitContainer* slot : canvas->GetComponentsInChildren<PortraitContainer>(true))
            involvedPortraits.emplace_back(slot);
    for (std::size_t i = 0; i < involvedPortraits.size(); ++i) {
        PortraitContainer* slot = involvedPortraits[i].Get();
        if (!slot) continue;
        // The portrait's parent also holds the name text, so showing or hiding it treats both
        // together.
        engine::GameObject* holder = slot->gameObject().Parent();
        const bool shown = i < characters.size();
        SetShown(holder, shown);
        if (!shown) continue;
        slot->Fill(characters[i]->portraitDataSVG, characters[i]->IsMemberInjured());
        if (holder)
            if (engine::Text* name = holder->GetComponentInChildren<engine::Text>(true))
                name->SetText(characters[i]->fullName());
    }
}

void MissionControllerDisplay::ShowGained(const MissionOutcome& outcome) {
    if (engine::Image* image = gainedItem.Get()) {
        SetShown(image->gameObject().Parent(), outcome.missionSuccessful);
        // A picture already set as a sprite stays, and the count below is left alone too.
        // ClearGained removes the sprite, so it has to run before another gain can be pictured.
        if (image->Sprite()) return;
        if (outcome.missionSuccessful) {
            // Only an item gets a tooltip, so pointer hits are turned off first and back on in the
            // item branch alone.
            image->SetRaycastTarget(false);
            const ActionObject* mission = outcome.mission.Get();
            const ActionData* data = mission ? mission->actionData.get() : nullptr;
            if (outcome.itemKeyOfGained != ItemData::ItemKey::NONE) {
                image->SetVectorImage(
                    engine::Picture::Of(IconManager::GetSVG(outcome.itemKeyOfGained)));
                if (miniTooltip* tooltip = gainedTooltip.Get()) {
                    tooltip->type = Tooltip::TooltipType::Item;
                    tooltip->matchingKeyID = static_cast<int>(outcome.itemKeyOfGained);
                }
                image->SetRaycastTarget(true);
            } else {
                // Without an item, the two action types that look for people show the candidate
                // picture; others, and a mission without data, show the morale picture.
                const bool candidates =
                    data && (data->actionType == keys::ActionType::MAKE_CONTACT ||
                             data->actionType == keys::ActionType::FIND_MEMBER);
                image->SetVectorImage(engine::Picture::Of(
                    IconManager::UngroupedSVG(candidates ? "CANDIDATE_icon" : "MORALE_icon")));
            }
        }
    }
    // A success that gained 3 shows "3"; a gain of 0 or a failed mission hides the count.
    const bool counted = outcome.missionSuccessful && outcome.amountOfGained > 0;
    if (engine::Text* count = countText.Get()) {
        count->gameObject().SetActive(counted);
        if (counted) count->SetText(std::to_string(outcome.amountOfGained));
    }
}

void MissionControllerDisplay::ClearGained() {
    if (engine::Image* image = gainedItem.Get()) image->SetSprite(nullptr);
}

// Shows whatever number it is given, zero included, unlike ShowGained.
void MissionControllerDisplay::ShowCount(int count) {
    if (engine::Text* text = countText.Get()) {
        text->gameObject().SetActive(true);
        text->SetText(std::to_string(count));
    }
}

void MissionControllerDisplay::AppendDescription(const std::string& text) {
    Append(missionDescription, text);
}

void MissionControllerDisplay::AppendTelegram(const std::string& text) {
    Append(finalTelegram, text);
}

// Exactly one way onward is offered: the next mission while there are more, otherwise the end of
// the turn. The latter is switched even if the first button is absent.
void MissionControllerDisplay::OfferNextButton(bool more) {
    if (engine::Button* button = endMissionButton.Get()) {
        button->SetInteractable(more);
        button->gameObject().SetActive(more);
    }
    SetShown(ObjectOf(endTurnButton), !more);
}
