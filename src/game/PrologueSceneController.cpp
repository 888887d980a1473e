#include "game/PrologueSceneController.h"

#include "base/GlobalEvent.h"
#include "base/VOVER_Scene.h"
#include "engine/ui/Text.h"
#include "game/ChapterOpening.h"
#include "game/ChapterTexts.h"
#include "game/DataController.h"
#include "narrative/GroupStory.h"

void PrologueSceneController::Start() {
    if (DataController* controller = DataController::instance.Get())
        defaultChapter = controller->Chapter();
    ShowStory(Localisation::instance ? ChapterTexts::CurrentLanguage() : defaultLanguage);
}

void PrologueSceneController::OnEnable() {
    languageSubscription_ = GlobalEvent::Change_UpdateLanguage.Subscribe(
        this, [this] { ShowStory(ChapterTexts::CurrentLanguage()); });
}

void PrologueSceneController::OnDisable() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
}

void PrologueSceneController::ShowStory(Localisation::Language language) {
    if (engine::Text* text = typer.Get())
        text->SetText(
            ChapterTexts::GetGroupStory(GroupStory::ChapterStart(defaultChapter), language));
}

void PrologueSceneController::LoadGame() {
    DataController* controller = DataController::instance.Get();
    if (controller && StartChapterWithHistoricScene(*controller)) return;
    VOVER_Scene::Load(VOVER_Scene::Game(defaultChapter));
}
