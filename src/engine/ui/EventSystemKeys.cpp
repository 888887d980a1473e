#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyboardNavigation.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

Selectable* ControlOn(GameObject* object) {
    if (!object) return nullptr;
    for (Selectable* s : object->GetComponents<Selectable>())
        if (s->IsActiveAndEnabled()) return s;
    return nullptr;
}

std::optional<MoveDirection> ArrowDown() {
    if (Input::GetKeyDown(KeyCode::LeftArrow)) return MoveDirection::Left;
    if (Input::GetKeyDown(KeyCode::RightArrow)) return MoveDirection::Right;
    if (Input::GetKeyDown(KeyCode::UpArrow)) return MoveDirection::Up;
    if (Input::GetKeyDown(KeyCode::DownArrow)) return MoveDirection::Down;
    return std::nullopt;
}

bool Listed(const std::vector<KeyboardNavigation::Candidate>& candidates,
            const Selectable* control) {
    for (const auto& c : candidates)
        if (c.control == control) return true;
    return false;
}

}  // namespace

bool EventSystem::SelectionIsBeingEdited() const {
    GameObject* s = selected_.Get();
    auto* field = s ? s->GetComponent<InputField>() : nullptr;
    return field && field->IsFocused();
}

void EventSystem::ProcessKeys() {
    const bool tab = Input::GetKeyDown(KeyCode::Tab);
    const std::optional<MoveDirection> arrow = ArrowDown();
    const bool submit = Input::GetKeyDown(KeyCode::Return) ||
                        Input::GetKeyDown(KeyCode::KeypadEnter) ||
                        Input::GetKeyDown(KeyCode::Space);
    if (!tab && !arrow && !submit) return;
    keyboardLeads_ = true;
    if (tab || arrow) {
        const auto candidates = KeyboardNavigation::Candidates();
        Selectable* current = ControlOn(selected_.Get());
        Selectable* next = nullptr;
        if (!Listed(candidates, current)) {
            next = KeyboardNavigation::Step(candidates, nullptr, false);
        } else if (tab) {
            const bool shift =
                Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
            next = KeyboardNavigation::Step(candidates, current, shift);
        } else {
            AxisEventData move{*arrow};
            ExecuteEvents::Execute<IMoveHandler>(&current->gameObject(),
                                                 [&move](IMoveHandler& h) { h.OnMove(move); });
            if (!move.used) next = KeyboardNavigation::Neighbour(candidates, *current, *arrow);
        }
        if (next) SetSelectedGameObject(&next->gameObject());
    }
    if (submit) {
        Selectable* current = ControlOn(selected_.Get());
        if (current && KeyboardNavigation::IsReachable(*current))
            ExecuteEvents::Execute<ISubmitHandler>(&current->gameObject(),
                                                   [](ISubmitHandler& h) { h.OnSubmit(); });
    }
}

}  // namespace engine
