#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {

Ref<EventSystem>& CurrentRef() {
    static Ref<EventSystem> current;
    return current;
}

constexpr float kDoubleClickSeconds = 0.3f;

using Data = PointerEventData;

template <class T>
std::function<void(T&)> Call(void (T::*method)(Data&), Data& d) {
    return [method, &d](T& h) { (h.*method)(d); };
}

GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

EventSystem::~EventSystem() {
    if (CurrentRef().Get() == this) CurrentRef().Reset();
}

EventSystem* EventSystem::Current() { return CurrentRef().Get(); }

EventSystem* EventSystem::Ensure() {
    if (EventSystem* e = Current()) return e;
    GameObject* o = GameObject::Create("EventSystem");
    auto* e = o->AddComponent<EventSystem>();
    DontDestroyOnLoad(o);
    CurrentRef() = e;
    return e;
}

void EventSystem::OnEnable() {
    if (!Current()) CurrentRef() = this;
}

void EventSystem::OnDisable() {
    if (Current() == this) CurrentRef().Reset();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object) return;
    GameObject* old = selected_.Get();
    selected_ = object;
    if (old)
        ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object && selected_.Get() == object)
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
    Canvas::UpdateAll();
    return UiRaycaster::RaycastAll(screen);
}

RaycastResult EventSystem::FrontHit(Vector2 screen) const {
    auto hits = UiRaycaster::RaycastAll(screen);
    return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    const RaycastResult& r = it->second.data.pointerCurrentRaycast;
    return r.IsValid() && !r.isWorldObject;
}

void EventSystem::Process() {
    if (processedFrame_ == Time::frameCount()) return;
    processedFrame_ = Time::frameCount();
    Canvas::UpdateAll();
    if (Input::TouchCount() > 0 ||
        std::any_of(pointers_.begin(), pointers_.end(), [](auto& p) { return p.first >= 0; }))
        ProcessTouches();
    else
        ProcessMouse();
    // A field being edited owns this frame's keys, even the Return that ends the editing.
    const bool editing = SelectionIsBeingEdited();
    if (GameObject* s = selected_.Get())
        ExecuteEvents::Execute<IUpdateSelectedHandler>(
            s, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
    if (!editing) ProcessKeys();
}

void EventSystem::ProcessMouse() {
    Vector2 position = Input::MousePosition();
    RaycastResult hit = FrontHit(position);
    // The world hears the release before the interface ends its drag, so a world object the
    // drag is let go over still finds the drag running.
    ProcessWorldMouse(position, Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                      Input::GetMouseButtonUp(0), hit);
    const int ids[3] = {-1, -2, -3};
    const Data::InputButton buttons[3] = {Data::InputButton::Left, Data::InputButton::Right,
                                          Data::InputButton::Middle};
    for (int b = 0; b < 3; ++b) {
        Pointer& p = pointers_[ids[b]];
        p.data.pointerId = ids[b];
        p.data.button = buttons[b];
        p.data.delta = p.seen ? position - p.data.position : Vector2{};
        p.data.position = position;
        p.data.pointerCurrentRaycast = hit;
        p.seen = true;
        if (b == 0) EnterExit(p, hit.gameObject.Get());
        if (Input::GetMouseButtonDown(b)) Press(p, hit);
        if (Input::GetMouseButtonUp(b))
            Release(p, hit);
        else if (Input::GetMouseButton(b))
            Drag(p);
    }
    Vector2 scroll = Input::MouseScrollDelta();
    if (scroll.x != 0 || scroll.y != 0) {
        Pointer& p = pointers_[-1];
        p.data.scrollDelta = scroll;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit.gameObject.Get(),
                                                        Call(&IScrollHandler::OnScroll, p.data));
    }
}

void EventSystem::ProcessTouches() {
    std::vector<int> live;
    bool first = true;
    for (const Touch& t : Input::Touches()) {
        live.push_back(t.fingerId);
        Pointer& p = pointers_[t.fingerId];
        p.data.pointerId = t.fingerId;
        p.data.button = Data::InputButton::Left;
        p.data.delta = t.phase == TouchPhase::Began ? Vector2{} : t.position - p.data.position;
        p.data.position = t.position;
        RaycastResult hit = FrontHit(t.position);
        p.data.pointerCurrentRaycast = hit;
        bool began = t.phase == TouchPhase::Began;
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (first) ProcessWorldMouse(t.position, began, !ended, ended, hit);
        first = false;
        EnterExit(p, hit.gameObject.Get());
        if (began) Press(p, hit);
        if (ended) {
            Release(p, hit);
            EnterExit(p, nullptr);
        } else if (!began) {
            Drag(p);
        }
    }
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        bool ended = it->first >= 0 && std::find(live.begin(), live.end(), it->first) == live.end();
        if (ended || it->first < 0)
            it = pointers_.erase(it);
        else
            ++it;
    }
    for (const Touch& t : Input::Touches())
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            pointers_.erase(t.fingerId);
}

void EventSystem::EnterExit(Pointer& p, GameObject* target) {
    Data& d = p.data;
    GameObject* current = d.pointerEnter.Get();
    if (!target || !current) {
        auto hovered = p.hovered;
        p.hovered.clear();
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(
                h.Get(), Call(&IPointerExitHandler::OnPointerExit, d));
        d.pointerEnter.Reset();
        if (!target) return;
        current = nullptr;
    }
    if (current == target) return;
    GameObject* common = CommonRoot(current, target);
    for (GameObject* t = current; t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(t,
                                                    Call(&IPointerExitHandler::OnPointerExit, d));
        std::erase_if(p.hovered,
                      [&](const Ref<GameObject>& h) { return h.Get() == t || !h.Get(); });
    }
    d.pointerEnter = target;
    for (GameObject* t = target; t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            t, Call(&IPointerEnterHandler::OnPointerEnter, d));
        p.hovered.emplace_back(t);
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (selectable != selected_.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::Press(Pointer& p, const RaycastResult& hit) {
    Data& d = p.data;
    GameObject* over = hit.gameObject.Get();
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = hit;
    keyboardLeads_ = false;
    DeselectIfSelectionChanged(over);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, Call(&IPointerDownHandler::OnPointerDown, d));
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime();
    if (pressed && pressed == d.lastPress.Get() && now - d.clickTime < kDoubleClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, Call(&IInitializePotentialDragHandler::OnInitializePotentialDrag, d));
}

void EventSystem::Drag(Pointer& p) {
    Data& d = p.data;
    GameObject* drag = d.pointerDrag.Get();
    if (!drag || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        float travelled = Vector2::Distance(d.pressPosition, d.position);
        if (d.useDragThreshold && travelled < static_cast<float>(dragThreshold_)) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, Call(&IBeginDragHandler::OnBeginDrag, d));
        d.dragging = true;
    }
    if (d.pointerPress.Get() != drag) {
        if (GameObject* press = d.pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                      Call(&IPointerUpHandler::OnPointerUp, d));
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
    }
    if (GameObject* still = d.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(still, Call(&IDragHandler::OnDrag, d));
}

void EventSystem::Release(Pointer& p, const RaycastResult& hit) {
    Data& d = p.data;
    GameObject* over = hit.gameObject.Get();
    GameObject* press = d.pointerPress.Get();
    d.lastPress = press;
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(press, Call(&IPointerUpHandler::OnPointerUp, d));
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    press = d.pointerPress.Get();
    if (press && press == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, Call(&IPointerClickHandler::OnPointerClick, d));
    bool wasDragging = d.dragging && d.pointerDrag.Get();
    if (wasDragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, Call(&IDropHandler::OnDrop, d));
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    if (wasDragging)
        if (GameObject* drag = d.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, Call(&IEndDragHandler::OnEndDrag, d));
    d.dragging = false;
    d.pointerDrag.Reset();
    if (over != d.pointerEnter.Get() && d.pointerId < 0) {
        EnterExit(p, nullptr);
        EnterExit(p, over);
    }
}

void EventSystem::ProcessWorldMouse(Vector2, bool pressed, bool held, bool released,
                                    const RaycastResult& front) {
    GameObject* over = front.isWorldObject ? front.gameObject.Get() : nullptr;
    auto send = [](GameObject* o, void (IMouseHandler::*m)()) {
        if (o) ExecuteEvents::Execute<IMouseHandler>(o, [m](IMouseHandler& h) { (h.*m)(); });
    };
    GameObject* hover = worldHover_.Get();
    if (hover != over) {
        send(hover, &IMouseHandler::OnMouseExit);
        worldHover_ = over;
        send(over, &IMouseHandler::OnMouseEnter);
    }
    send(worldHover_.Get(), &IMouseHandler::OnMouseOver);
    if (pressed && over) {
        worldPressed_ = over;
        send(over, &IMouseHandler::OnMouseDown);
    } else if (held && !released) {
        send(worldPressed_.Get(), &IMouseHandler::OnMouseDrag);
    }
    if (released) {
        GameObject* down = worldPressed_.Get();
        send(down, &IMouseHandler::OnMouseUp);
        if (down && down == over) send(down, &IMouseHandler::OnMouseUpAsButton);
        worldPressed_.Reset();
    }
}

}  // namespace engine
