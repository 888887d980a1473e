#include "ui/MenuSelectionController.h"

#include <string>

#include "engine/core/Log.h"

void MenuSelectionController::ClickButton(engine::Button* buttonClicked) {
    if (!buttonClicked || !buttonClicked->Interactable()) return;
    buttonClicked->SetInteractable(false);
    const std::string& clickedName = buttonClicked->gameObject().Name();
    for (size_t i = 0; i < allButtons.size(); ++i) {
        engine::Button* button = allButtons[i].Get();
        if (!button) continue;
        engine::GameObject* display =
            i < subMenuDisplays.size() ? subMenuDisplays[i].Get() : nullptr;
        if (!display)
            engine::Log::Warning("Menu\tThe tab " + button->gameObject().Name() +
                                 " has no display to show.\n");
        if (button->gameObject().Name() != clickedName) {
            button->SetInteractable(true);
            if (display) display->SetActive(false);
        } else if (display) {
            display->SetActive(true);
        }
    }
}
