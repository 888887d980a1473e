#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

class HQ_HeadQuarterController;

// Makes an object of the room a way elsewhere: a click, a tap or Enter on its button opens one
// object and closes another, unless a darkening panel or the meeting holds the room.
class HQ_ClickOpenMenus : public engine::Behaviour, public engine::IPointerExitHandler {
public:
    engine::Ref<engine::GameObject> m_spriteObject;
    engine::Ref<engine::GameObject> m_outline;
    engine::Ref<engine::GameObject> menuToOpen;
    engine::Ref<engine::GameObject> menuToClose;
    float scaleFactor = 0.1f;
    bool scaled = false;
    bool ClickSoundEnabled = true;
    engine::Ref<HQ_HeadQuarterController> headQuarterController;
    // What the scene does once the object opened: the views' own bookkeeping.
    std::function<void()> afterOpen;

    // True when the click went through.
    bool Open();
    void Scale(bool bigger);
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
};
