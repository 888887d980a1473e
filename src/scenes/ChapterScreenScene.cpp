#include "scenes/ChapterScreenScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/LoadingScreenTexts.h"
#include "scenes/PlainScreen.h"
#include "ui/ChapterScreenDecor.h"

namespace ChapterScreenScene {

void Build(engine::Scene, GameSystemData::Chapter chapter) {
    engine::RectTransform* canvas = PlainScreen::Canvas("LoadingScreen");
    engine::GameObject& root = canvas->gameObject();
    root.SetActive(false);
    auto* screen = root.AddComponent<LoadingScreenTexts>();
    screen->currentChapter = chapter;
    screen->titleDisplay = PlainScreen::Line(canvas, "Title", 0.7f, 0.85f, 48);
    screen->goalDisplay = PlainScreen::Line(canvas, "Goal", 0.5f, 0.7f, 32);
    screen->loadingMessageDisplay = PlainScreen::Line(canvas, "LoadingMessage", 0.2f, 0.35f, 26);
    ChapterScreenDecor::Build(*canvas, chapter);
    root.SetActive(true);
}

}  // namespace ChapterScreenScene
