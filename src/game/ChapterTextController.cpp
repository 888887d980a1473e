#include "game/ChapterTextController.h"

#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "narrative/GroupStory.h"
#include "save/SaveGameSerialiser.h"

void ChapterTextController::Start() {
    DataController* controller = DataController::instance.Get();
    GroupStory* story = controller ? controller->groupStoryData.Get() : nullptr;
    if (engine::Text* text = chapterText.Get(); text && story) text->SetText(story->groupStoryText);
}

void ChapterTextController::NextChapterOrDisplayEpilogue() {
    DataController* controller = DataController::instance.Get();
    if (!controller) return;
    const bool lastChapter = controller->Chapter() == GameSystemData::Chapter::Chapter4;
    if (controller->chapterWon) {
        if (controller->debugMode.Demo) {
            LeaveDemo();
            return;
        }
        if (lastChapter) return;
        DataController::StartNextChapter();
    } else if (engine::GameObject* panel = epiloguePanel.Get()) {
        panel->SetActive(true);
    }
    gameObject().SetActive(false);
}

void ChapterTextController::LeaveDemo() {
    SaveGameSerialiser::DeleteLastSaveIfResistanceMode();
    if (DataController* controller = DataController::instance.Get())
        engine::Destroy(&controller->gameObject());
    VOVER_Scene::Load(VOVER_Scene::DEMO_Video_Outro);
}
