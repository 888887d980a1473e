/*
 * Fills a single stats panel with one member at a time: name, heat, skills, traits and state
 * icons, plus a pointer at the member's button. UpdateIcons does the whole fill from a button's
 * member and remembers that button, so UpdateStoredMember can repeat it and a click on the
 * level-up icon can be passed back. Awake has to run first, as it gathers the icons, blanks the
 * panel and pairs buttons with pointers. The helpful and hindering lists are only stored when set
 * and take effect when UpdateIcons next colours the trait icons.
 */
#include "memberpanel/CharacterStatsDisplay.h"

#include <algorithm>
#include <string>

#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/miniTooltip.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "memberpanel/MemberPanelServices.h"
#include "members/LevelCheck.h"

namespace {

using Ability = MemberData::Ability;

void SetShown(engine::Image* image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

// The trait's own icon, or the stand-in every member display uses for a missing one.
void ShowTrait(engine::Image* icon, IconManager::SVG picture) {
    if (!icon) return;
    if (!picture) picture = IconManager::UngroupedSVG("CANDIDATE_icon");
    icon->SetVectorImage(engine::Picture::Of(picture));
    // DisableIcons hides the trait icons, so each fill has to switch them on again.
    icon->gameObject().SetActive(true);
}

// A null pointer means "none" and empties the list; it does not keep the old entries. The given
// list is copied, so the caller's may go away afterwards.
template <class T>
void Replace(std::vector<T>& list, const std::vector<T>* given) {
    if (given)
        list = *given;
    else
        list.clear();
}

}  // namespace

// Heat at a quarter of kHeatForOpaqueIndicator gives 0.25, and twice that limit is clamped to 1.
// Both values are cast first, since whole-number division would give 0 for any heat between zero
// and the limit.
float CharacterStatsDisplay::HeatAlpha(int heat) {
    return std::clamp(static_cast<float>(heat) / static_cast<float>(kHeatForOpaqueIndicator), 0.0f,
                      1.0f);
}

void CharacterStatsDisplay::Awake() {
    if (engine::Image* icon = actionIcon.Get())
        actionIconTooltip_ =
            engine::Ref<miniTooltip>(icon->gameObject().GetComponent<miniTooltip>());
    // This list and the tooltip reference above must be filled before DisableIcons, which walks
    // the one and switches off the other.
    attributeIcons_ = {conspiracy.icon, empathy.icon, propaganda.icon, strength.icon,
                       literacy.icon};
    DisableIcons();
    // The newest panel wins and the previous one is destroyed. OnDestroy compares before clearing,
    // so the old panel's end cannot wipe the new reference.
    if (CharacterStatsDisplay* previous = instance.Get(); previous && previous != this)
        engine::Destroy(&previous->gameObject());
    instance = engine::Ref<CharacterStatsDisplay>(this);
    PairPointers();
}

// Matches the two lists by position; memberData holds buttons here, not members. With five buttons
// and four pointers, four pairs are made, the fifth button gets no pointer and a warning is
// logged. The map is built once from Awake, so a later change to either list needs another call.
void CharacterStatsDisplay::PairPointers() {
    memberData2Pointer_.clear();
    if (memberPointer.size() < memberData.size())
        engine::Log::Warning("Stats panel has " + std::to_string(memberPointer.size()) +
                             " pointers for " + std::to_string(memberData.size()) + " buttons");
    const std::size_t pairs = std::min(memberData.size(), memberPointer.size());
    for (std::size_t i = 0; i < pairs; ++i)
        if (const CM_MemberButtonData* button = memberData[i].Get())
            memberData2Pointer_[button] = memberPointer[i];
}

// Opens with the first button of the bar. The bar sets its instance in its own Start, so if that
// has not run yet the panel stays blank until the next UpdateIcons.
void CharacterStatsDisplay::Start() {
    CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get();
    if (!bar || bar->allMemberButtons.empty()) return;
    UpdateIcons(bar->ButtonData(0));
}

void CharacterStatsDisplay::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

// A null button or one without a member changes nothing, so the panel keeps showing the previous
// member.
void CharacterStatsDisplay::UpdateIcons(CM_MemberButtonData* memberButtonData) {
    if (!memberButtonData || !memberButtonData->memberData) return;
    const MemberData& member = *memberButtonData->memberData;
    storedMember_ = engine::Ref<CM_MemberButtonData>(memberButtonData);
    if (engine::Text* name = characterName.Get())
        name->SetText(member.fullName() + " (" + std::to_string(member.age()) + ")");
    SetShown(background.Get(), true);

    const int heat = member.GetIndividualHeat();
    // The heat icons are all shown or all hidden and carry no amount; the strength of the heat
    // shows only in the indicator's opacity.
    for (const auto& icon : heatIcons) SetShown(icon.Get(), heat > 0);
    if (engine::Image* indicator = heatLevelIndicator.Get()) {
        // Only the alpha is replaced, so the indicator keeps the colour it was given.
        engine::Color tint = indicator->GetColor();
        tint.a = HeatAlpha(heat);
        indicator->SetColor(tint);
    }

    // Icon and number are both switched on again here, as DisableIcons turns them off separately.
    for (auto [skill, attribute] :
         {std::pair{Ability::conspiracy, &conspiracy}, std::pair{Ability::empathy, &empathy},
          std::pair{Ability::propaganda, &propaganda}, std::pair{Ability::strength, &strength},
          std::pair{Ability::literacy, &literacy}}) {
        SetShown(attribute->icon.Get(), true);
        if (engine::Text* value = attribute->value.Get()) {
            value->gameObject().SetActive(true);
            value->SetText(std::to_string(member.GetSkillValue(skill, false)));
        }
    }

    ShowTrait(jobIcon.Get(), IconManager::GetSVG(member.occupationCategory));
    // Job, political view and quirk are all cast to plain integers, so the type has to be set
    // along with the key to tell which of the three the number belongs to.
    if (miniTooltip* hook = jobMiniTooltip.Get()) {
        hook->type = Tooltip::TooltipType::OccupationCathegory;
        hook->matchingKeyID = static_cast<int>(member.occupationCategory);
        hook->usedGender = member.gender;
    }
    ShowTrait(politicalViewIcon.Get(), IconManager::GetSVG(member.politicalView));
    if (miniTooltip* hook = politicalMiniTooltip.Get()) {
        hook->type = Tooltip::TooltipType::PoliticalView;
        hook->matchingKeyID = static_cast<int>(member.politicalView);
        hook->usedGender = member.gender;
    }
    ShowTrait(quirkIcon.Get(), IconManager::GetSVG(member.characterQuirk));
    if (miniTooltip* hook = quirkMiniTooltip.Get()) {
        hook->type = Tooltip::TooltipType::Quirk;
        hook->matchingKeyID = static_cast<int>(member.characterQuirk);
        hook->usedGender = member.gender;
    }
    // The colours depend on the helpful and hindering lists as they are now, so these should be
    // set before the panel is filled.
    if (engine::Image* icon = jobIcon.Get())
        icon->SetColor(TraitColor(member.occupationCategory, helpfulJobs, hinderingJobs));
    if (engine::Image* icon = politicalViewIcon.Get())
        icon->SetColor(
            TraitColor(member.politicalView, helpfulPoliticalViews, hinderingPoliticalViews));
    if (engine::Image* icon = quirkIcon.Get())
        icon->SetColor(TraitColor(member.characterQuirk, helpfulQuirks, hinderingQuirks));

    if (engine::Image* icon = actionIcon.Get()) {
        const auto state = CM_MemberDisplayController::MemberStateIcon(member);
        // A hidden state has no picture, so the icon keeps its old one and is simply switched off
        // below.
        if (state.shown) icon->SetVectorImage(state.picture);
        if (state.arrested)
            miniTooltip::Set(*icon, MemberData::Status::arrested, member.gender);
        else if (state.action)
            miniTooltip::Set(*icon, member.currentActionKey);
        if (state.shown && !state.arrested) icon->gameObject().transform().SetAsLastSibling();
        icon->gameObject().SetActive(state.shown);
    }

    // The wound icon follows the injury wherever the panel is used; only the tutorial waits for
    // the map to be visible.
    const bool injured = member.IsMemberInjured();
    SetShown(woundedIcon.Get(), injured);
    if (injured && CityMapController::MapVisible()) MemberPanelServices::Tutorial("Member_Injured");

    // Unlike the wound icon, the level-up icon itself needs the visible map, not just its
    // tutorial. An inactive member does not get it even when a level is due.
    const bool levelUp = member.IsMemberActive() && LevelCheck::CheckForLevelUp(member) &&
                         CityMapController::MapVisible();
    if (engine::GameObject* icon = lvlUpIcon.Get()) icon->SetActive(levelUp);
    if (levelUp) MemberPanelServices::Tutorial("LevelUp");

    UpdatePointer(memberButtonData);
}

void CharacterStatsDisplay::UpdatePointer(const CM_MemberButtonData* memberButtonData) {
    // Clearing all pointers first leaves at most one lit, and none for a button that was never
    // paired.
    for (const auto& pointer : memberPointer) SetShown(pointer.Get(), false);
    auto paired = memberData2Pointer_.find(memberButtonData);
    if (paired != memberData2Pointer_.end()) SetShown(paired->second.Get(), true);
}

void CharacterStatsDisplay::DisableIcons() {
    if (engine::Text* name = characterName.Get()) name->SetText("");
    for (VOVER::Attribute* attribute : {&conspiracy, &empathy, &propaganda, &strength, &literacy})
        if (engine::Text* value = attribute->value.Get()) value->gameObject().SetActive(false);
    for (const auto& icon : attributeIcons_) SetShown(icon.Get(), false);
    for (const auto& icon : heatIcons) SetShown(icon.Get(), false);
    SetShown(actionIcon.Get(), false);
    if (miniTooltip* hook = actionIconTooltip_.Get()) hook->SetEnabled(false);
    SetShown(woundedIcon.Get(), false);
    if (engine::GameObject* icon = lvlUpIcon.Get()) icon->SetActive(false);
    SetShown(jobIcon.Get(), false);
    SetShown(politicalViewIcon.Get(), false);
    SetShown(quirkIcon.Get(), false);
    // With no stored button, UpdateStoredMember and LvlUpIconClicked do nothing until UpdateIcons
    // shows a member again.
    storedMember_ = {};
}

// Use this after a change to the shown member or to the helpful and hindering lists, as neither
// redraws the panel by itself.
void CharacterStatsDisplay::UpdateStoredMember() {
    if (CM_MemberButtonData* stored = storedMember_.Get()) UpdateIcons(stored);
}

// The panel does not handle the level-up itself; the click goes to the button whose member is
// shown.
void CharacterStatsDisplay::LvlUpIconClicked() {
    if (CM_MemberButtonData* stored = storedMember_.Get()) stored->LvlUpIconClicked();
}

// Holds only until the next UpdateIcons, which works out afresh whether the icon is due.
void CharacterStatsDisplay::DisableLvlIcon() {
    if (engine::GameObject* icon = lvlUpIcon.Get()) icon->SetActive(false);
}

// All three lists are replaced on each call. Passing only political views, with null for the rest,
// also clears the helpful quirks and jobs.
void CharacterStatsDisplay::SetHelpingSkills(const std::vector<View>* politicalViews,
                                             const std::vector<Quirk>* quirks,
                                             const std::vector<Job>* jobs) {
    Replace(helpfulPoliticalViews, politicalViews);
    Replace(helpfulQuirks, quirks);
    Replace(helpfulJobs, jobs);
}

// Leaves the helpful lists alone, so moving to another action means calling both setters.
void CharacterStatsDisplay::SetHinderingSkills(const std::vector<View>* politicalViews,
                                               const std::vector<Quirk>* quirks,
                                               const std::vector<Job>* jobs) {
    Replace(hinderingPoliticalViews, politicalViews);
    Replace(hinderingQuirks, quirks);
    Replace(hinderingJobs, jobs);
}
