#include "citymap/UI_CityMap.h"

#include <string>

#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

CityMapWindow* WindowOf(const engine::Ref<engine::Behaviour>& component) {
    return dynamic_cast<CityMapWindow*>(component.Get());
}

bool IsInventory(VOVER::MenueElement menue) {
    return menue == VOVER::MenueElement::Inventory ||
           menue == VOVER::MenueElement::Inventory_Excess;
}

}  // namespace

void UI_CityMap::Awake() {
    if (UI_CityMap* old = instance.Get(); old && old != this)
        engine::Log::Warning("Double UI_CityMap: " + old->gameObject().Name() + " & " +
                             gameObject().Name());
    instance = engine::Ref<UI_CityMap>(this);
}

void UI_CityMap::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void UI_CityMap::Start() {
    SetCamera();
    CheckExcessInventory();
}

CityMapWindow* UI_CityMap::Window(MenueElement menue) const {
    return WindowOf(menue == MenueElement::Inventory ? Inventory : Inventory_Excess);
}

void UI_CityMap::Open(MenueElement menue) {
    if (!IsInventory(menue)) {
        engine::Log::Error("undefined " + engine::Enum<MenueElement>::Name(menue));
        return;
    }
    if (CityMapWindow* window = Window(menue)) window->Open();
}

void UI_CityMap::Close(MenueElement menue) {
    if (menue == MenueElement::EndTurn) return;
    if (!IsInventory(menue)) {
        engine::Log::Error("MISSING TYPE " + engine::Enum<MenueElement>::Name(menue));
        return;
    }
    if (CityMapWindow* window = Window(menue)) window->Close();
}

void UI_CityMap::CheckExcessInventory() {
    RunState* run = RunState::Current();
    UI_CityMap* map = instance.Get();
    if (!run || !map || run->excessInventory.Content().empty()) return;
    map->Open(MenueElement::Inventory_Excess);
    map->Open(MenueElement::Inventory);
}

void UI_CityMap::BlinkSupportBar() {
    if (supportBarBlinkOngoing) return;
    StartCoroutine(SupportBarPulse());
}

engine::Routine UI_CityMap::SupportBarPulse() {
    supportBarBlinkOngoing = true;
    constexpr float kDuration = 0.16f;
    engine::Transform* icon = SupporterBarIcon.Get();
    float base = icon ? icon->LocalScale().x : 1.0f;
    float peak = base * 1.4f;
    for (int pulse = 0; pulse < 2; ++pulse) {
        for (int phase = 0; phase < 2; ++phase) {
            float from = phase == 0 ? base : peak;
            float to = phase == 0 ? peak : base;
            for (float timer = 0; timer < kDuration;) {
                timer += engine::Time::deltaTime();
                float scale = engine::Mathf::Lerp(from, to, timer / kDuration);
                if (engine::Transform* live = SupporterBarIcon.Get())
                    live->SetLocalScale({scale, scale, scale});
                co_await engine::NextFrame();
            }
        }
    }
    supportBarBlinkOngoing = false;
}

void UI_CityMap::SetCamera() {
    engine::Camera* main = engine::Camera::Main();
    for (engine::Canvas* canvas : gameObject().GetComponentsInChildren<engine::Canvas>(true))
        if (!canvas->WorldCamera()) canvas->SetWorldCamera(main);
}
