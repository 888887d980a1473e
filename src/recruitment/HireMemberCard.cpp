/*
 * Fills a candidate's card, keeps its selection in step with its toggle and the hire screen, and
 * glides it to new places. Initialise stores the candidate and writes the widgets; a press then
 * arrives at Toggle_Pressed, which passes a selection to the screen and undoes one itself.
 * Movement runs in a coroutine, with target_ holding the destination until the card arrives.
 * FinishMove, ResetTo and OnDisable all end a move early through that same field.
 */
#include "recruitment/HireMemberCard.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "interface/IconManager.h"
#include "interface/miniTooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"
#include "members/PortraitContainer.h"
#include "recruitment/PickMemberScreenController_New.h"

namespace {

// The stat boxes are filled by position, so this order must match the one in which the screen
// builder adds them.
constexpr MemberData::Ability kSkillOrder[] = {
    MemberData::Ability::conspiracy, MemberData::Ability::empathy, MemberData::Ability::propaganda,
    MemberData::Ability::strength, MemberData::Ability::literacy};

// An empty picture leaves the icon's present image in place, while the tooltip is still set.
void FillAttribute(VOVER::Attribute& attribute, const std::string& text,
                   const IconManager::SVG& picture, Tooltip::TooltipType type, int id,
                   MemberData::Gender gender) {
    if (engine::Text* value = attribute.value.Get()) value->SetText(text);
    if (engine::Image* icon = attribute.icon.Get()) {
        if (picture) icon->SetVectorImage(engine::Picture::Of(picture));
        miniTooltip::Set(*icon, type, id, gender);
    }
}

}  // namespace

engine::RectTransform* HireMemberCard::Rect() const {
    return dynamic_cast<engine::RectTransform*>(&const_cast<HireMemberCard*>(this)->transform());
}

void HireMemberCard::Initialise(std::shared_ptr<MemberData> candidate,
                                PickMemberScreenController_New& screen) {
    member = std::move(candidate);
    parent = &screen;
    // Without a candidate the card keeps its earlier texts and pictures; only member and parent
    // have changed.
    if (!member) return;
    const MemberData& person = *member;
    if (engine::Text* name = characterName.Get())
        name->SetText(person.fullName() + " (" + std::to_string(person.age()) + ")");
    LocalisationVariables& vars = Localisation::vars();
    FillAttribute(job, vars.Occupation(person.occupation, person.gender),
                  IconManager::GetSVG(person.occupationCategory),
                  Tooltip::TooltipType::OccupationCathegory,
                  static_cast<int>(person.occupationCategory), person.gender);
    FillAttribute(politicalView, vars.PoliticalView(person.politicalView, person.gender),
                  IconManager::GetSVG(person.politicalView), Tooltip::TooltipType::PoliticalView,
                  static_cast<int>(person.politicalView), person.gender);
    if (PortraitContainer* face = portrait.Get()) face->Fill(person.portraitDataSVG, false);
    std::size_t entry = 0;
    for (Ability skill : kSkillOrder) {
        // A card with fewer stat boxes than skills shows just the first ones.
        if (entry >= characterStats.size()) break;
        FillAttribute(characterStats[entry++], std::to_string(person.GetSkillValue(skill, false)),
                      IconManager::GetSVG(skill), Tooltip::TooltipType::Ability,
                      static_cast<int>(skill), person.gender);
    }
}

// The card flips its own flag instead of reading the toggle, so the two must agree before each
// press. On selection, scaling is left to the screen; letting go restores the size here and then
// turns the confirm button off.
void HireMemberCard::Toggle_Pressed() {
    cardSelected = !cardSelected;
    PickMemberScreenController_New* screen = parent.Get();
    if (cardSelected) {
        if (screen) screen->SelectedCard(*this);
        return;
    }
    Selected(false);
    if (screen) screen->SetConfirmButton(false);
}

// Choosing only scales the card, for example from 1 to 1.1, and does not set cardSelected:
// Toggle_Pressed has done that by then. Releasing clears the flag before the toggle is redrawn
// from it.
void HireMemberCard::Selected(bool choosen) {
    transform().SetLocalScale(choosen ? normalSize * choosenScaleFactor : normalSize);
    if (!choosen) cardSelected = false;
    ShowToggle(cardSelected);
}

void HireMemberCard::ShowToggle(bool on) const {
    // A notifying change would call Toggle_Pressed again and flip the flag back.
    if (engine::Toggle* toggle = chooseThisToogle.Get()) toggle->SetIsOnWithoutNotify(on);
}

void HireMemberCard::Show(bool visible) {
    engine::GameObject* body = card.Get();
    if (body && body->ActiveSelf() != visible) body->SetActive(visible);
}

void HireMemberCard::ShiftToPosition(engine::Vector2 newAnchoredPosition, float newLocalEulerangles,
                                     float shiftingTime) {
    // The target is stored before the coroutine starts, because the coroutine clears it on arrival
    // and a move with no duration has no frame to wait for.
    target_ = Target{newAnchoredPosition, newLocalEulerangles};
    move_ =
        StartCoroutine(ShiftToPosition2(newAnchoredPosition, newLocalEulerangles, shiftingTime));
}

engine::Routine HireMemberCard::ShiftToPosition2(engine::Vector2 newAnchoredPosition,
                                                 float newLocalEulerangles, float shiftingTime) {
    engine::RectTransform* rect = Rect();
    if (!rect) co_return;
    // Starting at one frame's time makes the first step move the card at once.
    float elapsed = engine::Time::deltaTime();
    const engine::Vector2 start = rect->AnchoredPosition();
    const float startRotation = rect->LocalRotation();
    // A duration of zero or less skips the loop, so there is no division by zero and the card goes
    // straight to its place.
    while (elapsed < shiftingTime) {
        const float t = elapsed / shiftingTime;
        // Eases in and out: a quarter of the time gives about 0.16 of the way, half gives 0.5 and
        // three quarters about 0.84.
        const float s = t * t * (3 - 2 * t);
        rect->SetAnchoredPosition(start + (newAnchoredPosition - start) * s);
        rect->SetLocalRotation(startRotation + (newLocalEulerangles - startRotation) * s);
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends without drawing the full distance, so the exact place and angle are set here.
    rect->SetAnchoredPosition(newAnchoredPosition);
    rect->SetLocalRotation(newLocalEulerangles);
    target_.reset();
}

void HireMemberCard::FinishMove() {
    if (!target_) return;
    // The coroutine is stopped before the jump, or its next frame would pull the card back onto
    // the old path.
    StopCoroutine(move_);
    if (engine::RectTransform* rect = Rect()) {
        rect->SetAnchoredPosition(target_->position);
        rect->SetLocalRotation(target_->rotation);
    }
    target_.reset();
}

// Unlike FinishMove this drops the destination and uses the given place, then restores size and
// toggle through Selected.
void HireMemberCard::ResetTo(engine::Vector2 anchoredPosition, float rotation) {
    if (target_) StopCoroutine(move_);
    target_.reset();
    if (engine::RectTransform* rect = Rect()) {
        rect->SetAnchoredPosition(anchoredPosition);
        rect->SetLocalRotation(rotation);
    }
    Selected(false);
}

// Coroutines stop with the object; the card must not stay halfway to its place.
void HireMemberCard::OnDisable() { FinishMove(); }
