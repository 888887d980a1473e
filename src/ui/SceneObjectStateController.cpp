#include "ui/SceneObjectStateController.h"

void SceneObjectStateController::Awake() {
    for (auto& object : visibleInGame)
        if (object) object->SetActive(true);
    for (auto& object : hiddenInGame)
        if (object) object->SetActive(false);
}
