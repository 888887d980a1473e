#include <string>

#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CM_ActionMarkerIconController.h"
#include "citymap/CityMapController.h"
#include "citymap/MarkerServices.h"
#include "citymap/VOVER_Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "engine/render/VectorRenderer.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"

namespace {

using Key = keys::ActionKey;
using Type = keys::ActionType;
using Tooltip = LocalisationUI::Tooltip;

std::string Text(Tooltip element) { return Localisation::ui().TooltipText(element); }

std::string Upper(const std::string& text) {
    return engine::TextTools::ToUpper(text,
                                      Localisation::Abbreviation(Localisation::CurrentLanguage()));
}

std::string Line(const std::string& text) { return "*** " + text + " ***"; }

const VOVER_Color* Palette() { return VOVER_Color::instance.Get(); }

int ActiveMembers(const RunState& run) {
    int active = 0;
    for (const RunState::MemberRef& member : run.allMemberData)
        if (member && member->IsMemberActive()) ++active;
    return active;
}

int AvailableMembers(const RunState& run) {
    if (CityMapController* map = CityMapController::instance.Get()) return map->MembersAvailable();
    int available = 0;
    for (const RunState::MemberRef& member : run.allMemberData)
        if (member && member->weeksBusy <= 0 && member->IsMemberActive()) ++available;
    return available;
}

}  // namespace

void CM_ActionMarker::FindConnectedActionObject() {
    connectedActionObject = {};
    RunState* run = RunState::Current();
    if (!run) return;
    engine::Transform& holder = run->RunObject().transform();
    for (int i = 0; i < holder.ChildCount(); ++i) {
        auto* action = holder.GetChild(i)->gameObject().GetComponent<ActionObject>();
        if (action && action->actionKey == m_Action) {
            connectedActionObject = engine::Ref<ActionObject>(action);
            return;
        }
    }
}

void CM_ActionMarker::UpdatePin() {
    if (!isActionMarker) return;
    FindConnectedActionObject();
    engine::Color colour;
    const VOVER_Color* palette = Palette();
    ActionObject* action = connectedActionObject.Get();
    if (action && !action->actionStartedThisWeek) {
        colour = palette ? palette->actionmarkerRunning : VOVER_Color::kRunning;
        toolTipCurrentStatus = Line(Upper(Text(Tooltip::StatusRunning)));
        if (iconController || GetComponentInChildren<CM_ActionMarkerIconController>(true)) {
            action->cameraPosition.distance = keys::CameraDistance::Near;
        }
    } else {
        const bool executable = IsActionExecutable();
        if (!executable)
            colour = palette ? palette->actionmarkerNotPossible : VOVER_Color::kNotPossible;
        else if (action)
            colour = palette ? palette->actionmarkerPlanned : VOVER_Color::kPlanned;
        else
            colour = VOVER_Color::RiskToColor(actionData ? actionData->MissionRisk(m_District) : 0);
    }
    if (engine::GameObject* mesh = m_markerMesh.Get())
        if (auto* renderer = mesh->GetComponent<engine::VectorRenderer>())
            renderer->SetColor(colour);
    UpdateStatus();
}

std::string CM_ActionMarker::StatusLine(std::string_view text) const {
    return (toolTipCurrentStatus.empty() ? "" : "\n") + Line(std::string(text));
}

bool CM_ActionMarker::IsActionExecutable() {
    toolTipCurrentStatus.clear();
    RunState* run = RunState::Current();
    if (!run) {
        engine::Log::Error(gameObject().Name() + ": THERE IS NO DATA CONTROLLER");
        return false;
    }
    if (!actionData) {
        engine::Log::Error("No Actiondata for " + engine::Enum<Key>::Name(m_Action));
        return false;
    }
    const bool unknown = UnknownMission();
    isInteractable = fullfillable = !unknown;
    if (connectedActionObject) {
        engine::Log::Info("refering action was started this week");
        toolTipCurrentStatus = Line(Upper(Text(Tooltip::StatusPlanned)));
        return fullfillable;
    }
    involved.clear();
    auto freePersonLine = [&](const MemberRef& member) {
        involved.push_back(member);
        toolTipCurrentStatus = Line(
            run->ReplaceMissionTokens(Text(Tooltip::StatusFreePerson), {member}, {}, m_District));
    };
    if (m_Action == Key::SEARCH_FOR_PARTNER || m_Action == Key::FREE_PARTNER) {
        std::optional<MemberRef> member = MarkerServices::MemberWithArrestedSpouse
                                              ? MarkerServices::MemberWithArrestedSpouse()
                                              : std::nullopt;
        if (member && *member)
            freePersonLine(*member);
        else
            engine::Log::Warning("Action\t" + engine::Enum<Key>::Name(m_Action) +
                                 " visible without missing Partner.\n");
    } else if (actionData->actionType == Type::FREE_MEMBER) {
        if (MarkerServices::FreeArrestedMember)
            if (std::optional<MemberRef> member = MarkerServices::FreeArrestedMember(m_Action);
                member && *member)
                freePersonLine(*member);
    } else if (actionData->actionType == Type::FREE_A_PERSON && IsVisible() &&
               MarkerServices::EnshureArrestedPoliticalPrisoners) {
        // Only a marker on the map makes up prisoners: a hidden one would fill the district's
        // prison for an action nobody can see.
        std::optional<std::vector<MemberRef>> held =
            MarkerServices::EnshureArrestedPoliticalPrisoners(2, m_District);
        if (held && held->size() > 1) {
            involved = *held;
            toolTipCurrentStatus = Line(run->ReplaceMissionTokens(
                Text(Tooltip::StatusFreePeople), {(*held)[0], (*held)[1]}, {}, m_District));
        }
    }
    for (const ActionData::RequiredItem& item : actionData->requiredItems) {
        if (item.key == ItemData::ItemKey::NONE) continue;
        if (RunState::GroupOwned(item.key) >= item.amount) continue;
        std::string text = engine::TextTools::ReplaceAll(Text(Tooltip::StatusMissItems), "{item}",
                                                         Localisation::vars().Items(item.key));
        toolTipCurrentStatus += StatusLine(text);
        fullfillable = false;
    }
    const bool recreational = actionData->missionType == keys::MissionType::Recreational;
    const int members = recreational ? ActiveMembers(*run) : AvailableMembers(*run);
    if (members < (recreational ? 2 : actionData->minMember)) {
        toolTipCurrentStatus += StatusLine(Text(Tooltip::StatusMissMembers));
        fullfillable = false;
    }
    if (actionData->missionType == keys::MissionType::Leader) {
        RunState::MemberRef player = run->Player();
        if (!player || !player->IsMemberActive()) {
            toolTipCurrentStatus += StatusLine(Text(Tooltip::StatusMissLeader));
            fullfillable = false;
        }
    }
    if (!(actionData->Unlocked() && actionData->RequiredTokenPresent())) {
        toolTipCurrentStatus += StatusLine(Text(Tooltip::StatusPreparation));
        fullfillable = false;
    }
    return fullfillable;
}

void CM_ActionMarker::UpdateStatus() {
    ActionMarkerState state = ActionMarkerState::Normal;
    ActionObject* action = connectedActionObject.Get();
    if (action && !action->involvedMember.empty())
        state = ActionMarkerState::Busy;
    else if (actionData && !actionData->unlockedSeen && fullfillable)
        state = ActionMarkerState::Unlocked;
    if (state == currentState) return;
    currentState = state;
    const std::string key = engine::Enum<Key>::Name(m_Action);
    if (engine::GameObject* busy = busyIcon.Get())
        busy->SetActive(state == ActionMarkerState::Busy);
    else
        engine::Log::Error("Missing Busy " + gameObject().Name() + " " + key);
    if (engine::GameObject* unlocked = unlockedIcon.Get())
        unlocked->SetActive(state == ActionMarkerState::Unlocked);
    else
        engine::Log::Error("Missing Unlocked " + gameObject().Name() + " " + key);
    if (engine::GameObject* badge = lifeTimeIcon.Get())
        badge->SetActive(state != ActionMarkerState::Busy);
    PreventUnnecessaryLifeTimeRedundency();
}

std::string CM_ActionMarker::ReplaceMyInvolved(const std::string& text) const {
    if (text.find("{involved_") == std::string::npos) return text;
    return Localisation::ReplaceInvolved(text, involved);
}
