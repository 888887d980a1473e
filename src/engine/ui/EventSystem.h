#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Turns the frame's pointer input into interface events: hit-tests canvases and then world
// colliders, and sends enter, exit, down, up, click, begin-drag, drag, drop and scroll to the
// handlers; the end-drag of a release waits for the end of the frame's updates, so whatever
// reads the pointer in its own update (world objects too) still finds the drag let go over it;
// world objects under the pointer hear IMouseHandler calls. It also keeps the current selection,
// which the keys move and use after the pointers have had their turn: Tab and Shift+Tab in reading
// order, the arrows to the nearest control that way, Return, keypad Enter and Space submit it. A
// canvas makes sure one exists.
class EventSystem : public Behaviour {
public:
    ~EventSystem() override;

    static EventSystem* Current();
    // The current event system, made (and kept across scene loads) when there is none.
    static EventSystem* Ensure();

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);
    // The selection while the keys lead (from a navigation key until the next pointer press),
    // so it is drawn marked only for a player who needs to see where the keys are.
    GameObject* KeyboardSelection() const { return keyboardLeads_ ? selected_.Get() : nullptr; }
    // Pixels a pressed pointer must travel before a drag begins.
    int PixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels; }

    std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
    // Whether the pointer (the mouse by default, else a finger id) is over an interface element.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Handles this frame's input now; runs in Update.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(); }
    void LateUpdate() override { EndDrags(); }

private:
    struct Pointer {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;
        bool seen = false;
    };
    void ProcessMouse();
    void ProcessTouches();
    void ProcessWorldMouse(Vector2 position, bool pressed, bool held, bool released,
                           const RaycastResult& front);
    void Move(Pointer& p, const RaycastResult& hit);
    void Press(Pointer& p, const RaycastResult& hit);
    void Release(Pointer& p, const RaycastResult& hit);
    void Drag(Pointer& p);
    void EndDrags();
    void EnterExit(Pointer& p, GameObject* target);
    void DeselectIfSelectionChanged(GameObject* over);
    RaycastResult FrontHit(Vector2 screen) const;
    bool SelectionIsBeingEdited() const;
    void ProcessKeys();

    std::map<int, Pointer> pointers_;
    struct EndingDrag {
        Ref<GameObject> drag;
        PointerEventData data;
    };
    std::vector<EndingDrag> endingDrags_;
    Ref<GameObject> selected_;
    int dragThreshold_ = 10;
    Ref<GameObject> worldHover_;
    Ref<GameObject> worldPressed_;
    int processedFrame_ = -1;
    bool keyboardLeads_ = false;
};

}  // namespace engine
