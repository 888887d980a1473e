#include "citymap/MapPortraitController.h"

#include <algorithm>
#include <string>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CM_ActionMarkerIconController.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "members/PortraitContainer.h"

namespace {

using Key = keys::ActionKey;

std::string KeyName(Key key) { return engine::Enum<Key>::Name(key); }

constexpr engine::Color kCard{0.93f, 0.90f, 0.83f, 1};
constexpr float kGap = 4;

}  // namespace

const engine::MethodTable* MapPortraitController::GetMethods() const {
    static const engine::MethodTable table{engine::Method<MapPortraitController>(
        "RefreshAllMembers", &MapPortraitController::RefreshAllMembers)};
    return &table;
}

void MapPortraitController::RegisterDefaultFrameTemplate() {
    if (engine::HasTemplate(kDefaultFrameTemplate)) return;
    engine::RegisterTemplate(kDefaultFrameTemplate, [](engine::GameObject& root) {
        auto* rect = root.GetComponent<engine::RectTransform>();
        if (!rect) rect = root.AddComponent<engine::RectTransform>();
        // The row stands beside the marker's icon, so the faces cover neither the action's
        // picture nor its hint above it.
        rect->SetPivot({-0.25f, 0.5f});
        rect->SetSizeDelta({kPortraitSize.x * ActionObject::MAX_involvedMember, kPortraitSize.y});
    });
}

void MapPortraitController::Awake() {
    if (MapPortraitController* other = instance.Get(); other && other != this) {
        removed_ = true;
        engine::Destroy(this);
        return;
    }
    instance = engine::Ref<MapPortraitController>(this);
    if (frameTemplate == kDefaultFrameTemplate) RegisterDefaultFrameTemplate();
}

void MapPortraitController::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void MapPortraitController::OnEnable() {
    if (removed_ || subscribed_) return;
    memberSubscription_ = GlobalEvent::Member_ValueChanged.Subscribe(
        this, [this](MemberData& member) { RefreshMember(member); });
    subscribed_ = true;
    Invoke("RefreshAllMembers", kRefreshDelay);
}

void MapPortraitController::OnDisable() {
    if (!subscribed_) return;
    GlobalEvent::Member_ValueChanged.Unsubscribe(memberSubscription_);
    subscribed_ = false;
}

void MapPortraitController::CreateSlots(int count) {
    for (int i = static_cast<int>(memberPortraits.size()); i < count; ++i) {
        PortraitContainer* slot =
            PortraitContainer::Create(gameObject(), "MemberPortrait " + std::to_string(i));
        auto* rect = slot->gameObject().GetComponent<engine::RectTransform>();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(kPortraitSize);
        slot->gameObject().AddComponent<engine::Image>()->SetColor(kCard);
        slot->gameObject().SetActive(false);
        memberPortraits.emplace_back(slot);
    }
}

void MapPortraitController::RefreshVisuals() {
    RunState* run = RunState::Current();
    if (!run) return;
    const size_t count = std::min(memberPortraits.size(), run->allMemberData.size());
    for (size_t i = 0; i < count; ++i) {
        PortraitContainer* slot = memberPortraits[i].Get();
        const RunState::MemberRef& member = run->allMemberData[i];
        if (!slot || !member) continue;
        slot->Fill(member->portraitDataSVG, false);
        updated = static_cast<int>(i);
    }
}

ActionObject* MapPortraitController::ActionOf(const MemberData& member) const {
    if (ActionObject* linked = member.currentActionObject.Get();
        linked && linked->actionKey == member.currentActionKey)
        return linked;
    for (ActionObject* action : engine::FindObjectsOfType<ActionObject>(true))
        if (action->actionKey == member.currentActionKey) return action;
    return nullptr;
}

CM_ActionMarker* MapPortraitController::MarkerOf(ActionObject& action) const {
    // Last week's marker went with last week's scene; its link then reads empty.
    if (CM_ActionMarker* linked = action.actionMarker.Get()) return linked;
    CityMapController* map = CityMapController::instance.Get();
    if (!map) return nullptr;
    engine::Log::Info("Map\tSearching " + std::to_string(map->actionmarkerInScene().size()) +
                      " markers for " + KeyName(action.actionKey));
    for (const CityMapController::MarkerEntry& entry : map->actionmarkerInScene())
        if (CM_ActionMarker* marker = entry.second.Get();
            marker && marker->m_Action == action.actionKey) {
            action.actionMarker = engine::Ref<CM_ActionMarker>(marker);
            return marker;
        }
    return nullptr;
}

void MapPortraitController::RefreshMember(MemberData& member) {
    RunState* run = RunState::Current();
    if (!run) return;
    auto found =
        std::find_if(run->allMemberData.begin(), run->allMemberData.end(),
                     [&](const RunState::MemberRef& m) { return m && m->charID == member.charID; });
    if (found == run->allMemberData.end()) return;
    const int position = static_cast<int>(found - run->allMemberData.begin());
    if (updated < 0 || position > updated) RefreshVisuals();
    PortraitContainer* slot = position < static_cast<int>(memberPortraits.size())
                                  ? memberPortraits[position].Get()
                                  : nullptr;
    if (!slot) {
        engine::Log::Warning("Map\tNo portrait slot for group position " +
                             std::to_string(position) + "; " + member.surName +
                             " is not shown on the map");
        return;
    }
    engine::Transform& portrait = slot->transform();
    engine::Transform* formerFrame = portrait.Parent();
    if (member.currentActionKey == Key::NONE) {
        portrait.SetParent(&transform(), false);
        slot->gameObject().SetActive(false);
        if (formerFrame && formerFrame != &transform()) LayOut(formerFrame->gameObject());
        return;
    }
    engine::GameObject* frame = GetActionFrame(member.currentActionKey);
    if (!frame) return;
    portrait.SetParent(&frame->transform(), false);
    slot->gameObject().SetActive(true);
    LayOut(*frame);
    if (formerFrame && formerFrame != &frame->transform() && formerFrame != &transform())
        LayOut(formerFrame->gameObject());
    if (frame->ActiveSelf()) return;
    frame->SetActive(true);
    ActionObject* action = ActionOf(member);
    AlignActionFrame(*frame, action ? MarkerOf(*action) : nullptr);
}

void MapPortraitController::RefreshAllMembers() {
    RunState* run = RunState::Current();
    if (!run) return;
    // A copy: placing a member may raise events that change the list.
    std::vector<RunState::MemberRef> group = run->allMemberData;
    for (auto it = group.rbegin(); it != group.rend(); ++it)
        if (*it) RefreshMember(**it);
}

engine::GameObject* MapPortraitController::GetActionFrame(Key action) {
    if (auto stored = actionmarkerFrames.find(action); stored != actionmarkerFrames.end())
        if (engine::GameObject* frame = stored->second.Get()) return frame;
    // Inside the portraits' own layer, which lies below the map's buttons: a frame beside the
    // map's interface would be drawn over it and take the press meant for the week's end.
    engine::GameObject* frame = engine::Instantiate(frameTemplate, &gameObject());
    if (!frame) {
        engine::Log::Error("Map\tNo portrait frame template '" + frameTemplate + "'");
        return nullptr;
    }
    frame->SetName("MapPortraits " + KeyName(action));
    frame->SetActive(false);
    actionmarkerFrames[action] = engine::Ref<engine::GameObject>(frame);
    return frame;
}

void MapPortraitController::AlignActionFrame(engine::GameObject& frame, CM_ActionMarker* marker) {
    if (!marker) return;
    CM_ActionMarkerIconController* icon = marker->iconController.Get();
    if (!icon) icon = marker->GetComponentInChildren<CM_ActionMarkerIconController>(true);
    if (!icon) return;
    auto* rect = frame.GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector2 point = icon->ViewportPoint();
    rect->SetAnchors(point, point);
    rect->SetAnchoredPosition({0, 0});
    frameMarkers_[marker->m_Action] = engine::Ref<CM_ActionMarker>(marker);
}

void MapPortraitController::LayOut(engine::GameObject& frame) const {
    std::vector<engine::RectTransform*> shown;
    for (const engine::Ref<PortraitContainer>& ref : memberPortraits)
        if (PortraitContainer* slot = ref.Get(); slot && slot->gameObject().ActiveSelf() &&
                                                 slot->transform().Parent() == &frame.transform())
            shown.push_back(slot->gameObject().GetComponent<engine::RectTransform>());
    const float step = kPortraitSize.x + kGap;
    const float first = -step * static_cast<float>(shown.size() - 1) / 2;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i]) shown[i]->SetAnchoredPosition({first + step * static_cast<float>(i), 0});
}

void MapPortraitController::ReanchorFrames() {
    for (auto& [key, markerRef] : frameMarkers_) {
        auto frame = actionmarkerFrames.find(key);
        if (frame == actionmarkerFrames.end()) continue;
        engine::GameObject* object = frame->second.Get();
        if (object && object->ActiveSelf()) AlignActionFrame(*object, markerRef.Get());
    }
}

void MapPortraitController::LateUpdate() {
    // Every frame rather than on camera moves alone: a marker the chain puts out of sight takes
    // its members' frame with it.
    ReanchorFrames();
}
