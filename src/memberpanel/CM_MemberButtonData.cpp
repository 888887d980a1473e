#include "memberpanel/CM_MemberButtonData.h"

#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/CityMapServices.h"
#include "citymap/DragAndDropItem.h"
#include "citymap/MarkerServices.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/miniTooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "memberpanel/CharacterStatsDisplay.h"
#include "memberpanel/MemberPanelServices.h"
#include "memberpanel/MemberSpeech.h"
#include "members/LevelCheck.h"
#include "members/PortraitContainer.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool PointerHeldOff() {
    CityMapController* map = CityMapController::instance.Get();
    if (map && map->menuVisible) return true;
    if (MarkerServices::MissionScreenIsVisible && MarkerServices::MissionScreenIsVisible())
        return true;
    return CityMapServices::Ask(CityMapServices::DarkeningPanelActive);
}

bool SpeechAllowedOnMap() {
    CityMapController* map = CityMapController::instance.Get();
    return !map || map->speechBubbleAllowed;
}

bool MissionScreenOpen() {
    return MarkerServices::MissionScreenIsVisible && MarkerServices::MissionScreenIsVisible();
}

CharacterStatsDisplay* StatsPanel(const engine::Ref<CharacterStatsDisplay>& own) {
    if (CharacterStatsDisplay* panel = own.Get()) return panel;
    return CharacterStatsDisplay::instance.Get();
}

}  // namespace

const engine::MethodTable* CM_MemberButtonData::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method<CM_MemberButtonData>(kShowTooltip, &CM_MemberButtonData::ShowTooltip)};
    return &table;
}

void CM_MemberButtonData::Start() {
    firstSelected = false;
    if (engine::Text* name = memberNameText.Get()) name->SetColor(memberBarNameTextColor);
}

void CM_MemberButtonData::OnEnable() {
    firstSelected = false;
    UpdateHighestSkills();
    UpdateIcons();
}

void CM_MemberButtonData::OnDisable() {
    firstSelected = false;
    HideSpeechBubble();
    if (certifiedOriginal) HideIcons();
}

CM_MemberDisplayController* CM_MemberButtonData::Bar() const {
    if (CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get()) return bar;
    return engine::FindObjectOfType<CM_MemberDisplayController>(true);
}

bool CM_MemberButtonData::InsideMemberBar() const {
    return gameObject().GetComponentInParent<CM_MemberDisplayController>(true) != nullptr;
}

void CM_MemberButtonData::DrawPortrait() {
    SetShown(svgParent, true);
    PortraitContainer* layers = portraitRenderSVG.Get();
    if (!layers || !memberData) return;
    layers->Fill(memberData->portraitDataSVG, memberData->IsMemberInjured());
}

void CM_MemberButtonData::UpdateIcons() {
    if (!memberData) {
        engine::Log::Info("No member" + gameObject().Name());
        HideIcons();
        return;
    }
    MemberData& member = *memberData;
    const int heat = member.GetIndividualHeat();
    for (std::size_t i = 0; i < heatIcons.size(); ++i)
        SetShown(heatIcons[i], static_cast<int>(i) < heat);

    if (engine::Image* icon = actionArrestIcon.Get()) {
        for (Ability skill : {Ability::conspiracy, Ability::empathy, Ability::propaganda,
                              Ability::strength, Ability::literacy})
            if (engine::Text* value = GetAttribute(skill).value.Get())
                value->SetText(std::to_string(member.GetSkillValue(skill, false)));
        const auto state = CM_MemberDisplayController::MemberStateIcon(member);
        if (state.shown) icon->SetVectorImage(state.picture);
        if (state.arrested)
            miniTooltip::Set(*icon, MemberData::Status::arrested, member.gender);
        else if (state.action)
            miniTooltip::Set(*icon, Tooltip::TooltipType::Action,
                             static_cast<int>(member.currentActionKey), member.gender);
        icon->gameObject().SetActive(state.shown);
    }

    if (engine::GameObject* wound = woundedIcon.Get()) {
        const bool injured = member.IsMemberInjured();
        if (injured != wound->ActiveSelf()) DrawPortrait();
        wound->SetActive(injured);
        if (injured) {
            for (miniTooltip* hook : wound->GetComponentsInChildren<miniTooltip>(true))
                hook->usedGender = member.gender;
            if (CityMapController::MapVisible()) MemberPanelServices::Tutorial("Member_Injured");
        }
    }

    if (engine::GameObject* levelUp = lvlUpIcon.Get()) {
        const bool shown = member.IsMemberActive() && LevelCheck::CheckForLevelUp(member) &&
                           CityMapController::MapVisible();
        levelUp->SetActive(shown);
        if (shown) MemberPanelServices::Tutorial("LevelUp");
    }
}

void CM_MemberButtonData::HideIcons() {
    engine::Log::Info("Hide Icons " + gameObject().Name());
    if (engine::Image* icon = actionArrestIcon.Get()) icon->gameObject().SetActive(false);
    SetShown(woundedIcon, false);
    SetShown(lvlUpIcon, false);
}

void CM_MemberButtonData::SetDragAndDrop(bool canBeDragged) {
    if (auto* drag = gameObject().GetComponent<DragAndDropItem>()) drag->SetEnabled(canBeDragged);
}

void CM_MemberButtonData::SetHighlighted(bool shown) {
    if (engine::GameObject* frame = pointedOut.Get()) frame->SetActive(shown);
}

bool CM_MemberButtonData::Highlighted() const {
    engine::GameObject* frame = pointedOut.Get();
    return frame && frame->ActiveSelf();
}

void CM_MemberButtonData::TakeMember(const std::shared_ptr<MemberData>& member) {
    memberData = member;
    if (!member) return;
    DrawPortrait();
    UpdateIcons();
}

void CM_MemberButtonData::UpdateHighestSkills() {
    if (!InsideMemberBar() || !memberData) return;
    highestSkills = MemberSpeech::HighestSkills(*memberData, shownSkillAmount);
    highestSkillsHash = {highestSkills.begin(), highestSkills.end()};
    highestSkillsHash.erase(Ability::none);
}

void CM_MemberButtonData::ShowHighestSkills() {
    if (InsideMemberBar()) AptitudeTesterFacade::ClearHighlight();
}

void CM_MemberButtonData::SetRowShown(Ability skill, bool shown) const {
    engine::Image* icon = GetAttribute(skill).icon.Get();
    if (!icon) return;
    if (engine::GameObject* row = icon->gameObject().Parent()) row->SetActive(shown);
}

void CM_MemberButtonData::ShowNeededSkills(const ActionData* action) {
    if (!action) return;
    const Ability first = action->required_skill_1;
    const Ability second = action->required_skill_2;
    if (first == Ability::none && second == Ability::none) return;
    if (showOnlyActionNeeded) {
        for (Ability skill : {Ability::conspiracy, Ability::empathy, Ability::propaganda,
                              Ability::strength, Ability::literacy})
            SetRowShown(skill, skill == first || skill == second);
        return;
    }
    if (highestSkills.empty()) return;
    int p = static_cast<int>(highestSkills.size()) - 1;
    auto at = [this](int index) {
        return index >= 0 ? highestSkills[static_cast<std::size_t>(index)] : Ability::none;
    };
    if (first != Ability::none && !highestSkillsHash.contains(first)) {
        if (at(p) == second && p > 0) --p;
        SetRowShown(at(p), false);
        SetRowShown(first, true);
        --p;
    }
    if (second != Ability::none && !highestSkillsHash.contains(second) && p >= 0) {
        const int hidden = at(p) == first && p > 0 ? p - 1 : p;
        SetRowShown(at(hidden), false);
        SetRowShown(second, true);
    }
}

VOVER::Attribute CM_MemberButtonData::GetAttribute(Ability skill) const {
    switch (skill) {
        case Ability::conspiracy:
            return conspiracy;
        case Ability::empathy:
            return empathy;
        case Ability::propaganda:
            return propaganda;
        case Ability::strength:
            return strength;
        case Ability::literacy:
            return literacy;
        default:
            break;
    }
    engine::Log::Warning("Undefined for " + engine::Enum<Ability>::Name(skill));
    return {};
}

bool CM_MemberButtonData::ShowBubbleText() {
    engine::GameObject* bubble = speechBubble.Get();
    if (!bubble) return false;
    std::string text = GenerateSpeechBubbleText();
    // With nothing to say the bubble stays shut rather than opening empty.
    if (text.empty()) {
        bubble->SetActive(false);
        return false;
    }
    bubble->SetActive(true);
    if (engine::Text* line = speechText.Get())
        line->SetText(Localisation::ReplaceGenderTextToken(
            std::move(text), memberData ? memberData->gender : MemberData::Gender::none, 0));
    return true;
}

void CM_MemberButtonData::ShowSpeechBubble() {
    if (!SpeechAllowedOnMap() || !allowedToTalk) return;
    HideTooltip();
    ShowBubbleText();
}

void CM_MemberButtonData::ShowSpeechBubble(engine::Button* /*button*/) {
    if (!SpeechAllowedOnMap() || !allowedToTalk || MissionScreenOpen()) return;
    ShowBubbleText();
}

void CM_MemberButtonData::HideSpeechBubble() { SetShown(speechBubble, false); }

void CM_MemberButtonData::SwitchBubble(engine::Button* button, bool logShown) {
    firstSelected = false;
    if (thisSpeechBubbleActive) {
        thisSpeechBubbleActive = false;
        HideSpeechBubble();
        engine::Log::Info("Hide Speech Bubble");
        return;
    }
    thisSpeechBubbleActive = true;
    if (thisToolTipActive) HideTooltip();
    ShowSpeechBubble(button);
    if (logShown) engine::Log::Info("Show Speech Bubble");
}

void CM_MemberButtonData::ToggleSpeechBubble(engine::Button* button) { SwitchBubble(button, true); }

void CM_MemberButtonData::ForceSpeechBubble(engine::Button* button) { SwitchBubble(button, false); }

std::string CM_MemberButtonData::GenerateSpeechOnCandidates() const {
    engine::Log::Warning("OUTDATED\tCalled old function.");
    RunState* run = RunState::Current();
    return MemberSpeech::CandidateComment(run ? run->GetWhichSkillsAreNeededForGroup()
                                              : std::vector<std::string>{});
}

std::string CM_MemberButtonData::GenerateSpeechBubbleText() {
    CM_MemberDisplayController* bar = Bar();
    if (!bar) {
        engine::Log::Error("no member display controller in scene");
        return {};
    }
    RunState* run = RunState::Current();
    if (!run || !memberData) return {};
    if (bar->pickMemberScreenActive) return GenerateSpeechOnCandidates();
    const std::span<const StatementData> rows = run->allStatementData;
    const HeatLevel heat = memberData->GetIndividualHeatEnum();
    if (bar->actionScreenActive) {
        ActionObject* current = run->currentActionObject.Get();
        ActionData::Ref action = current ? run->FindActionData(current->actionKey) : nullptr;
        if (!action || action->required_skill_1 == Ability::none)
            return Localisation::texts().ShortUItext(VOVER::ShortUItext::Member_BadFeeling);
        return MemberSpeech::ActionView(rows, memberData->GetAbilityToDoAction(*action)) +
               MemberSpeech::HeatView(rows, heat);
    }
    if (run->Chapter() != GameSystemData::Chapter::Chapter1)
        return MemberSpeech::HeatView(rows, heat);
    return SituationText();
}

std::string CM_MemberButtonData::SituationText() {
    RunState* run = RunState::Current();
    return MemberSpeech::NextInRotation(
        MemberSpeech::SituationViews(run->allStatementData, run->week, memberData->politicalView,
                                     memberData->GetIndividualHeatEnum()),
        quoteIndex);
}

void CM_MemberButtonData::PrepareShowTooltip() {
    mouseOverButton = true;
    if (thisSpeechBubbleActive) return;
    thisToolTipActive = true;
    if (!scaled) {
        engine::Transform& t = gameObject().transform();
        t.SetLocalScale(t.LocalScale() * kHoverScale);
        scaled = true;
    }
    if (Bar()) CM_MemberDisplayController::TurnOffAllSpeechBubbles();
    CancelInvoke(kShowTooltip);
    Invoke(kShowTooltip, timeBeforeTooltipIsShown);
}

void CM_MemberButtonData::ShowTooltip() {
    if (CharacterStatsDisplay* stats = StatsPanel(characterStatsDisplay)) stats->UpdateIcons(this);
    if (engine::Image* highlight = panel.Get()) highlight->SetEnabled(true);
}

void CM_MemberButtonData::HideTooltip() {
    mouseOverButton = false;
    // A display still waiting would show a member the pointer has already left.
    CancelInvoke(kShowTooltip);
    if (thisToolTipActive) {
        if (CharacterStatsDisplay* stats = StatsPanel(characterStatsDisplay))
            stats->UpdateIcons(nullptr);
        thisToolTipActive = false;
    }
    if (scaled) {
        engine::Transform& t = gameObject().transform();
        t.SetLocalScale(t.LocalScale() / kHoverScale);
        scaled = false;
    }
    if (engine::Image* highlight = panel.Get()) highlight->SetEnabled(false);
}

void CM_MemberButtonData::ActionIconClicked() {
    if (!memberData || memberData->currentActionKey == keys::ActionKey::NONE) return;
    CityMapController* map = CityMapController::instance.Get();
    UI_CityMap* screens = UI_CityMap::instance.Get();
    auto* actionScreen =
        screens ? dynamic_cast<VisiblePanel*>(screens->ActionScreen.Get()) : nullptr;
    const bool actionScreenShown = actionScreen && actionScreen->IsVisible();
    if (map && map->menuVisible && !actionScreenShown) return;
    ActionObject* action = memberData->GetCurrentActionObject();
    if (!action || !action->actionStartedThisWeek) return;
    CM_ActionMarker* marker = action->actionMarker.Get();
    if (!marker && map) marker = map->FindActionMarker(action->actionKey);
    if (!marker) {
        engine::Log::Warning("No marker for the action of " + memberData->fullName() + ": " +
                             engine::Enum<keys::ActionKey>::Name(action->actionKey));
        return;
    }
    if (actionScreenShown && MemberPanelServices::CloseActionScreenNeutral)
        MemberPanelServices::CloseActionScreenNeutral();
    marker->OpenMenu(false);
}

void CM_MemberButtonData::LvlUpIconClicked() {
    if (!memberData) return;
    if (MemberPanelServices::LevelUpTriggered && MemberPanelServices::LevelUpTriggered()) return;
    if (!MemberPanelServices::LevelUpMember) {
        engine::Log::Info("Level up of " + memberData->fullName() + " has no dialog to open");
        return;
    }
    MemberPanelServices::LevelUpMember(*memberData);
    SetShown(lvlUpIcon, false);
    if (CharacterStatsDisplay* stats = StatsPanel(characterStatsDisplay)) stats->DisableLvlIcon();
}

void CM_MemberButtonData::UpdateGender() {
    engine::GameObject* parent = gameObject().Parent();
    if (!parent || !memberData) return;
    for (miniTooltip* hook : parent->GetComponentsInChildren<miniTooltip>(true))
        hook->usedGender = memberData->gender;
}

void CM_MemberButtonData::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    if (PointerHeldOff()) return;
    PrepareShowTooltip();
}

void CM_MemberButtonData::OnPointerExit(engine::PointerEventData& /*eventData*/) { HideTooltip(); }
