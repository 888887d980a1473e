/*
 * Pointer enter and exit go straight to the same public methods that the method table names, so
 * hovering and a call by name have the same effect on the hint object.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class GameObject;
}

// Shows a hint object while the pointer is over its element.
class showHintTextOnHover : public engine::Behaviour,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler {
public:
    engine::Ref<engine::GameObject> m_hintText;
    bool hintsOn = true;

    void hintOn();
    void hintOff();

    void OnPointerEnter(engine::PointerEventData&) override { hintOn(); }
    void OnPointerExit(engine::PointerEventData&) override { hintOff(); }
    const engine::MethodTable* GetMethods() const override;
};
