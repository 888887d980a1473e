#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The city map's calendar: the date of the week and the button that asks whether the planning
// is over. While the pointer rests on it the markers beneath keep still.
class CM_Calendar : public engine::Behaviour,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    engine::Ref<engine::GameObject> menu_canvas;
    engine::Ref<engine::Text> day;
    engine::Ref<engine::Text> month;
    engine::Ref<engine::Text> year;
    engine::Ref<engine::Text> endTurnText;

    static bool PointerOverEndTurn() { return pointerOverEndTurn_; }
    static void SetPointerOverEndTurn(bool over) { pointerOverEndTurn_ = over; }

    void OpenMenu();
    void CloseMenue();
    void UpdateTexts();

    void OnPointerEnter(engine::PointerEventData&) override { pointerOverEndTurn_ = true; }
    void OnPointerExit(engine::PointerEventData&) override { pointerOverEndTurn_ = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline bool pointerOverEndTurn_ = false;
    engine::SubscriptionId languageSubscription_ = 0;
};
