#include "scenes/PlayerInPrisonScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/DataController.h"
#include "narrative/InkController.h"
#include "results/NarrativeSceneParts.h"
#include "results/PrisonSceneController.h"
#include "results/WeekEndTexts.h"
#include "ui/NarrativeView.h"

namespace PlayerInPrisonScene {

namespace {

constexpr std::string_view kShot = "Stills/Still_Cell";
constexpr int kSortingOrder = 40;

}  // namespace

std::string ScriptOf(GameSystemData::Chapter chapter) {
    return "Prison/PlayerInPrison_Ch" + std::to_string(static_cast<int>(chapter) + 1);
}

void Build(engine::Scene scene, GameSystemData::Chapter chapter) {
    const std::string name = scene.Name();
    const std::string templateName = name + "_prefab";
    NarrativeSceneParts::RegisterStoryTemplate(templateName, ScriptOf(chapter), kShot);

    InkController* runner = NarrativeView::Build(nullptr, name);
    engine::GameObject& root = runner->gameObject().transform().Parent()->gameObject();
    if (auto* canvas = root.GetComponent<engine::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    runner->storyTemplateName = templateName;
    runner->functionCalledAfterStory = "EndPrisonSequence";
    runner->objectCalledAfterEnd = &root;
    if (auto* column =
            static_cast<engine::RectTransform*>(runner->gameObject().transform().Find("Shade")))
        column->SetAnchors({0.08f, 0.04f}, {0.92f, 0.78f});
    DataController* run = DataController::instance.Get();
    NarrativeSceneParts::Heading(root, WeekEndTexts::Get("Prison_Title"),
                                 run ? run->GetCurrentDate() : std::string());

    // The story waits behind the heading until its owner starts it.
    runner->gameObject().SetActive(false);
    auto* controller = root.AddComponent<PrisonSceneController>();
    controller->inkSequence = &runner->gameObject();
}

}  // namespace PlayerInPrisonScene
