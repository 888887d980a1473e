/*
 * Runs the dialog in which a member raises one skill, from the request to the return of the
 * keyboard focus. Connect routes the member panel's request to LevelUpMember, which finds the
 * member's shared owner and opens the dialog. A skill choice or the back button both end in
 * Finish, which closes, refreshes the member views and restores the focus. The shared flag
 * levelUpTriggered_ refuses a second request while one is open, so each way of closing must clear
 * it.
 */
#include "recruitment/LevelUp.h"

#include <string>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "interface/Tooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "memberpanel/CharacterStatsDisplay.h"
#include "memberpanel/MemberPanelServices.h"
#include "members/LevelCheck.h"
#include "members/PortraitContainer.h"
#include "ui/UI_Management.h"
#include "ui/UserInput.h"

namespace {

using Ability = MemberData::Ability;

// The order also decides where the keys start: SelectFirstChoice tries conspiracy first and
// literacy last.
constexpr Ability kSkills[] = {Ability::conspiracy, Ability::empathy, Ability::propaganda,
                               Ability::strength, Ability::literacy};

// The bar and the stats panel show the member as the rise (or its postponement) left them.
void RefreshMemberViews() {
    if (CharacterStatsDisplay* stats = CharacterStatsDisplay::instance.Get())
        stats->UpdateStoredMember();
    if (CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get()) {
        bar->UpdateSkills();
        bar->UpdateMemberButtons();
    }
}

}  // namespace

void LevelUp::Connect() {
    // The hooks look up the current instance when called, so they can be connected before a dialog
    // exists.
    MemberPanelServices::LevelUpTriggered = [] { return LevelUpTriggered(); };
    MemberPanelServices::LevelUpMember = [](MemberData& member) { LevelUpMember(member); };
    UserInput::hooks.closeLevelUp = [] { return CloseOnBack(); };
}

void LevelUp::Awake() {
    // The first live dialog keeps the instance; a later one removes only its own component and
    // leaves the object.
    if (LevelUp* first = instance.Get(); first && first != this) {
        engine::Log::Warning("TWo instances of LevelUpScreen " + first->gameObject().Name() + " " +
                             gameObject().Name());
        engine::Destroy(this);
        return;
    }
    instance = engine::Ref<LevelUp>(this);
}

void LevelUp::OnDisable() { levelUpTriggered_ = false; }

void LevelUp::OnDestroy() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
    languageSubscription_ = 0;
    // A duplicate removed by Awake must not clear the instance or the flag of the dialog that
    // stays.
    if (instance.Get() != this) return;
    instance = {};
    levelUpTriggered_ = false;
}

void LevelUp::LevelUpMember(MemberData& member) {
    LevelUp* dialog = instance.Get();
    if (!dialog) {
        engine::Log::Warning("No LevelUp instance!");
        return;
    }
    if (levelUpTriggered_) return;
    RunState* run = RunState::Current();
    std::shared_ptr<MemberData> owned;
    // The caller passes a plain reference, but the dialog needs shared ownership to keep the
    // member alive while open. The owner is found by address, so a copy of a member does not
    // match; without a run nobody matches and the request is refused.
    if (run)
        for (const std::shared_ptr<MemberData>& candidate : run->allMemberData)
            if (candidate.get() == &member) owned = candidate;
    if (!owned) {
        engine::Log::Warning("Level up for " + member.fullName() + ", who is not in the group");
        return;
    }
    // Set only after the checks have passed, or a refused request would block the next ones.
    levelUpTriggered_ = true;
    dialog->OpenLevelUpMenu(owned);
}

void LevelUp::OpenLevelUpMenu(const std::shared_ptr<MemberData>& member) {
    memberToLevel = member;
    if (!member) return;
    // Texts, portrait and buttons are prepared before the dialog opens, so it never shows the
    // previous member.
    UpdateTexts();
    if (PortraitContainer* portrait = levelUpMemberPortrait.Get())
        portrait->Fill(member->portraitDataSVG, member->IsMemberInjured());
    // A skill already at kMaxSkill gets a dead button, which SelectFirstChoice then passes over.
    for (Ability skill : kSkills)
        if (engine::Button* button = SkillButton(skill))
            button->SetInteractable(member->GetSkillValue(skill, true) < LevelCheck::kMaxSkill);
    UI_Management::Open(this);
    engine::EventSystem* events = engine::EventSystem::Current();
    // The focus moves only when the card is really showing; otherwise the keys would land on a
    // hidden button.
    if (!IsVisible() || !events) return;
    // Remembered before SelectFirstChoice replaces the selection, since RestoreFocus starts from
    // this object.
    returnFocus_ = engine::Ref<engine::GameObject>(events->CurrentSelectedGameObject());
    SelectFirstChoice();
}

// A player on the keys starts on the first skill that can still rise, so Return never lands
// on a button that does nothing; with none left the back button is ready.
void LevelUp::SelectFirstChoice() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return;
    for (Ability skill : kSkills)
        if (engine::Button* button = SkillButton(skill); button && button->IsInteractable()) {
            events->SetSelectedGameObject(&button->gameObject());
            return;
        }
    if (engine::Button* back = backButton.Get()) events->SetSelectedGameObject(&back->gameObject());
}

// Runs on opening and again on a language change while the dialog is visible, so it reads
// everything afresh from the member.
void LevelUp::UpdateTexts() {
    MemberData* member = memberToLevel.get();
    if (!member) return;
    LocalisationTexts& texts = Localisation::texts();
    if (engine::Text* field = title.Get())
        field->SetText(texts.ShortUItext(VOVER::ShortUItext::LevelUp_Title));
    if (engine::Text* field = descriptionText.Get())
        field->SetText(Localisation::ReplaceMemberOne(
            texts.ShortUItext(VOVER::ShortUItext::LevelUp_Description), member));
    // The current value follows the skill's name in brackets, as in "name (3)".
    for (Ability skill : kSkills)
        if (engine::Text* field = SkillText(skill))
            field->SetText(LocalisationVariables::Ability(skill) + " (" +
                           std::to_string(member->GetSkillValue(skill, true)) + ")");
    if (engine::Button* back = backButton.Get())
        if (engine::Text* label = back->gameObject().GetComponentInChildren<engine::Text>(true))
            label->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Back));
}

engine::Text* LevelUp::SkillText(Ability skill) const {
    switch (skill) {
        case Ability::conspiracy:
            return conspiracyText.Get();
        case Ability::empathy:
            return empathyText.Get();
        case Ability::propaganda:
            return propagandaText.Get();
        case Ability::strength:
            return strengthText.Get();
        case Ability::literacy:
            return literacyText.Get();
        default:
            return nullptr;
    }
}

// The button is found upwards from its text, so a skill without a text field has no button either
// and callers skip it.
engine::Button* LevelUp::SkillButton(Ability skill) const {
    engine::Text* text = SkillText(skill);
    return text ? text->gameObject().GetComponentInParent<engine::Button>(true) : nullptr;
}

void LevelUp::LevelUpMember(Ability skill) {
    MemberData* member = memberToLevel.get();
    if (!member || !IsVisible()) return;
    // A button that should not be usable still must not push a skill past the top.
    if (member->GetSkillValue(skill, true) >= LevelCheck::kMaxSkill) {
        engine::Log::Warning("Level up refused: " + engine::Enum<Ability>::Name(skill) + " of " +
                             member->fullName() + " is already at the top");
        return;
    }
    // The skill is changed with the same flag, true, that the check above reads it with, so the
    // limit applies to the value being raised. Skill and level rise together by one.
    member->ChangeSkillValue(skill, 1, true);
    member->level += 1;
    Finish();
}

// Leaving this way changes neither skill nor level, so the rise is only put off.
void LevelUp::Button_Back() {
    if (!IsVisible()) return;
    Finish();
}

// The order matters: the dialog is hidden and the views are refreshed first, so RestoreFocus
// judges the icon and its parents as they stand after the choice.
void LevelUp::Finish() {
    UI_Management::Close(this);
    levelUpTriggered_ = false;
    RefreshMemberViews();
    Tooltip::Hide();
    RestoreFocus();
}

// The keys go back to the member's icon, or to the member's button when the icon has gone.
// Left on a hidden skill button, the selection would free the Return that chose the skill for
// the map, whose highlighted marker would open its action on the key's release.
void LevelUp::RestoreFocus() {
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::GameObject* before = returnFocus_.Get();
    // Cleared even when there is no event system, so a later closing cannot reuse an old object.
    returnFocus_ = {};
    if (!events) return;
    // Climbs from the remembered object to the first control that is active and usable. If none is
    // found, the selection stays as it is.
    for (engine::GameObject* at = before; at; at = at->Parent())
        if (auto* control = at->GetComponent<engine::Selectable>();
            control && at->ActiveInHierarchy() && control->IsInteractable()) {
            events->SetSelectedGameObject(at);
            return;
        }
}

// Returns false when no dialog is showing, which tells the caller that the key was not used here.
bool LevelUp::CloseOnBack() {
    LevelUp* dialog = instance.Get();
    if (!dialog || !dialog->IsVisible()) return false;
    dialog->Button_Back();
    return true;
}

// The card alone decides visibility; the dark background merely follows it.
bool LevelUp::IsVisible() const {
    const engine::GameObject* card = levelUpCard.Get();
    return card && card->ActiveSelf();
}

void LevelUp::SetVisible(bool show) {
    // Repeating the present state does nothing, so showing twice cannot subscribe to the language
    // event twice.
    if (show == IsVisible()) return;
    if (engine::GameObject* dark = darkBackground.Get()) dark->SetActive(show);
    if (engine::GameObject* card = levelUpCard.Get()) card->SetActive(show);
    if (show) {
        if (CityMapController* map = CityMapController::instance.Get()) map->menuVisible = true;
        // Subscribed only while visible; opening fills the texts anyway, so a hidden dialog misses
        // nothing.
        languageSubscription_ =
            GlobalEvent::Change_UpdateLanguage.Subscribe(this, [this] { UpdateTexts(); });
        return;
    }
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
    languageSubscription_ = 0;
    // Hidden by anyone (the end of the week closes every screen): no dialog is open any more,
    // so the next level-up icon must not be refused.
    levelUpTriggered_ = false;
}
