#include "game/PrologueSceneController.h"

#include "base/GlobalEvent.h"
#include "base/VOVER_Scene.h"
#include "engine/ui/Text.h"
#include "game/ChapterOpening.h"
#include "game/ChapterTexts.h"
#include "game/DataController.h"
#include "narrative/GroupStory.h"
#include "ui/GameMessageLog.h"
#include "ui/TextMeshTyper.h"

void PrologueSceneController::Start() {
    if (DataController* controller = DataController::instance.Get())
        defaultChapter = controller->Chapter();
    if (TextMeshTyper* story = typer.Get())
        story->StartPrintingStory(
            Story(Localisation::instance ? ChapterTexts::CurrentLanguage() : defaultLanguage));
}

// A new language replaces the story at once, whole: typing it again would make the reader wait
// for what was already read.
void PrologueSceneController::OnEnable() {
    languageSubscription_ = GlobalEvent::Change_UpdateLanguage.Subscribe(this, [this] {
        TextMeshTyper* story = typer.Get();
        if (!story || !story->m_TextComponent) return;
        story->m_TextComponent->SetText(Story(ChapterTexts::CurrentLanguage()));
        story->EndOfStory();
    });
}

void PrologueSceneController::OnDisable() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
}

std::string PrologueSceneController::Story(Localisation::Language language) const {
    return ChapterTexts::GetGroupStory(GroupStory::ChapterStart(defaultChapter), language);
}

void PrologueSceneController::LoadGame() {
    GameMessageLog::Show(true);
    DataController* controller = DataController::instance.Get();
    if (controller && StartChapterWithHistoricScene(*controller)) return;
    VOVER_Scene::Load(VOVER_Scene::Game(defaultChapter));
}
