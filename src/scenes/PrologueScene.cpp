#include "scenes/PrologueScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/PrologueSceneController.h"
#include "scenes/PlainScreen.h"
#include "ui/TextMeshTyper.h"
#include "ui/TextMeshTyperFollowUp.h"

namespace PrologueScene {

void Build(engine::Scene, GameSystemData::Chapter chapter) {
    engine::RectTransform* canvas = PlainScreen::Canvas("Prologue");
    engine::GameObject& root = canvas->gameObject();
    root.SetActive(false);
    auto* prologue = root.AddComponent<PrologueSceneController>();
    prologue->defaultChapter = chapter;
    engine::Text* story = PlainScreen::Line(canvas, "Story", 0.2f, 0.9f, 30);
    auto* typer = story->gameObject().AddComponent<TextMeshTyper>();
    typer->m_TextComponent = engine::Ref<engine::Text>(story);
    prologue->typer = engine::Ref<TextMeshTyper>(typer);
    engine::Ref<PrologueSceneController> ref(prologue);
    engine::GameObject* next = PlainScreen::Button(canvas, "Continue", "Continue", [ref] {
        if (PrologueSceneController* p = ref.Get()) p->LoadGame();
    });
    // The typer tells the end of its story to the objects below it; the way on is what follows
    // it. The button stays up meanwhile, so a player who has read ahead need not wait.
    auto* followUp = story->gameObject().AddComponent<TextMeshTyperFollowUp>();
    if (next) followUp->objectToActivate = engine::Ref<engine::GameObject>(next);
    root.SetActive(true);
}

}  // namespace PrologueScene
