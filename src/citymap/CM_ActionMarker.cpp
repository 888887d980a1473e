/*
 * Runs one city map marker from scene start to its weekly verdict. Start binds the marker to its
 * action's row, registers it with the map, hides it and schedules two steps:
 * Chapter_SetDependencies moves unlock tokens between rows, then Update_Visibility judges them.
 * For the verdict, the run, the row and some service queries are copied into a MarkerSnapshot,
 * MarkerVisibility decides on that copy, and ApplyDecision carries the result back to the row and
 * the scene object. Rows hold what outlasts the marker, such as the unlock and the appeared flags,
 * so a load must hand out rows and rewire tokens again.
 */
#include "citymap/CM_ActionMarker.h"

#include <algorithm>
#include <string>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "citymap/ActionMarkerAppear.h"
#include "citymap/ActionMarkerInfo.h"
#include "citymap/CM_ActionMarkerIconController.h"
#include "citymap/CM_LocationMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/CityMapServices.h"
#include "citymap/DistrictData.h"
#include "citymap/DragAndDropItem.h"
#include "citymap/MapCameraController.h"
#include "citymap/MarkerServices.h"
#include "citymap/UI_CityMap.h"
#include "citymap/VOVER_TemplateStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Collider2D.h"
#include "engine/ui/Text.h"

namespace {

using Key = keys::ActionKey;
using Type = keys::ActionType;

std::string KeyName(Key key) { return engine::Enum<Key>::Name(key); }

// An unset query gives an empty optional, the same as a query that has no answer, so a snapshot
// field stays unanswered instead of turning into a made-up zero or false.
template <class T>
std::optional<T> Ask(const std::function<std::optional<T>()>& query) {
    return query ? query() : std::nullopt;
}

// Takes out one occurrence at most and accepts a missing token, which lets the rewiring run again
// on a list it has already changed.
void RemoveFirst(std::vector<Key>& list, Key token) {
    auto it = std::find(list.begin(), list.end(), token);
    if (it != list.end()) list.erase(it);
}

void AddUnlessPresent(std::vector<Key>& list, Key token) {
    if (std::find(list.begin(), list.end(), token) == list.end()) list.push_back(token);
}

// Markers need not have every badge or icon, so an empty reference is skipped.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Invoke finds its target by name, so a method scheduled that way needs an entry here.
// Update_Visibility goes through a lambda that drops its bool result. The table is static and
// holds no marker's state, so all markers share it.
const engine::MethodTable* CM_ActionMarker::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method<CM_ActionMarker>(INVOKE_Chapter_SetDependencies,
                                        &CM_ActionMarker::Chapter_SetDependencies),
        {INVOKE_Update_Visibility,
         [](engine::Behaviour& b, const std::any&) {
             static_cast<CM_ActionMarker&>(b).Update_Visibility();
         }},
        engine::Method<CM_ActionMarker>(Invoke_ShowTooltip, &CM_ActionMarker::ShowTooltip),
        engine::Method<CM_ActionMarker>(Invoke_HideTooltip, &CM_ActionMarker::HideTooltip)};
    return &table;
}

// Copies the configured key into m_Action, the key the other methods work with. The district
// search does not stop at a match, so with several matching districts used on the map the last one
// found is kept.
void CM_ActionMarker::Awake() {
    m_Action = actionKey;
    if (!isActionMarker) return;
    for (DistrictData* district : engine::FindObjectsOfType<DistrictData>(true))
        if (district->districtKey == m_District && district->usedOnMap)
            correspondingDistrict = engine::Ref<DistrictData>(district);
}

// The connected flag pairs this with Disconnect: a second enable without a disable between them
// must not subscribe twice, because only the latest subscription ids are kept and the earlier ones
// could no longer be removed.
void CM_ActionMarker::OnEnable() {
    isInteractable = true;
    if (!RunState::Current()) engine::Log::Error("NO DATACONTROLLER ON ENABLE");
    if (connected) return;
    screenSubscription_ = GlobalEvent::ScreenActive_Action.Subscribe(
        this, [this](bool active) { OnScreenActive(active); });
    languageSubscription_ =
        GlobalEvent::Change_UpdateLanguage.Subscribe(this, [this] { UpdatePin(); });
    connected = true;
}

void CM_ActionMarker::OnDisable() { Disconnect(); }

// The load subscription is not dropped in Disconnect but only here, because a marker that is
// merely hidden still has to receive its new row after a load.
void CM_ActionMarker::OnDestroy() {
    Disconnect();
    RunState::LoadFinished.Unsubscribe(loadSubscription_);
}

void CM_ActionMarker::Disconnect() {
    if (!connected) return;
    GlobalEvent::ScreenActive_Action.Unsubscribe(screenSubscription_);
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
    connected = false;
}

// An opening screen only clears the flag and leaves the colliders enabled, unlike Interactable,
// which switches both. A closing screen hands over to UpdatePin.
void CM_ActionMarker::OnScreenActive(bool active) {
    if (active)
        isInteractable = false;
    else
        UpdatePin();
}

// Binding comes first, since the later steps need the row. A marker without a row, or a second
// marker for the same key, is switched off and returns before anything is scheduled or subscribed.
// A missing map controller is only logged, and the marker carries on.
void CM_ActionMarker::Start() {
    // A marker added to an object that was already active woke before its key was set.
    if (m_Action == keys::ActionKey::NONE) m_Action = actionKey;
    RunState* run = RunState::Current();
    actionData = run ? run->FindActionData(m_Action) : nullptr;
    if (!actionData) {
        engine::Log::Error("Action\t" + gameObject().Name() +
                           " couldn't find matching ActionData for " + KeyName(m_Action));
        gameObject().SetActive(false);
        return;
    }
    CityMapController* map = CityMapController::instance.Get();
    if (!map) {
        engine::Log::Error("Map\tNo CityMapController for the marker " + gameObject().Name());
    } else if (!map->RegisterActionMarker(m_Action, *this)) {
        CM_ActionMarker* first = map->FindActionMarker(m_Action);
        engine::Log::Error("Map\tTwo markers for " + KeyName(m_Action) + ": " +
                           (first ? first->gameObject().Name() : std::string("?")) + " & " +
                           gameObject().Name() + "; the second is taken off the map");
        gameObject().SetActive(false);
        return;
    }
    registered_ = true;
    // A load replaces the rows' chapter lists with the table's, so they are rewired before
    // anything reads them again.
    loadSubscription_ = RunState::LoadFinished.Subscribe(this, [] { RewireAfterLoad(); });
    // Hidden until Update_Visibility has decided, so the marker does not show in a state nobody
    // has judged yet.
    gameObject().SetActive(false);
    const float frame = engine::Time::deltaTime();
    // The delays put the token moves ahead of the verdict: with a frame of 0.02 s the dependencies
    // are due after 0.02 s and the visibility after 0.04 s.
    Invoke(INVOKE_Chapter_SetDependencies, frame);
    Invoke(INVOKE_Update_Visibility, 2 * frame);
    if (engine::Transform* info = ActionMarkerInfo.Get()) {
        // The leading :: is needed because the member ActionMarkerInfo hides the class of the same
        // name inside this scope.
        if (auto* hints = info->gameObject().GetComponent<::ActionMarkerInfo>())
            hints->Setup(actionData.get());
        // The size must be saved before the next line sets the scale to zero, or the default to
        // return to would itself be zero.
        actionMarkerInfoSizeDefault = info->LocalScale().x;
        info->SetLocalScale({0, 0, 0});
    }
    if (engine::GameObject* badge = lifeTimeIcon.Get())
        lifeTimeInfoSizeDefault = badge->transform().LocalScale().x;
    PreventUnnecessaryLifeTimeRedundency();
}

// Works in two passes over the registered markers: first rows and flags, then tokens. A marker
// whose action is not found in the run keeps the row it had.
void CM_ActionMarker::RewireAfterLoad() {
    CityMapController* map = CityMapController::instance.Get();
    RunState* run = RunState::Current();
    if (!map || !run) return;
    // The load may have replaced the rows: every marker takes its new row before any rewires,
    // so none writes into a row the run no longer holds.
    std::vector<CM_ActionMarker*> markers;
    for (const CityMapController::MarkerEntry& entry : map->actionmarkerInScene())
        if (CM_ActionMarker* marker = entry.second.Get()) markers.push_back(marker);
    for (CM_ActionMarker* marker : markers) {
        if (ActionData::Ref row = run->FindActionData(marker->m_Action)) marker->actionData = row;
        marker->rewired_ = false;
    }
    for (CM_ActionMarker* marker : markers)
        if (!marker->rewired_) marker->Chapter_SetDependencies();
}

// Replaces the table's tokens with links between markers. Say this marker is X and it unlocks a
// marker whose row requires [A, B] with requiredTokenData A: the list becomes [B, X]. Running
// again finds no A and X already present, so it stays [B, X]. Without a row nothing happens and
// rewired_ stays false, so a later call can still do the work.
void CM_ActionMarker::Chapter_SetDependencies() {
    if (!actionData) return;
    rewired_ = true;
    actionData->chapterDistrict = m_District;
    // A negative value, the default being -1, keeps the row's own threshold; 0 counts as a real
    // override.
    if (chapterSpecific.supportToUnlock >= 0)
        actionData->supportToUnlockChapter = chapterSpecific.supportToUnlock;
    for (const engine::Ref<CM_ActionMarker>& entry : unlockedMarker) {
        CM_ActionMarker* unlocked = entry.Get();
        if (!unlocked) continue;
        unlocked->lockedViaMap = true;
        // The other marker may not have run its Start yet, so its row is fetched here rather than
        // leaving its required token unmoved.
        if (!unlocked->actionData) {
            RunState* run = RunState::Current();
            unlocked->actionData = run ? run->FindActionData(unlocked->m_Action) : nullptr;
        }
        if (ActionData* row = unlocked->actionData.get()) {
            RemoveFirst(row->requiredTokenChapter, row->requiredTokenData);
            AddUnlessPresent(row->requiredTokenChapter, m_Action);
        }
        // This changes the marker's own row, yet sits inside the loop so that a marker that
        // unlocks nothing keeps the token the table gave it. Further rounds add no second
        // m_Action.
        RemoveFirst(actionData->producedTokenChapter, actionData->producedTokenData);
        AddUnlessPresent(actionData->producedTokenChapter, m_Action);
    }
}

// The object's active flag is the only record of visibility, so ApplyDecision must set it before
// AfterDecision asks.
bool CM_ActionMarker::IsVisible() const { return gameObject().ActiveSelf(); }

// Copies the facts the rules need, so the rules do not touch the run or the scene. Without a run
// or a row the matching fields keep their defaults. The row is read before the queries because its
// type selects which of them are asked.
MarkerSnapshot CM_ActionMarker::Snapshot() const {
    MarkerSnapshot s;
    s.key = m_Action;
    RunState* run = RunState::Current();
    if (run) {
        s.week = run->week;
        s.hasWorkshop = run->gameSystemData.workShop;
        s.hasHideout = run->gameSystemData.hideOut;
        s.visibleInChapter = run->chapterVisibleActions.contains(m_Action);
        s.support = RunState::Support();
        s.groupSize = run->GroupSize();
        s.maxMember = run->MaxMember();
    }
    if (const ActionData* row = actionData.get()) {
        s.type = row->actionType;
        s.missionType = row->missionType;
        s.weekToUnlock = row->weekToUnlock;
        s.weekToDisappear = row->weekToDisappear;
        s.requiredBuilding = row->requiredBuilding;
        s.showWithoutTokenOrSupport = row->showWithoutTokenOrSupport;
        s.unlocked = row->Unlocked();
        s.requiredTokenPresent = row->RequiredTokenPresent();
        s.oneShot = row->oneShotEvent;
        s.supportToUnlock = row->supportToUnlockChapter;
    }
    // Only the queries a rule of this action needs are asked, so the arrest lists are not
    // walked for every marker.
    const bool persons = s.type == Type::FREE_A_PERSON || s.type == Type::HIDE_A_PERSON;
    if (persons) s.uncaredPersecuted = Ask(MarkerServices::UncaredPersecutedCount);
    if (s.type == Type::FREE_A_PERSON || s.type == Type::SAVE_A_PERSON)
        s.protectedCount = Ask(MarkerServices::ProtectedCount);
    if ((s.type == Type::HIDE_A_PERSON || s.type == Type::GIVE_SUPPLIES) &&
        MarkerServices::HideoutInhabitants)
        s.districtHideoutInhabitants = MarkerServices::HideoutInhabitants(m_District);
    // Two levels of absence are kept apart: no answer leaves the field untouched, while an answer
    // holding a null member records false, meaning the search ran and found nobody.
    if (s.type == Type::FREE_MEMBER && MarkerServices::FreeArrestedMember) {
        if (auto member = MarkerServices::FreeArrestedMember(m_Action))
            s.freeArrestedMemberFound = *member != nullptr;
    }
    if (m_Action == Key::FREE_PARTNER) {
        if (auto member = Ask(MarkerServices::MemberWithArrestedSpouse))
            s.memberWithArrestedSpouseFound = *member != nullptr;
    }
    return s;
}

// Takes a fresh snapshot on each call, so it already sees an unlock that ApplyDecision has just
// written to the row.
bool CM_ActionMarker::UnknownMission() const {
    return MarkerVisibility::UnknownMission(Snapshot());
}

bool CM_ActionMarker::UnknownMissionForTooltip() const {
    return MarkerVisibility::UnknownMissionForTooltip(Snapshot());
}

// Returns whether the marker is shown after the decision. The early false returns for a missing
// row or a reported issue leave the active state as it was, so false there does not mean the
// marker was hidden.
bool CM_ActionMarker::Update_Visibility() {
    // However the two scheduled steps fall in time, no marker judges its tokens before every
    // marker of the scene has moved them.
    if (CityMapController* map = CityMapController::instance.Get()) {
        for (const CityMapController::MarkerEntry& entry : map->actionmarkerInScene())
            if (CM_ActionMarker* other = entry.second.Get(); other && !other->rewired_)
                other->Chapter_SetDependencies();
    }
    // Covers a marker that the map's list does not contain, for instance when there is no map
    // controller.
    if (!rewired_) Chapter_SetDependencies();
    if (!actionData) {
        engine::Log::Error("ISSUE: " + KeyName(m_Action) + " no ActionData");
        return false;
    }
    const MarkerDecision decision = MarkerVisibility::Decide(Snapshot());
    if (!decision.issue.empty()) {
        engine::Log::Error("ISSUE: " + KeyName(m_Action) + " " + decision.issue);
        return false;
    }
    ApplyDecision(decision);
    return IsVisible();
}

// The unlock goes to the row before AfterDecision, which reads Unlocked() for rented places and
// takes a new snapshot for the unknown check.
void CM_ActionMarker::ApplyDecision(const MarkerDecision& decision) {
    if (decision.tutorial != MarkerTutorial::None) TutorialRequested.Raise(decision.tutorial);
    if (decision.unlock) actionData->SetUnlocked(true);
    gameObject().SetActive(decision.shown);
    AfterDecision();
}

void CM_ActionMarker::AfterDecision() {
    const bool shown = IsVisible();
    if (shown) {
        SetIcon(false);
        UpdatePin();
        if (UnknownMission()) {
            SetShown(lifeTimeIcon, false);
            SetIcon(true);
        } else if (lifeTimeIcon) {
            UpdateLifetimeNumber();
            SetShown(lifeTimeIcon, true);
        }
    } else if (actionData->Unlocked() && actionData->actionType == Type::RENT_PLACE_FOR_GROUP &&
               actionData->oneShotEvent == keys::OneShotEvent::YES_FIRED) {
        SetUpRentedPlace();
    }
    ActionMarkerAppear* appear = GetComponentInChildren<ActionMarkerAppear>(true);
    const std::string noAppear =
        "Map\tNo ActionMarkerAppear for " + gameObject().Name() + "\n\t(" + KeyName(m_Action) + ")";
    // Both flags live on the row, so each animation is started at most once per action, not once
    // per marker. A marker that was never shown does not play the disappearance, and one that
    // returns after disappearing plays neither.
    if (!actionData->alreadyAppeared && shown) {
        actionData->alreadyAppeared = true;
        if (appear)
            appear->Appear();
        else
            engine::Log::Info(noAppear);
    } else if (actionData->alreadyAppeared && !shown && !actionData->alreadyDisappeared) {
        SetIcon(false);
        actionData->alreadyDisappeared = true;
        if (appear)
            appear->Disappear();
        else
            engine::Log::Info(noAppear);
    }
    PreventUnnecessaryLifeTimeRedundency();
}

// The controller is looked up on first use and kept. A null row is how the placeholder is
// requested from it.
void CM_ActionMarker::SetIcon(bool placeholder) {
    if (!iconController)
        iconController = engine::Ref<CM_ActionMarkerIconController>(
            GetComponentInChildren<CM_ActionMarkerIconController>(true));
    if (CM_ActionMarkerIconController* icon = iconController.Get())
        icon->SetIcon(placeholder ? nullptr : actionData.get());
}

// The number is the difference of two week counts: a row that disappears in week 12 shows 3 in
// week 9. Without a run the current week counts as 0. A lifeTimeText that is not a Text is left
// alone.
void CM_ActionMarker::UpdateLifetimeNumber() {
    RunState* run = RunState::Current();
    const int weeksLeft = actionData->weekToDisappear - (run ? run->week : 0);
    if (auto* text = dynamic_cast<engine::Text*>(lifeTimeText.Get()))
        text->SetText(std::to_string(weeksLeft));
}

// A weekToDisappear of 0 stands for no time limit, so the badge is hidden, as it is when there is
// no row.
void CM_ActionMarker::PreventUnnecessaryLifeTimeRedundency() {
    SetShown(lifeTimeIcon, actionData && actionData->weekToDisappear != 0);
}

// Leaves a location marker on the map for a place whose rental has fired. The kind comes from the
// key's name, with HIDEOUT tested before WORKSHOP; a name with neither is logged and nothing is
// placed.
void CM_ActionMarker::SetUpRentedPlace() {
    // A later refresh of the week (a perk bonus, say) finds the marker hidden again; the place
    // it left is marked once.
    if (rentedPlaceSet_) return;
    const std::string name = KeyName(m_Action);
    VOVER_TemplateStore* store = VOVER_TemplateStore::instance.Get();
    std::string templateName;
    CM_LocationMarker::Type type{};
    if (name.find("HIDEOUT") != std::string::npos) {
        templateName = store ? store->locationmarkerHideout : VOVER_TemplateStore::kHideoutMarker;
        type = CM_LocationMarker::Type::Hideout;
    } else if (name.find("WORKSHOP") != std::string::npos) {
        templateName = store ? store->locationmarkerWorkshop : VOVER_TemplateStore::kWorkshopMarker;
        type = CM_LocationMarker::Type::Workshop;
    } else {
        engine::Log::Error("Tried to set unknown Place: " + name);
        return;
    }
    if (!store) engine::Log::Warning("Map\tNo VOVER_TemplateStore; the built-in template is used");
    // Instantiating needs the template to be registered, so the built-in ones are registered on
    // demand.
    if (!engine::HasTemplate(templateName)) VOVER_TemplateStore::RegisterTemplates();
    engine::Transform* parent = transform().Parent();
    // The place becomes a sibling of this marker, not a child, since the marker itself is inactive
    // at this point.
    engine::GameObject* place =
        engine::Instantiate(templateName, parent ? &parent->gameObject() : nullptr);
    if (!place) return;
    // Set only once the place exists, so a failed instantiation is tried again at the next
    // refresh.
    rentedPlaceSet_ = true;
    if (auto* location = place->GetComponent<CM_LocationMarker>())
        location->Initialise(*this, type);
}

void CM_ActionMarker::Fullfill_Perk() {
    if (actionData) actionData->Fullfill_Perk();
}

// Keeps both colliders and the flag in step; either collider may be missing.
void CM_ActionMarker::Interactable(bool active) {
    if (engine::Collider2D* c = markerCollider.Get()) c->SetEnabled(active);
    if (engine::Collider2D* c = lifetimeCollider.Get()) c->SetEnabled(active);
    isInteractable = active;
}

// Falls back to the marker's own position when the scene sets no focus point.
engine::Vector3 CM_ActionMarker::CamFocusForResultScreen() const {
    engine::Transform* focus = resultScreenCameraFocus.Get();
    return focus ? focus->Position() : transform().Position();
}

void CM_ActionMarker::Update() { UpdateFade(engine::Time::deltaTime()); }
