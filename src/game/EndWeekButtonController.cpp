#include "game/EndWeekButtonController.h"

#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "save/SaveGameSerialiser.h"

GameSystemData::Chapter EndWeekButtonController::chapter() const {
    DataController* controller = DataController::instance.Get();
    return controller ? controller->Chapter() : GameSystemData::Chapter::Chapter1;
}

void EndWeekButtonController::ClickButton(engine::Button* buttonClicked) {
    if (buttonClicked) buttonClicked->SetInteractable(false);
    DataController* controller = DataController::instance.Get();
    switch (currentState) {
        case ButtonState::NewWeek:
            StartNewWeek();
            break;
        case ButtonState::EndGame:
            engine::Log::Info("END GAME BUTTON PRESSED");
            if (controller)
                controller->OpenChapterEndScreen();
            else
                VOVER_Scene::Load(VOVER_Scene::Epilogue);
            break;
        case ButtonState::NewGame:
            GameOver();
            break;
        case ButtonState::NewTurn:
            VOVER_Scene::Load(VOVER_Scene::Game(chapter()));
            break;
        default:
            engine::Log::Error("Undefined Button State " +
                               engine::Enum<ButtonState>::Name(currentState));
            break;
    }
}

void EndWeekButtonController::StartNewWeek() {
    if (DataController* controller = DataController::instance.Get())
        controller->NewWeekPreparation();
    else
        engine::Log::Warning("Data\tNo central controller to start the next week with.\n");
}

void EndWeekButtonController::WarnOutdated() {
    engine::Log::Warning("Outdated Script in " + gameObject().scene().Name() + " " +
                         gameObject().Name() + ": EndWeekButtonController");
}

void EndWeekButtonController::GameOver() {
    WarnOutdated();
    SaveGameSerialiser::DeleteLastSaveIfResistanceMode();
    VOVER_Scene::Load_Persistent_DeleteDataController();
}

void EndWeekButtonController::SetButtonText(const std::string& newText) {
    WarnOutdated();
    if (engine::Text* text = label.Get()) text->SetText(newText);
}
