/*
 * Ties one list button to the event it starts. Each Set overload stores its value and passes a
 * label and a kind to UpdateValues; a press later reaches StartSelected, which uses that kind to
 * pick the stored value for DebugMenue::CallEvent. The menu reuses buttons between lists, so the
 * other slots may still hold older values and eventType alone says which one counts.
 */
#include "devtools/DebugEventButton.h"

#include "devtools/DebugMenue.h"
#include "engine/core/GameObject.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void DebugEventButton::Set(const WeekData& row, bool historical) {
    week = row;
    if (historical) {
        const std::string& scene = row.historicInkEvent;
        // Cuts the first three characters: "01_Old_Town" is shown as "Old Town" once UpdateValues
        // has replaced the underscores. A name of three characters or fewer gets an empty label.
        UpdateValues(scene.size() > 3 ? scene.substr(3) : std::string(),
                     DebugMenueChoose::Historical);
    } else {
        UpdateValues(row.dateString(), DebugMenueChoose::Week);
    }
}

void DebugEventButton::Set(MemberEventController::MemberEventKey key) {
    memberEvent = key;
    UpdateValues(engine::Enum<MemberEventController::MemberEventKey>::Name(key),
                 DebugMenueChoose::Member);
}

void DebugEventButton::Set(PlayerEventController::PlayerEventKey key) {
    playerEvent = key;
    UpdateValues(engine::Enum<PlayerEventController::PlayerEventKey>::Name(key),
                 DebugMenueChoose::Player);
}

void DebugEventButton::Set(keys::ActionKey key) {
    actionKey = key;
    UpdateValues(engine::Enum<keys::ActionKey>::Name(key), DebugMenueChoose::LeaderAndRecreational);
}

void DebugEventButton::UpdateValues(const std::string& name, DebugMenueChoose type) {
    eventName = engine::TextTools::ReplaceAll(name, "_", " ");
    eventType = type;
    if (!buttonText)
        buttonText =
            engine::Ref<engine::Text>(gameObject().GetComponentInChildren<engine::Text>(true));
    if (engine::Text* text = buttonText.Get()) text->SetText(eventName);
    // A list shown again offers its buttons anew.
    if (auto* button = gameObject().GetComponentInChildren<engine::Button>(true))
        button->SetInteractable(true);
}

void DebugEventButton::StartSelected() {
    if (auto* button = gameObject().GetComponentInChildren<engine::Button>(true)) {
        if (!button->Interactable()) return;
        // Switched off before the event starts, so a second press is dropped at the check above
        // until UpdateValues switches the button on again.
        button->SetInteractable(false);
    }
    DebugMenue* menu = DebugMenue::instance.Get();
    if (!menu) return;
    switch (eventType) {
        case DebugMenueChoose::Historical:
        case DebugMenueChoose::Week:
            menu->CallEvent(week);
            break;
        case DebugMenueChoose::Member:
            menu->CallEvent(memberEvent);
            break;
        case DebugMenueChoose::Player:
            menu->CallEvent(playerEvent);
            break;
        case DebugMenueChoose::LeaderAndRecreational:
            menu->CallEvent(actionKey);
            break;
        default:
            break;
    }
}
